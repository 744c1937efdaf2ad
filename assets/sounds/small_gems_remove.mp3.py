"""A small germ popping when tapped: a round bubble pop and a tiny squeak that rises."""
import sys

import synth

buf = synth.buffer(0.35)
pop = synth.table([(1, 1.0), (2, 0.4), (3, 0.1)])
synth.tone(buf, 0.0, 0.08, 700.0, 1.0, pop, attack=0.002, decay=0.03, sustain=0.3, release=0.04, glide=-5000.0)
synth.noise(buf, 0.0, 0.03, 0.3, attack=0.001, release=0.02, smooth=0.4, seed=61)
synth.tone(buf, 0.1, 0.14, 1200.0, 0.35, synth.SINE, attack=0.01, decay=0.04, sustain=0.6, release=0.06, glide=4500.0,
           vibrato=12.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
