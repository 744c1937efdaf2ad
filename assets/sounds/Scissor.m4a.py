"""The scissors cutting the cast, looped while they are out: two crisp, light 'snip's in 0.8 s,
one per opening and closing of the snipping picture; quiet at both ends, because the AAC encoder
puts a little silence before the loop's start."""
import sys

import synth

buf = synth.buffer(0.8)
clack = synth.table([(1, 1.0), (3, 0.4), (5, 0.2)])
for k, start in enumerate((0.2, 0.6)):
    synth.noise(buf, start, 0.05, 0.6, attack=0.002, release=0.04, smooth=0.1, seed=81 + k)
    synth.pluck(buf, start + 0.03, 0.06, 2200.0, 0.35, clack, decay=0.015, attack=0.001)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
