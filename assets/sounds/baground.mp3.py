"""The background music: a gentle, bouncy 48-second loop in C major (marimba tune, soft bass,
quiet pad chords and a whisper of shaker) in three sections, A, B and a varied A, so that it does
not tire when it repeats for a long time. Notes that ring past the end wrap round to the start,
so the loop joins without a seam."""
# bitrate: 48k
# The longest sound, and the one the main menu cannot start without: a low rate keeps
# the first download of the web version small, and a soft loop on a small speaker loses nothing
# by it.
import random
import sys

import synth

BPM = 112
BEAT = 60.0 / BPM
BARS = 24
buf = synth.buffer(BARS * 4 * BEAT)

marimba = synth.table([(1, 1.0), (4, 0.22), (10, 0.05)])
bass_tone = synth.table([(1, 1.0), (2, 0.35), (3, 0.1)])
pad_tone = synth.table([(1, 1.0), (2, 0.2), (3, 0.12), (5, 0.04)])

CHORDS = {
    "C": ["C4", "E4", "G4"], "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"], "G": ["G3", "B3", "D4"],
    "Em": ["E3", "G3", "B3"], "Dm": ["D3", "F3", "A3"],
}
SECTION_A = ["C", "Am", "F", "G", "C", "Am", "Dm", "G"]
SECTION_B = ["F", "G", "Em", "Am", "Dm", "G", "C", "G"]
FORM = SECTION_A + SECTION_B + SECTION_A
SCALE = ["C5", "D5", "E5", "G5", "A5", "C6"]  # major pentatonic: nothing clashes

# Rhythms of one bar in beats (start, length); each section picks among them.
RHYTHMS = [
    [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
    [(0, 0.5), (0.5, 0.5), (1, 1), (2, 2)],
    [(0, 1.5), (1.5, 0.5), (2, 1), (3, 1)],
    [(0, 1), (1.5, 0.5), (2, 0.5), (2.5, 0.5), (3, 1)],
]


def chord_pitches(name, octave_up):
    return [synth.note_freq(n) * (2 if octave_up else 1) for n in CHORDS[name]]


def melody_bar(rnd, bar, chord, section):
    t0 = bar * 4 * BEAT
    rhythm = RHYTHMS[(bar + section) % len(RHYTHMS)]
    tones = [n[0] for n in CHORDS[chord]]
    for start, length in rhythm:
        choices = [n for n in SCALE if n[0] in tones] or SCALE
        name = rnd.choice(choices) if start != 0 else choices[0]
        if section == 2 and bar % 2 == 1:
            name = rnd.choice(SCALE)  # the repeat of A wanders a little more
        freq = synth.note_freq(name)
        synth.pluck(buf, t0 + start * BEAT, length * BEAT + 0.5, freq, 0.34, marimba, decay=0.32)
        if section == 1:
            synth.pluck(buf, t0 + start * BEAT + 0.01, length * BEAT + 0.4, freq * 2, 0.06, synth.SINE, decay=0.2)


def bass_bar(bar, chord):
    t0 = bar * 4 * BEAT
    root = chord_pitches(chord, False)[0] / 2
    for beat, f in ((0, root), (2, root), (3, root * 1.5)):
        synth.pluck(buf, t0 + beat * BEAT, BEAT * 1.2, f, 0.30, bass_tone, decay=0.35, attack=0.01)


def pad_bar(bar, chord):
    t0 = bar * 4 * BEAT
    for f in chord_pitches(chord, False)[1:]:
        synth.tone(buf, t0, 4 * BEAT + 0.3, f, 0.05, pad_tone, attack=0.4, decay=0.5, sustain=0.8, release=0.5)


def shaker_bar(bar):
    t0 = bar * 4 * BEAT
    for k in range(8):
        amp = 0.035 if k % 2 else 0.02
        synth.noise(buf, t0 + k * BEAT / 2, 0.05, amp, attack=0.005, release=0.04, smooth=0.2, seed=bar * 8 + k)


def main():
    rnd = random.Random(7)
    for bar, chord in enumerate(FORM):
        section = bar // 8
        melody_bar(rnd, bar, chord, section)
        bass_bar(bar, chord)
        pad_bar(bar, chord)
        if section != 0 or bar % 8 >= 4:
            shaker_bar(bar)
    # a bed under the effects, about 8 dB quieter than their common loudness
    synth.normalise(buf, rms_db=-27.0)
    synth.write(sys.argv[1], buf)


main()
