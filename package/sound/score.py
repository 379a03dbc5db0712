"""Plays a written tune.

A bar is a row of quavers. In a melody each is a note, "-" to hold or "." to rest, and "|" ends the bar. A bass or
chord figure has a letter for each quaver of one bar, and a drum figure has one for each semiquaver.
"""

import random
from dataclasses import dataclass
from typing import Callable

import numpy as np

from pipeline import job
from sound import instruments
from sound.synth import encoded, key_of, looped, pitch_class, reverberated, together

LOUDNESS = 0.085  # root mean square: music stays well below the effects
CEILING = 0.7
LOWEST_BASS, LOWEST_CHORD_NOTE = 36, 55


@dataclass
class Strain:
    chords: str  # one a bar
    melody: str


@dataclass
class Tune:
    tempo: int  # crotchets a minute
    strains: tuple
    leads: tuple  # the tune is played through once by each
    backing: Callable
    chord_figure: str  # "x" strums the chord, and a digit plucks that note of it
    bass_figure: str  # root, third, fifth and octave are 1, 3, 5 and 8
    drums: tuple
    strings: float = 0.0
    hall: float = 0.25


def _chord(name):
    root = pitch_class(name)
    return root, root + (3 if name.endswith("m") else 4), root + 7


def _notes(cells):
    """Yields (first quaver, cell, quavers held)."""
    for start, cell in enumerate(cells):
        if cell not in "-.":
            yield start, cell, 1 + next((i for i, later in enumerate(cells[start + 1:]) if later != "-"),
                                        len(cells) - start - 1)


def _bar(tune, chord, melody, lead, second_time, quaver):
    """Yields (seconds into the bar, sound, volume, place from left 0 to right 1)."""
    root, third, fifth = _chord(chord)
    voicing = sorted(LOWEST_CHORD_NOTE + (note - LOWEST_CHORD_NOTE) % 12 for note in (root, third, fifth))
    for start, note, length in _notes(melody):
        yield start * quaver, lead(key_of(note), length * quaver), 0.62 if start % 2 else 0.7, 0.46
        if second_time and length > 1:
            # A second voice takes the nearest note of the chord that is at least a third lower.
            below = max(key for key in range(key_of(note) - 2) if (key - root) % 12 in (0, third - root, 7))
            yield start * quaver, tune.leads[0](below, length * quaver), 0.26, 0.7
    for start, degree, length in _notes(tune.bass_figure):
        step = {"1": 0, "3": third - root, "5": 7, "8": 12}[degree]
        yield start * quaver, instruments.bass(LOWEST_BASS + root % 12 + step, length * quaver), 0.46, 0.5
    for start, cell, length in _notes(tune.chord_figure):
        keys = voicing if cell == "x" else [voicing[int(cell) % 3] + 12 * (int(cell) // 3)]
        for string, key in enumerate(keys):
            yield start * quaver + string * 0.011, tune.backing(key, length * quaver), 0.28 / len(keys) ** 0.5, 0.25
    for place, key in zip((0.15, 0.5, 0.85), voicing) if tune.strings else ():
        yield 0, instruments.strings(key, len(melody) * quaver), tune.strings, place
    for row, figure in enumerate(tune.drums):
        for start, letter, _ in _notes(figure):
            yield start * quaver / 2, instruments.drum(letter), 0.5, (0.5, 0.72, 0.34)[row]


def perform(tune):
    """Two rows of samples whose end runs on into their beginning."""
    quaver, quavers = 30 / tune.tempo, len(tune.bass_figure)
    bars = [(chord, melody.split(), lead, turn > 0) for turn, lead in enumerate(tune.leads) for strain in tune.strains
            for chord, melody in zip(strain.chords.split(), strain.melody.split("|"), strict=True)]
    rng, left, right = random.Random(1), [], []
    for number, bar in enumerate(bars):
        if len(bar[1]) != quavers:
            raise ValueError(f"the bar {' '.join(bar[1])} does not have {quavers} quavers")
        for start, sound, volume, place in _bar(tune, *bar, quaver):
            at, touch = number * quavers * quaver + start, volume * rng.uniform(0.88, 1)
            left.append((at, sound, touch * (1 - place) ** 0.5))
            right.append((at, sound, touch * place ** 0.5))
    seconds = len(bars) * quavers * quaver
    sides = np.array([looped(reverberated(together(*side), 1.9, tune.hall, seed), seconds)
                      for seed, side in enumerate((left, right))])
    return CEILING * np.tanh(sides * LOUDNESS / sides.std() / CEILING)


def music(path, tune):
    job(lambda: {path: encoded(path, perform(tune))})
