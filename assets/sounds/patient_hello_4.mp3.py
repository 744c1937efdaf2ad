"""The greeting of patient 4, a boy with a bright, quick voice, when the child picks
them on the injury selection: a wordless "hi-yaa!" from the formant voice. 0.9 s."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.hello(1.05, 1.02, 47), sys.argv[1])
