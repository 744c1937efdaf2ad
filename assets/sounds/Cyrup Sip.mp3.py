"""The patient sipping the syrup: a short wet slurp that glides up, then a happy little gulp."""
import math
import random
import sys

import synth

buf = synth.buffer(0.8)
rnd = random.Random(91)
n = int(0.4 * synth.RATE)
last, res = 0.0, 0.0
phase = 0.0
for i in range(n):
    t = i / synth.RATE
    last = 0.7 * last + 0.3 * rnd.uniform(-1.0, 1.0)
    phase += (500.0 + 1400.0 * t) * 2 * math.pi / synth.RATE
    env = min(1.0, i / 800.0) * (1.0 - i / n)
    buf[i] += env * (0.5 * last * (0.6 + 0.4 * math.sin(phase)) + 0.2 * math.sin(phase))
gulp = synth.table([(1, 1.0), (2, 0.3)])
synth.tone(buf, 0.5, 0.14, 260.0, 0.8, gulp, attack=0.005, decay=0.05, sustain=0.5, release=0.07, glide=-600.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
