"""The instruments of a score. Each turns a start and an end pitch in hertz, and a length in seconds, into samples."""

import math
import random

RATE = 32000
TURN = 2 * math.pi / RATE


def _noise(seconds):
    chance = random.Random(1)
    return [chance.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def _glide(start, end, count):
    return [start * (end / start) ** (index / count) for index in range(count)]


def _shaped(samples, attack, release):
    """The samples, faded in and out over the given seconds."""
    count = len(samples)
    return [
        value * min(1, index / (attack * RATE), (count - index) / (release * RATE))
        for index, value in enumerate(samples)
    ]


def _decaying(samples, rate):
    return [value * math.exp(-rate * index / RATE) for index, value in enumerate(samples)]


def _resonate(samples, pitches, width):
    """A band-pass filter `width` hertz wide that follows `pitches`, scaled to peak at 1."""
    radius, last, before, out = math.exp(-math.pi * width / RATE), 0, 0, []
    for value, earlier, pitch in zip(samples, [0, 0, *samples], pitches):
        last, before = value - earlier + 2 * radius * math.cos(pitch * TURN) * last - radius * radius * before, last
        out.append(last)
    peak = max(map(abs, out))
    return [value / peak for value in out]


def _sum(*layers):
    """Adds up (gain, samples) layers."""
    out = [0.0] * max(len(samples) for _, samples in layers)
    for gain, samples in layers:
        out[: len(samples)] = [total + gain * value for total, value in zip(out, samples)]
    return out


def _struck(pitch, seconds, modes):
    """A struck body that rings in (pitch ratio, gain, decay rate) modes."""
    steps = range(int(seconds * RATE))
    rings = [
        (gain, _decaying([math.sin(pitch * ratio * TURN * index) for index in steps], decay))
        for ratio, gain, decay in modes
        if pitch * ratio < RATE / 2
    ]
    return _shaped(_sum(*rings), 0.001, seconds / 3)


def _string(pitch, ring, pluck_point):
    """A plucked string: a delay line that starts as the string's bent shape and loses its highs on each round."""
    delay = RATE / pitch - 0.5
    whole, part = int(delay), delay % 1
    size, loss = whole + 2, 0.02 ** (1 / (pitch * ring))
    scrape = _noise(size / RATE + 0.001)
    bent = [min(at / size / pluck_point, (1 - at / size) / (1 - pluck_point)) + 0.28 * scrape[at] for at in range(size)]
    centre = sum(bent) / size
    out = [value - centre for value in bent]
    near, middle, far = loss * (1 - part) / 2, loss / 2, loss * part / 2
    for _ in range(int(ring * RATE)):
        out.append(near * out[-whole] + middle * out[-whole - 1] + far * out[-whole - 2])
    return _shaped(out, 0.002, ring / 3)


def _held(start, end, seconds, harmonics, vibrato):
    """A sustained tone whose vibrato grows as it is held."""
    size = 2048
    cycle = [
        sum(gain * math.sin(2 * math.pi * rank * at / size) for rank, gain in enumerate(harmonics, 1))
        for at in range(size)
    ]
    phase, out = 0, []
    for index, pitch in enumerate(_glide(start, end, int(seconds * RATE))):
        phase += pitch * (1 + vibrato * min(1, index / RATE / 0.6) * math.sin(5.3 * TURN * index)) * size / RATE
        out.append(cycle[int(phase) % size])
    return out


def zither(pitch, _end, _seconds):
    return _string(pitch, 2.6, 0.13)


def lute(pitch, _end, _seconds):
    return _string(pitch, 0.7, 0.07)


def flute(start, end, seconds):
    tone = _held(start, end, seconds + 0.06, (0.5, 0.16, 0.09, 0.02), 0.007)
    breath = _resonate(_noise(seconds + 0.06), _glide(start * 2, end * 2, len(tone)), 500)
    return _shaped(_decaying(_sum((1, tone), (0.06, breath)), 0.25), 0.06, 0.14)


def fiddle(start, end, seconds):
    return _shaped(
        _held(start, end, seconds + 0.04, (0.3, 0.24, 0.12, 0.14, 0.07, 0.05, 0.03, 0.02), 0.011), 0.05, 0.09
    )


def drum(pitch, _end, _seconds):
    phase, skin = 0, []
    for index in range(int(0.6 * RATE)):
        phase += pitch * (1 + 0.9 * math.exp(-38 * index / RATE)) * TURN
        skin.append(math.sin(phase) + 0.35 * math.sin(phase * 1.59) + 0.2 * math.sin(phase * 2.3))
    return _shaped(_sum((0.7, _decaying(skin, 9)), (0.4, burst(900, 400, 0.07))), 0.001, 0.2)


def wood(pitch, _end, _seconds):
    return _struck(pitch, 0.14, ((1, 0.7, 48), (2.57, 0.3, 80), (4.2, 0.12, 130)))


def bell(pitch, _end, _seconds):
    return _struck(pitch, 1.2, ((1, 0.6, 3.5), (2, 0.14, 5), (2.76, 0.2, 7), (5.4, 0.08, 13)))


def steel(pitch, _end, _seconds):
    return _struck(pitch, 0.5, ((1, 0.35, 10), (1.47, 0.3, 12), (2.09, 0.25, 15), (2.56, 0.2, 19), (3.9, 0.15, 28)))


def gong(pitch, _end, _seconds):
    modes = (
        (1, 0.4, 1.2),
        (1.02, 0.2, 1),
        (1.52, 0.25, 1.5),
        (2.13, 0.2, 1.8),
        (2.9, 0.14, 2.2),
        (4.1, 0.1, 3),
        (5.7, 0.06, 4),
    )
    return _sum((1, _struck(pitch, 2.6, modes)), (0.12, burst(2400, 1400, 1)))


def burst(start, end, seconds):
    """Noise that starts at once and dies away: a hit, a cymbal, a blast."""
    noise = _noise(seconds)
    return _shaped(
        _decaying(_resonate(noise, _glide(start, end, len(noise)), start * 0.8), 4.5 / seconds), 0.001, seconds / 4
    )


def wind(start, end, seconds):
    """Noise that swells and fades: a swing, a sleeve, a page."""
    noise = _noise(seconds)
    return _shaped(
        _resonate(noise, _glide(start, end, len(noise)), min(start, end) * 0.7), seconds * 0.55, seconds * 0.45
    )


def _shout(start, end, seconds, vowel):
    """A breath that breaks into a voice, shaped by the vowel's (from, to, gain) formants."""
    count, phase, throat = int(seconds * RATE), 0, []
    for index, (pitch, air) in enumerate(zip(_glide(start, end, count), _noise(seconds))):
        phase += pitch * (1 + 0.14 * math.sin(math.pi * index / count) + 0.1 * air) / RATE
        voiced = min(1, max(0, (index / RATE - 0.04) / 0.03))
        throat.append(voiced * (1 - 2 * (phase % 1)) + air * (0.5 - 0.34 * voiced))
    tract = 1.17 if start > 260 else 1  # A higher voice comes from a shorter throat.
    formants = [(gain, _resonate(throat, _glide(low * tract, high * tract, count), 130)) for low, high, gain in vowel]
    return _shaped(_sum(*formants), 0.03, seconds * 0.5)


def ha(start, end, seconds):
    return _shout(start, end, seconds, ((820, 740, 0.6), (1250, 1150, 0.4), (2700, 2600, 0.12)))


def hey(start, end, seconds):
    return _shout(start, end, seconds, ((620, 400, 0.6), (1750, 2150, 0.35), (2600, 2850, 0.15)))


INSTRUMENTS = {
    play.__name__: play for play in (zither, lute, flute, fiddle, drum, wood, bell, steel, gong, burst, wind, ha, hey)
}
