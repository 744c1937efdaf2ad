"""A treatment scene all done: a party popper's pop, then a bright little fanfare running up and
landing on a held chord, with sparkles on top. 1.6 s."""
import sys

import synth

buf = synth.buffer(1.6)
brass = synth.table([(1, 1.0), (2, 0.55), (3, 0.35), (4, 0.2), (5, 0.1)])
bell = synth.table([(1, 1.0), (2, 0.3), (3, 0.15)])
synth.noise(buf, 0.0, 0.08, 0.6, attack=0.002, release=0.06, smooth=0.3, seed=71)
for k, note in enumerate(("G4", "C5", "E5")):
    synth.tone(buf, 0.08 + 0.11 * k, 0.14, synth.note_freq(note), 0.35, brass, attack=0.01, decay=0.05, sustain=0.7,
               release=0.04)
for note in ("C5", "E5", "G5", "C6"):
    synth.tone(buf, 0.42, 1.1, synth.note_freq(note), 0.22, brass, attack=0.02, decay=0.15, sustain=0.6, release=0.5,
               vibrato=5.0)
for k, note in enumerate(("E6", "G6", "C7", "G6", "E7")):
    synth.pluck(buf, 0.5 + 0.13 * k, 0.4, synth.note_freq(note), 0.12, bell, decay=0.12)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
