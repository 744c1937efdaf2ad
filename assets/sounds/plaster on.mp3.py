"""The plaster pressed onto the head: a soft padded thump with the crinkle of its backing. 0.45 s."""
import sys

import synth

buf = synth.buffer(0.45)
synth.tone(buf, 0.0, 0.18, 150.0, 0.9, synth.SINE, attack=0.003, decay=0.06, sustain=0.3, release=0.1, glide=-250.0)
synth.noise(buf, 0.0, 0.06, 0.35, attack=0.002, release=0.04, smooth=0.7, seed=81)
for k in range(5):
    synth.noise(buf, 0.1 + 0.05 * k, 0.03, 0.18 - 0.02 * k, attack=0.002, release=0.02, smooth=0.2, seed=82 + k)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
