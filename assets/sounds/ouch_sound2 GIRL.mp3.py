"""The girl patient's "ouch!": the boy's call (same gesture and length, 0.8 s) in a slightly higher,
breathier voice, with its own small variations."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.ouch(1.13, 1.07, 23), sys.argv[1])
