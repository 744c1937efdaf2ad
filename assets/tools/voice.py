"""A small source-filter voice for the patient's wordless calls ("ouch!", "yay!"): a glottal pulse
train with a pitch contour, jitter and shimmer, breath noise that rides on the pulses, through a
cascade of seven formant resonators whose frequencies glide from vowel to vowel; plus noise
fricatives and breaths. Child-sized: high pitch and formants a fifth above an adult's.
Standard library only, deterministic for a given seed, like synth.py."""
import math
import random

import synth

RATE = synth.RATE

# Formants (F1, F2, F3) of a child's vowels in Hz; the higher ones (F4 to F7) barely move.
VOWELS = {
    "a": (1030, 1450, 3170),  # father
    "ae": (1000, 2300, 3300),  # cat
    "e": (690, 2610, 3570),  # bed
    "i": (370, 3200, 3730),  # see
    "I": (530, 2730, 3600),  # sit
    "u": (430, 1170, 3260),  # boot
    "U": (560, 1410, 3310),  # put
    "h": (900, 1800, 3300),  # breath: an open, neutral tract
}
HIGH_FORMANTS = (4300, 5100, 6600, 8000)
BANDWIDTHS = (90, 110, 170, 250, 300, 500, 700)
# An all-pole cascade falls off far too steeply above its top formant at this sample rate, which
# sounds muffled; the source's highs, taken round the cascade at this gain, fill the top octaves.
HIGHS = 1.5


def curve(points, t):
    """Value at t of a contour given as [(time, value), ...], eased between the points."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            x = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
            x = x * x * (3 - 2 * x)
            return v0 + (v1 - v0) * x
    return points[-1][1]


def formant_track(vowels, shift=1.0):
    """[(time, vowel), ...] -> a function of t giving the formant frequencies."""
    tracks = [[(t, VOWELS[v][k] * shift) for t, v in vowels] for k in range(3)]

    def at(t):
        return [curve(track, t) for track in tracks] + [f * shift for f in HIGH_FORMANTS]

    return at


class Resonator:
    """Two-pole resonator with unity gain at 0 Hz; frequency and bandwidth may change per sample."""

    def __init__(self):
        self.y1 = 0.0
        self.y2 = 0.0

    def step(self, x, freq, bandwidth):
        c = -math.exp(-2 * math.pi * bandwidth / RATE)
        b = 2 * math.exp(-math.pi * bandwidth / RATE) * math.cos(2 * math.pi * freq / RATE)
        y = (1 - b - c) * x + b * self.y1 + c * self.y2
        self.y2, self.y1 = self.y1, y
        return y


class Smoother:
    """One-pole low-pass."""

    def __init__(self, corner):
        self.smooth = math.exp(-2 * math.pi * corner / RATE)
        self.low = 0.0

    def step(self, x):
        self.low = self.smooth * self.low + (1 - self.smooth) * x
        return self.low


class Presence:
    """High shelf, about +10 dB above 2 kHz: the cascade alone leaves the upper formants, where a
    child's voice carries its brightness, too weak."""

    def __init__(self, gain=2.2, corner=2000.0):
        self.gain = gain
        self.smooth = math.exp(-2 * math.pi * corner / RATE)
        self.low = 0.0

    def step(self, x):
        self.low = self.smooth * self.low + (1 - self.smooth) * x
        return x + self.gain * (x - self.low)


def glottal_flow(phase, open_quotient):
    """Rosenberg pulse: the glottis opens smoothly, closes faster, and stays shut for the rest."""
    rise = 0.62 * open_quotient
    fall = open_quotient - rise
    if phase < rise:
        return 0.5 * (1 - math.cos(math.pi * phase / rise))
    if phase < open_quotient:
        return math.cos(0.5 * math.pi * (phase - rise) / fall)
    return 0.0


def voiced(buf, start, seconds, pitch, loudness, vowels, breath=0.12, shift=1.0, seed=1,
           open_quotient=0.65, air=1.0):
    """Adds a voiced stretch into buf at start seconds. pitch and loudness are contours
    [(t, value)] with t in seconds from the start; vowels [(t, vowel name)]; breath is the share
    of noise riding on the pulses (children's voices are breathy), a number or a contour; air
    scales the highs taken round the cascade."""
    rnd = random.Random(seed)
    formants = formant_track(vowels, shift)
    tract = [Resonator() for _ in BANDWIDTHS]
    bright = Presence()
    lows, top = Smoother(4000.0), Smoother(9000.0)
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    phase, last_flow = 0.0, 0.0
    jitter, shimmer, wobble, cycle = 0.0, 1.0, rnd.uniform(0, 2 * math.pi), 1.0
    breathiness = breath if isinstance(breath, list) else [(0.0, breath)]
    for i in range(n):
        t = i / RATE
        # slow random drift of the pitch (jitter) and a faint natural tremor
        jitter = 0.995 * jitter + 0.005 * rnd.uniform(-1, 1)
        f0 = curve(pitch, t) * cycle * (1 + 0.6 * jitter + 0.008 * math.sin(2 * math.pi * 5.5 * t + wobble))
        phase += f0 / RATE
        if phase >= 1.0:
            # no two glottal cycles alike: a little jitter of the period, shimmer of the pulse
            phase -= 1.0
            shimmer = 1.0 + rnd.uniform(-0.06, 0.06)
            cycle = 1.0 + rnd.uniform(-0.008, 0.008)
        flow = glottal_flow(phase, open_quotient)
        pulse = (flow - last_flow) * RATE / (f0 * 6.0)  # flow derivative, lips radiating
        last_flow = flow
        hiss = rnd.uniform(-1, 1)
        source = shimmer * pulse + curve(breathiness, t) * hiss * (0.3 + flow)
        level = curve(loudness, t)
        y = source * level
        f = formants(t)
        for k, res in enumerate(tract):
            y = res.step(y, f[k], BANDWIDTHS[k])
        y = bright.step(y) + air * HIGHS * top.step(source * level - lows.step(source * level))
        j = s0 + i
        if j < len(buf):
            buf[j] += y


def fricative(buf, start, seconds, centre, width, amp, attack=0.01, release=0.06, seed=2):
    """Adds a noise fricative ("sh", "ch", "h") shaped by one broad resonance."""
    rnd = random.Random(seed)
    band = Resonator()
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    last = 0.0
    for i in range(n):
        env = min(1.0, i / a) * min(1.0, (n - i) / r) ** 1.5
        x = rnd.uniform(-1, 1)
        # the resonator passes the lows at unit gain; the difference takes the rumble out first
        y = band.step(x - 0.95 * last, centre, width)
        last = x
        j = s0 + i
        if j < len(buf):
            buf[j] += amp * env * y


def breath(buf, start, seconds, amp, vowel="h", shift=1.0, seed=3):
    """An audible breath: noise through the tract of a neutral vowel, swelling and fading."""
    rnd = random.Random(seed)
    tract = [Resonator() for _ in BANDWIDTHS]
    bright = Presence()
    f = list(VOWELS[vowel]) + list(HIGH_FORMANTS)
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    last = 0.0
    for i in range(n):
        env = math.sin(math.pi * i / n) ** 2
        x = rnd.uniform(-1, 1)
        y, last = x - 0.7 * last, x  # tilt the noise up, as air through the lips sounds
        y *= amp * env
        for k, res in enumerate(tract):
            y = res.step(y, f[k] * shift, BANDWIDTHS[k] * 2.5)
        y = bright.step(y)
        j = s0 + i
        if j < len(buf):
            buf[j] += y


def room(buf, wet=0.1):
    """A small, soft room (four combs into two all-passes): a dry synthetic voice sounds like it
    comes from nowhere; a little of a room puts the child in front of the player."""
    out = [0.0] * len(buf)
    for delay, feedback in ((1310, 0.62), (1636, 0.6), (1813, 0.58), (1927, 0.56)):
        line = [0.0] * delay
        k, damp = 0, 0.0
        for i, x in enumerate(buf):
            y = line[k]
            damp = 0.6 * damp + 0.4 * y  # walls take the highs first
            line[k] = x + feedback * damp
            k = (k + 1) % delay
            out[i] += 0.25 * y
    for delay in (225, 76):
        line = [0.0] * delay
        k = 0
        for i, x in enumerate(out):
            y = line[k]
            line[k] = x + 0.5 * y
            out[i] = y - 0.5 * line[k]
            k = (k + 1) % delay
    for i, y in enumerate(out):
        buf[i] += wet * y


def finish(buf, path):
    """A little room, common loudness with headroom for the encoder, tiny edge fades, 16-bit WAV."""
    room(buf)
    synth.normalise(buf, peak=0.7)
    synth.fade_edges(buf)
    synth.write(path, buf)


# The patient's "ouch!": a quick catch of breath, "ow" gliding from an open "a" to a rounded "u"
# while the pitch jumps up and falls, a soft "ch" and a small breath out; 0.8 s. The boy's and
# the girl's differ in pitch, formants and the seed of their small variations.
def ouch(pitch_scale, shift, seed):
    buf = synth.buffer(0.8)
    breath(buf, 0.0, 0.07, 0.8, vowel="a", shift=shift, seed=seed)
    p = pitch_scale
    voiced(buf, 0.045, 0.36,
                 pitch=[(0.0, 350 * p), (0.05, 470 * p), (0.13, 455 * p), (0.36, 290 * p)],
                 loudness=[(0.0, 0.0), (0.025, 1.0), (0.18, 0.9), (0.31, 0.45), (0.36, 0.0)],
                 vowels=[(0.0, "ae"), (0.05, "a"), (0.16, "a"), (0.30, "U"), (0.36, "u")],
                 breath=[(0.0, 0.16 * shift), (0.22, 0.16 * shift), (0.36, 0.4 * shift)], shift=shift,
                 seed=seed + 1)
    fricative(buf, 0.44, 0.13, 3900 * shift, 1900, 2.0, attack=0.004, release=0.09, seed=seed + 2)
    breath(buf, 0.58, 0.16, 0.4, vowel="U", shift=shift, seed=seed + 3)
    return buf


def hello(pitch_scale, shift, seed):
    """A patient's wordless greeting, "hi-yaa!": a short bright rise, then a sung fall. 0.9 s.
    The scales give each patient its voice (pitch, and the size of the tract by formant shift)."""
    buf = synth.buffer(0.9)
    p = pitch_scale
    breath(buf, 0.0, 0.06, 0.6, vowel="h", shift=shift, seed=seed)
    voiced(buf, 0.04, 0.16,
           pitch=[(0.0, 330 * p), (0.08, 420 * p), (0.16, 440 * p)],
           loudness=[(0.0, 0.0), (0.03, 0.9), (0.12, 0.8), (0.16, 0.3)],
           vowels=[(0.0, "I"), (0.08, "i"), (0.16, "i")], breath=0.14 * shift, shift=shift, seed=seed + 1)
    voiced(buf, 0.19, 0.52,
           pitch=[(0.0, 470 * p), (0.1, 520 * p), (0.3, 430 * p), (0.52, 330 * p)],
           loudness=[(0.0, 0.0), (0.04, 1.0), (0.3, 0.85), (0.52, 0.0)],
           vowels=[(0.0, "i"), (0.06, "ae"), (0.25, "a"), (0.52, "a")],
           breath=[(0.0, 0.14 * shift), (0.4, 0.14 * shift), (0.52, 0.35 * shift)], shift=shift, seed=seed + 2)
    return buf
