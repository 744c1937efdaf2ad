"""The water spray, looped while it is used: a soft, bright hiss of spray in little pumps four
times a second over a gentle trickle, two seconds that join seamlessly (every modulation repeats
a whole number of times and the filters are primed with the loop's own end)."""
import math
import random
import sys

import synth

SECONDS = 2.0
buf = synth.buffer(SECONDS)
n = len(buf)
rnd = random.Random(11)
raw = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
lo = hi = 0.0
for _ in range(2):  # the second pass starts from the loop's end state, so the join is clean
    for i in range(n):
        t = i / synth.RATE
        lo = 0.75 * lo + 0.25 * raw[i]
        hi = 0.2 * hi + 0.8 * (raw[i] - lo)
        pump = 0.55 + 0.45 * math.sin(2 * math.pi * 4.0 * t) ** 2
        buf[i] = 0.5 * hi * pump + 0.25 * lo
for k in range(8):  # a few water plinks, each ending before the loop's end
    start = 0.1 + k * 0.24 + rnd.uniform(0.0, 0.05)
    synth.tone(buf, start, 0.07, rnd.uniform(900.0, 1500.0), 0.12, synth.SINE, attack=0.004, decay=0.02,
               sustain=0.4, release=0.04, glide=5000.0)
synth.normalise(buf)
synth.write(sys.argv[1], buf)
