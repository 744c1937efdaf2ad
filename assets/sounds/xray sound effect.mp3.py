"""The monitor and x-ray scan: a soft electronic hum that swells and settles, with a gentle beep
each second, three seconds in all."""
import math
import sys

import synth

SECONDS = 3.0
buf = synth.buffer(SECONDS)
hum = synth.table([(1, 1.0), (2, 0.5), (3, 0.25), (4, 0.1)])
synth.tone(buf, 0.0, SECONDS, 110.0, 0.35, hum, attack=0.4, decay=0.5, sustain=0.8, release=0.6, vibrato=0.8)
synth.tone(buf, 0.0, SECONDS, 220.5, 0.12, synth.SINE, attack=0.6, decay=0.5, sustain=0.8, release=0.6)
for k in range(3):
    synth.tone(buf, 0.3 + k * 1.0, 0.12, 1760.0, 0.25, synth.SINE, attack=0.005, decay=0.03, sustain=0.5, release=0.06)
for i in range(len(buf)):
    buf[i] *= 0.85 + 0.15 * math.sin(2 * math.pi * 2.0 * i / synth.RATE)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
