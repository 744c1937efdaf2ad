"""The shock machine's four seconds: a funny, wobbly cartoon buzz (not a real crackle), fading in
and out, with little sparkly zaps, so it makes children laugh rather than jump."""
import math
import random
import sys

import synth

SECONDS = 4.0
buf = synth.buffer(SECONDS)
rate = synth.RATE
rnd = random.Random(5)
phase = 0.0
n = len(buf)
for i in range(n):
    t = i / rate
    wobble = 1.0 + 0.25 * math.sin(2 * math.pi * 6.0 * t)
    phase += 2 * math.pi * 150.0 * wobble / rate
    # a rounded square wave: buzzy, but soft at the edges
    v = math.tanh(2.5 * math.sin(phase)) * 0.5 + 0.15 * math.sin(2 * phase)
    env = min(1.0, t / 0.25) * min(1.0, (SECONDS - t) / 0.5)
    buf[i] = 0.5 * v * env
for k in range(14):
    start = 0.2 + k * 0.26 + rnd.uniform(0.0, 0.08)
    synth.tone(buf, start, 0.08, rnd.uniform(1500.0, 2400.0), 0.18, synth.SINE, attack=0.005, decay=0.02,
               sustain=0.4, release=0.05, glide=-6000.0)
synth.lowpass(buf, 0.35)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
