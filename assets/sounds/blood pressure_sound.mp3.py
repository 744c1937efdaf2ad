"""The blood-pressure pump, looped by the game: one squeeze of the rubber bulb (a soft squeak)
and the puff of air into the cuff, every 1.5 s like the cuff's ticks."""
import sys

import synth

buf = synth.buffer(1.5)
squeak = synth.table([(1, 1.0), (2, 0.3), (3, 0.1)])
synth.tone(buf, 0.05, 0.16, 340.0, 0.35, squeak, attack=0.02, decay=0.05, sustain=0.6, release=0.06, glide=500.0)
synth.noise(buf, 0.12, 0.45, 0.6, attack=0.06, release=0.3, smooth=0.85, seed=11)
synth.noise(buf, 0.8, 0.25, 0.25, attack=0.05, release=0.18, smooth=0.9, seed=12)
synth.normalise(buf)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
