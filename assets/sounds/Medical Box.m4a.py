"""The medical bag opening or closing: a soft latch clack, a short cloth swish and a second,
lighter clack."""
import sys

import synth

buf = synth.buffer(0.6)
knock = synth.table([(1, 1.0), (2, 0.4), (5, 0.1)])
synth.pluck(buf, 0.0, 0.12, 220.0, 0.8, knock, decay=0.03, attack=0.002)
synth.noise(buf, 0.02, 0.05, 0.3, attack=0.002, release=0.04, smooth=0.3, seed=3)
synth.noise(buf, 0.12, 0.3, 0.35, attack=0.08, release=0.15, smooth=0.7, seed=4)
synth.pluck(buf, 0.42, 0.12, 330.0, 0.5, knock, decay=0.025, attack=0.002)
# AAC rings on the clacks' sharp starts: more headroom than the others keeps its decoded peak
# under -1 dB.
synth.normalise(buf, peak=0.55)
synth.fade_edges(buf)
synth.write(sys.argv[1], buf)
