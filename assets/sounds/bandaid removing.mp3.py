"""A healed wound's bandaid coming off: a quick soft peel that rises in pitch and a sparkly
'all better' twinkle."""
import random
import sys

import synth

buf = synth.buffer(0.6)
rnd = random.Random(41)
n = int(0.22 * synth.RATE)
last = 0.0
for i in range(n):
    smooth = 0.85 - 0.6 * i / n  # the peel brightens as it goes
    last = smooth * last + (1.0 - smooth) * rnd.uniform(-1.0, 1.0)
    env = min(1.0, i / 400.0) * (1.0 - i / n)
    buf[i] += 0.6 * last * env
for k, note in enumerate(("C6", "E6", "G6")):
    synth.pluck(buf, 0.24 + k * 0.07, 0.2, synth.note_freq(note), 0.3, synth.SINE, decay=0.06)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
