"""The greeting of patient 2, a boy with a slightly lower, rounder voice, when the child picks
them on the injury selection: a wordless "hi-yaa!" from the formant voice. 0.9 s."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.hello(0.92, 0.96, 43), sys.argv[1])
