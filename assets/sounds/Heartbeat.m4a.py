"""A calm heartbeat for the stethoscope, looped by the game: 'lub-dub' once a second, round low
thumps with no click, silent at both ends so the loop joins seamlessly."""
import sys

import synth

buf = synth.buffer(1.0)
# Rich in harmonics so that small phone speakers, which cannot play the low fundamental, still
# give a round thump.
thump = synth.table([(1, 1.0), (2, 0.7), (3, 0.45), (4, 0.2), (6, 0.05)])
for start, freq, amp in ((0.05, 82.0, 1.0), (0.30, 98.0, 0.7)):
    synth.tone(buf, start, 0.18, freq, amp, thump, attack=0.012, decay=0.08, sustain=0.3, release=0.08, glide=-60.0)
    synth.noise(buf, start, 0.06, 0.06, attack=0.01, release=0.04, smooth=0.9, seed=int(freq))
synth.normalise(buf, rms_db=-16.0)
synth.write(sys.argv[1], buf)
