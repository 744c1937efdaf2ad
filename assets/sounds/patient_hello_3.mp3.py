"""The greeting of patient 3, the girl, in her higher, breathier voice (as her "ouch"), when the child picks
them on the injury selection: a wordless "hi-yaa!" from the formant voice. 0.9 s."""
import sys

import voice

if __name__ == "__main__":
    voice.finish(voice.hello(1.13, 1.07, 45), sys.argv[1])
