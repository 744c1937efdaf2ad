"""A torn vessel mended: a bright magic chime running up a major chord, with a soft shimmer."""
import sys

import synth

buf = synth.buffer(0.9)
bell = synth.table([(1, 1.0), (2, 0.35), (3, 0.2), (4, 0.08)])
for k, note in enumerate(("C5", "E5", "G5", "C6", "E6")):
    synth.pluck(buf, k * 0.08, 0.5, synth.note_freq(note), 0.45, bell, decay=0.18)
synth.tone(buf, 0.0, 0.8, synth.note_freq("G6"), 0.08, synth.SINE, attack=0.2, decay=0.2, sustain=0.6, release=0.3,
           vibrato=6.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
