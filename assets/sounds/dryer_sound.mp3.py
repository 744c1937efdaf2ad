"""The hair dryer, looped while it blows: a warm motor hum at 180 Hz with its harmonics and a
steady airy rush, gently wobbling; two seconds with whole cycles of everything, so the loop
joins seamlessly."""
import math
import random
import sys

import synth

SECONDS = 2.0
buf = synth.buffer(SECONDS)
n = len(buf)
rnd = random.Random(21)
raw = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
motor = synth.table([(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2), (6, 0.08)])
lo = 0.0
for _ in range(2):
    for i in range(n):
        lo = 0.6 * lo + 0.4 * raw[i]
for i in range(n):
    t = i / synth.RATE
    lo = 0.6 * lo + 0.4 * raw[i]
    wobble = 1.0 + 0.08 * math.sin(2 * math.pi * 1.0 * t)
    hum = motor[int(180.0 * t * synth.TABLE_SIZE) % synth.TABLE_SIZE]
    buf[i] = 0.22 * hum * wobble + 0.5 * lo * (0.9 + 0.1 * math.sin(2 * math.pi * 2.0 * t))
synth.normalise(buf)
synth.write(sys.argv[1], buf)
