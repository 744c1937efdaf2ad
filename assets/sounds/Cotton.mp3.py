"""The cotton wiping, looped while it rubs over the brain: a soft, muffled swish-swish, four
strokes a second, one second of whole strokes so the loop joins seamlessly."""
import math
import random
import sys

import synth

SECONDS = 1.0
buf = synth.buffer(SECONDS)
n = len(buf)
rnd = random.Random(51)
raw = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
lo = 0.0
for i in range(n):
    lo = 0.9 * lo + 0.1 * raw[i]
for i in range(n):
    t = i / synth.RATE
    lo = 0.9 * lo + 0.1 * raw[i]
    stroke = math.sin(math.pi * ((4.0 * t) % 1.0)) ** 2
    buf[i] = lo * (0.15 + 0.85 * stroke)
synth.normalise(buf)
synth.write(sys.argv[1], buf)
