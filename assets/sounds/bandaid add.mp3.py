"""A bandaid pressed on: two soft pats and a cheerful little two-note pluck."""
import sys

import synth

buf = synth.buffer(0.5)
pat = synth.table([(1, 1.0), (2, 0.3)])
for start in (0.0, 0.1):
    synth.pluck(buf, start, 0.08, 160.0, 0.7, pat, decay=0.02, attack=0.002)
    synth.noise(buf, start, 0.04, 0.25, attack=0.002, release=0.03, smooth=0.6, seed=int(start * 100) + 7)
bell = synth.table([(1, 1.0), (2, 0.3), (3, 0.15)])
synth.pluck(buf, 0.22, 0.25, synth.note_freq("E5"), 0.45, bell, decay=0.1)
synth.pluck(buf, 0.3, 0.2, synth.note_freq("A5"), 0.4, bell, decay=0.08)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
