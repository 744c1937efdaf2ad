"""A soft, round 'pop' for every button: a short sine bubble falling in pitch, no sharp attack."""
import sys

import synth

buf = synth.buffer(0.16)
bubble = synth.table([(1, 1.0), (2, 0.25), (3, 0.08)])
synth.tone(buf, 0.0, 0.12, 880.0, 1.0, bubble, attack=0.004, decay=0.05, sustain=0.35, release=0.06, glide=-3200.0)
synth.tone(buf, 0.01, 0.08, 1320.0, 0.25, synth.SINE, attack=0.004, decay=0.03, sustain=0.2, release=0.04, glide=-4000.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
