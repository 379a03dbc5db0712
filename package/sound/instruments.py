"""The band. A tuned instrument takes a key and the note's length in seconds; a drum takes nothing."""

from functools import cache

import numpy as np

from sound.synth import RATE, TAU, clock, faded, glide, hertz, noise, together

HIGHEST_PARTIAL = 12000


def struck(frequency, seconds, partials, attack=0.003):
    """Partials are (ratio to the frequency, strength, seconds to fall to a third)."""
    t = clock(seconds)
    waves = (strength * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay)
             for ratio, strength, decay in partials if frequency * ratio < HIGHEST_PARTIAL)
    return faded(sum(waves), attack, min(0.12, seconds / 3))


def _held(key, seconds, harmonics, attack, release, vibrato=0.004):
    t = clock(seconds + release)
    wobble = 1 + vibrato * np.sin(TAU * 5.2 * t) * np.minimum(t / 0.35, 1)
    phase = TAU * np.cumsum(hertz(key) * wobble) / RATE
    return faded(sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1)), attack, release)


@cache
def marimba(key, seconds=0):
    return struck(hertz(key), 0.9, [(1, 1, 0.24), (4, 0.3, 0.05), (9.8, 0.08, 0.015)])


@cache
def steel_pan(key, seconds=0):
    partials = [(1, 0.75, 0.36), (2.003, 0.45, 0.26), (1.994, 0.15, 0.3), (3.01, 0.18, 0.13), (4.02, 0.08, 0.08)]
    return struck(hertz(key), 1.1, partials, 0.007)


@cache
def bell(key, seconds=0):
    return struck(hertz(key), 1.8, [(1, 0.8, 0.55), (2, 0.16, 0.35), (4.01, 0.14, 0.14), (5.4, 0.05, 0.06)])


@cache
def vibes(key, seconds=0):
    tone = struck(hertz(key), seconds + 0.9, [(1, 0.85, 0.8), (4, 0.16, 0.16), (10, 0.03, 0.03)])
    return tone * (0.85 + 0.15 * np.cos(TAU * 4.6 * np.arange(len(tone)) / RATE))


@cache
def harp(key, seconds=0):
    return struck(hertz(key), 1.3, [(n, 0.75 / n ** 1.7, 0.5 / n ** 0.8) for n in range(1, 8)])


@cache
def ukulele(key, seconds=0):
    return struck(hertz(key), 0.42, [(n, 0.7 * abs(np.sin(n * 0.7)) / n, 0.17 / n ** 0.6) for n in range(1, 9)])


@cache
def bass(key, seconds):
    return struck(hertz(key), seconds + 0.06, [(1, 0.8, 0.7), (2, 0.45, 0.35), (3, 0.2, 0.18), (4, 0.08, 0.1)], 0.008)


@cache
def flute(key, seconds):
    return 0.5 * _held(key, seconds, (1, 0.22, 0.09, 0.02), 0.045, 0.1)


@cache
def accordion(key, seconds):
    reeds = (_held(key + detune, seconds, (1, 0.5, 0.42, 0.2, 0.16, 0.07), 0.03, 0.06, 0) for detune in (-0.04, 0.04))
    return 0.24 * sum(reeds)


@cache
def horn(key, seconds):
    return 0.4 * _held(key, seconds * 0.9, (1, 0.7, 0.42, 0.22, 0.1, 0.04), 0.035, 0.08, 0.002)


@cache
def strings(key, seconds):
    return 0.3 * sum(_held(key + detune, seconds, (1, 0.35, 0.16, 0.07), 0.45, 0.6, 0.002) for detune in (-0.07, 0.07))


def thump(start, end, decay):
    """A drum skin, whose pitch drops as it dies."""
    t = clock(decay * 6)
    return faded(glide(end + (start - end) * np.exp(-t / (decay * 0.3))) * np.exp(-t / decay), 0.002)


def hiss(low, high, decay, attack=0.002):
    return faded(noise(decay * 6, low, high) * np.exp(-clock(decay * 6) / decay), attack)


@cache
def drum(letter):
    return {
        "K": lambda: thump(130, 52, 0.08),  # kick
        "T": lambda: 0.8 * thump(150, 88, 0.13),  # tom
        "C": lambda: 0.45 * thump(250, 196, 0.06),  # low conga
        "c": lambda: 0.4 * thump(390, 310, 0.04),  # high conga
        "W": lambda: 0.3 * struck(1150, 0.1, [(1, 1, 0.018), (2.4, 0.3, 0.008)], 0.001),  # wood block
        "S": lambda: together((0, 0.55 * hiss(900, 5500, 0.05)), (0, 0.25 * thump(260, 185, 0.03))),  # brushed snare
        "X": lambda: 0.5 * hiss(4500, 9500, 0.03, 0.01),  # shaker
        "x": lambda: 0.28 * hiss(4500, 9500, 0.022, 0.01),
    }[letter]()
