"""A thorn pulled out: a cork-like 'plop' and a little whoosh as it flies off."""
import sys

import synth

buf = synth.buffer(0.5)
plop = synth.table([(1, 1.0), (2, 0.5), (3, 0.2)])
synth.tone(buf, 0.0, 0.09, 300.0, 1.0, plop, attack=0.002, decay=0.03, sustain=0.4, release=0.04, glide=6000.0)
synth.noise(buf, 0.0, 0.02, 0.4, attack=0.001, release=0.015, smooth=0.3, seed=71)
synth.noise(buf, 0.1, 0.32, 0.35, attack=0.1, release=0.18, smooth=0.8, seed=72)
synth.tone(buf, 0.12, 0.28, 900.0, 0.12, synth.SINE, attack=0.08, decay=0.1, sustain=0.5, release=0.1, glide=-1500.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
