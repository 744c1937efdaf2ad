"""One step of a rising level (the thermometer's red line, the injection's dose): a short soft
blip that slides up."""
import sys

import synth

buf = synth.buffer(0.3)
blip = synth.table([(1, 1.0), (2, 0.2)])
synth.tone(buf, 0.0, 0.22, 600.0, 0.8, blip, attack=0.008, decay=0.06, sustain=0.5, release=0.1, glide=1800.0)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
