"""The greeting of patient 1, the boy of the first scenes, when the child picks
them on the injury selection: a wordless "hi-yaa!" from the formant voice. 0.9 s."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.hello(1.0, 1.0, 41), sys.argv[1])
