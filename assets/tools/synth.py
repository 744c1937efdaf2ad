"""Small additive synthesiser for the sound recipes: wavetable oscillators, envelopes, noise,
one-pole filters, mixing into a float buffer, loudness normalisation and 16-bit WAV output.
Standard library only, so the build needs nothing beyond python3."""
import array
import math
import random
import wave

RATE = 44100
TABLE_SIZE = 4096


def buffer(seconds):
    return array.array("f", bytes(4 * int(seconds * RATE)))


def table(harmonics):
    """One cycle of a tone made of (harmonic number, amplitude) pairs."""
    t = array.array("f", [0.0] * TABLE_SIZE)
    for n, amp in harmonics:
        for i in range(TABLE_SIZE):
            t[i] += amp * math.sin(2 * math.pi * n * i / TABLE_SIZE)
    peak = max(abs(v) for v in t) or 1.0
    for i in range(TABLE_SIZE):
        t[i] /= peak
    return t


SINE = table([(1, 1.0)])


def adsr(n, i, attack, decay, sustain, release):
    """Envelope value at sample i of a note of n samples (times in samples)."""
    if i < attack:
        return i / attack
    if i < attack + decay:
        return 1.0 - (1.0 - sustain) * (i - attack) / decay
    if i > n - release:
        return sustain * max(0.0, (n - i) / release)
    return sustain


def tone(buf, start, seconds, freq, amp, wavetable=SINE, attack=0.01, decay=0.1, sustain=0.6,
         release=0.1, glide=0.0, vibrato=0.0):
    """Adds a note into buf at start seconds. glide: frequency change per second (Hz/s)."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    a, d, r = max(1, int(attack * RATE)), max(1, int(decay * RATE)), max(1, int(release * RATE))
    phase = 0.0
    size = len(buf)
    for i in range(n):
        j = s0 + i
        if j >= size:
            j -= size  # notes that run past the end wrap round, which keeps loops seamless
        f = freq + glide * i / RATE
        if vibrato:
            f *= 1.0 + 0.004 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += f * TABLE_SIZE / RATE
        buf[j] += amp * adsr(n, i, a, d, sustain, r) * wavetable[int(phase) % TABLE_SIZE]


def noise(buf, start, seconds, amp, attack=0.005, release=0.05, smooth=0.0, seed=1):
    """White noise, optionally low-passed (smooth 0..1, higher is darker)."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    last = 0.0
    for i in range(n):
        v = rnd.uniform(-1.0, 1.0)
        last = smooth * last + (1.0 - smooth) * v
        env = min(1.0, i / a) * min(1.0, (n - i) / r)
        j = s0 + i
        if j < len(buf):
            buf[j] += amp * env * last


def lowpass(buf, smooth):
    last = 0.0
    for i in range(len(buf)):
        last = smooth * last + (1.0 - smooth) * buf[i]
        buf[i] = last


def note_freq(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12.0)


def normalise(buf, rms_db=-18.0, peak=0.8):
    """Scales buf to the common loudness (RMS in dBFS over the non-silent part), never clipping."""
    loud = [v * v for v in buf if abs(v) > 1e-4]
    if not loud:
        return
    rms = math.sqrt(sum(loud) / len(loud))
    gain = (10 ** (rms_db / 20.0)) / rms
    top = max(abs(v) for v in buf)
    gain = min(gain, peak / top)
    for i in range(len(buf)):
        buf[i] *= gain


def fade_edges(buf, seconds=0.004):
    """Tiny fades against clicks at the start and end of one-shot effects."""
    n = min(len(buf) // 2, int(seconds * RATE))
    for i in range(n):
        buf[i] *= i / n
        buf[-1 - i] *= i / n


def write(path, buf):
    data = array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def pluck(buf, start, seconds, freq, amp, wavetable=SINE, decay=0.25, attack=0.004):
    """A struck note (mallet, pluck): quick attack, exponential fade with time constant decay.
    Like tone(), samples past the end wrap round to the start."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    a = max(1, int(attack * RATE))
    fall = math.exp(-1.0 / (decay * RATE))
    step = freq * TABLE_SIZE / RATE
    size = len(buf)
    env, phase = 1.0, 0.0
    tail = max(1, int(0.02 * RATE))
    for i in range(n):
        j = (s0 + i) % size
        level = env * (i / a if i < a else 1.0) * (1.0 if i < n - tail else (n - i) / tail)
        buf[j] += amp * level * wavetable[int(phase) % TABLE_SIZE]
        phase += step
        env *= fall
