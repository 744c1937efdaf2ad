"""A blue germ coming off the brain: a rubbery stretch that rises, a springy 'boing' as it lets
go, and a wobble after."""
import math
import sys

import synth

SECONDS = 0.6
buf = synth.buffer(SECONDS)
spring = synth.table([(1, 1.0), (2, 0.5), (3, 0.2)])
synth.tone(buf, 0.0, 0.12, 200.0, 0.5, spring, attack=0.02, decay=0.05, sustain=0.7, release=0.03, glide=2500.0)
start = int(0.12 * synth.RATE)
phase = 0.0
for i in range(int(0.45 * synth.RATE)):
    t = i / synth.RATE
    freq = 320.0 * (1.0 + 0.35 * math.exp(-t * 6.0) * math.sin(2 * math.pi * 9.0 * t)) - 120.0 * t
    phase += freq * synth.TABLE_SIZE / synth.RATE
    env = min(1.0, i / 200.0) * math.exp(-t * 5.0)
    buf[start + i] += 0.9 * env * spring[int(phase) % synth.TABLE_SIZE]
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
