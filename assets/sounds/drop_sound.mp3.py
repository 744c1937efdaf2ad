"""A drop from the dropper landing in a hole: a round 'bloop' that rises in pitch, with a tiny
second plip after it."""
import sys

import synth

buf = synth.buffer(0.4)
bubble = synth.table([(1, 1.0), (2, 0.2)])
synth.tone(buf, 0.0, 0.16, 420.0, 1.0, bubble, attack=0.004, decay=0.05, sustain=0.5, release=0.08, glide=3600.0)
synth.tone(buf, 0.18, 0.1, 900.0, 0.4, synth.SINE, attack=0.004, decay=0.03, sustain=0.4, release=0.05, glide=4000.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
