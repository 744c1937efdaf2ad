"""A paintbrush on the cast, looped while a stroke paints: a soft, breathy bristle hiss with a
slow sweep, three sweeps a second, one second of whole sweeps so the loop joins seamlessly."""
import math
import random
import sys

import synth

SECONDS = 1.0
buf = synth.buffer(SECONDS)
n = len(buf)
rnd = random.Random(91)
raw = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
# Warm the two filters up on the same noise so the loop's start matches its end.
lo = hi = 0.0
for i in range(n):
    lo = 0.75 * lo + 0.25 * raw[i]
    hi = 0.6 * hi + 0.4 * lo
for i in range(n):
    t = i / synth.RATE
    lo = 0.75 * lo + 0.25 * raw[i]
    hi = 0.6 * hi + 0.4 * lo
    sweep = 0.5 - 0.5 * math.cos(2 * math.pi * 3.0 * t)
    buf[i] = (lo - hi) * (0.35 + 0.65 * sweep)
synth.normalise(buf)
synth.write(sys.argv[1], buf)
