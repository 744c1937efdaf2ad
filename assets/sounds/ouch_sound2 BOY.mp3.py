"""The boy patient's "ouch!" when a needle or a thorn pricks: a bright, surprised little cry rather
than one of pain, in a child's voice from the formant voice. 0.8 s."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.ouch(1.0, 1.0, 11), sys.argv[1])
