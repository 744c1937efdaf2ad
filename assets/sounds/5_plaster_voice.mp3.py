"""The patient, happy once the plaster is on: a child's delighted "yaaay!" that rises and falls,
then a little giggle, "hi-hi-hi". Wordless, from the formant voice. 1.6 s."""
import sys

import synth
import voice


def yay(buf):
    voice.breath(buf, 0.0, 0.09, 0.8, vowel="i", seed=5)
    voice.voiced(buf, 0.06, 0.70,
                 pitch=[(0.0, 330), (0.12, 430), (0.30, 545), (0.48, 505), (0.70, 370)],
                 loudness=[(0.0, 0.0), (0.05, 0.75), (0.25, 1.0), (0.55, 0.85), (0.70, 0.0)],
                 vowels=[(0.0, "i"), (0.06, "i"), (0.17, "ae"), (0.44, "e"), (0.60, "I"), (0.70, "i")],
                 breath=[(0.0, 0.14), (0.5, 0.14), (0.70, 0.35)], seed=6)


def giggle(buf, start):
    for k, (at, top) in enumerate(((0.0, 560), (0.17, 525), (0.33, 490))):
        t = start + at
        voice.breath(buf, t, 0.07, 1.4, vowel="i", seed=20 + k)
        voice.voiced(buf, t + 0.045, 0.10,
                     pitch=[(0.0, top), (0.03, top * 1.04), (0.10, top * 0.88)],
                     loudness=[(0.0, 0.0), (0.02, 0.8), (0.06, 0.6), (0.10, 0.0)],
                     vowels=[(0.0, "I"), (0.04, "i"), (0.10, "i")],
                     breath=0.25, seed=30 + k)


if __name__ == "__main__":
    out = synth.buffer(1.6)
    yay(out)
    giggle(out, 0.86)
    voice.finish(out, sys.argv[1])
