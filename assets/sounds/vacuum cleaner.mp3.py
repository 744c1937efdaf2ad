"""The vacuum cleaner, looped while it is out: a friendly low motor drone at 120 Hz with a
higher whine and a soft sucking whoosh that swells twice a second; two seconds of whole cycles,
so the loop joins seamlessly."""
import math
import random
import sys

import synth

SECONDS = 2.0
buf = synth.buffer(SECONDS)
n = len(buf)
rnd = random.Random(31)
raw = [rnd.uniform(-1.0, 1.0) for _ in range(n)]
motor = synth.table([(1, 1.0), (2, 0.8), (3, 0.5), (5, 0.25), (7, 0.1)])
lo = 0.0
for i in range(n):
    lo = 0.85 * lo + 0.15 * raw[i]
for i in range(n):
    t = i / synth.RATE
    lo = 0.85 * lo + 0.15 * raw[i]
    drone = motor[int(120.0 * t * synth.TABLE_SIZE) % synth.TABLE_SIZE]
    whine = math.sin(2 * math.pi * 960.0 * t) * (0.5 + 0.5 * math.sin(2 * math.pi * 0.5 * t))
    whoosh = 0.7 + 0.3 * math.sin(2 * math.pi * 2.0 * t)
    buf[i] = 0.3 * drone + 0.04 * whine + 0.9 * lo * whoosh
synth.normalise(buf)
synth.write(sys.argv[1], buf)
