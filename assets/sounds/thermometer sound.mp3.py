"""The thermometer touching the patient: a friendly two-note 'bee-boop' rising, like a toy
thermometer starting to measure."""
import sys

import synth

buf = synth.buffer(0.7)
beep = synth.table([(1, 1.0), (3, 0.15)])
synth.tone(buf, 0.0, 0.22, 1046.5, 0.7, beep, attack=0.01, decay=0.05, sustain=0.7, release=0.06)
synth.tone(buf, 0.26, 0.34, 1318.5, 0.7, beep, attack=0.01, decay=0.05, sustain=0.7, release=0.12, vibrato=6.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
