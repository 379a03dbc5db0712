"""Raw materials of sound, and the way into the package. A sound is an array of samples from -1 to 1."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from pipeline import job

RATE = 44100
TAU = 2 * np.pi
EFFECT_PEAK = 0.6
EDGE_SECONDS = 0.004
SEMITONES = dict(zip("CDEFGAB", (0, 2, 4, 5, 7, 9, 11)))


def pitch_class(name):
    return SEMITONES[name[0]] + {"#": 1, "b": -1}.get(name[1:2], 0)


def key_of(name):
    """The number of a note such as "F#4", where middle C is 60."""
    return pitch_class(name) + 12 * (int(name[-1]) + 1)


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def clock(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def faded(sound, attack=EDGE_SECONDS, release=EDGE_SECONDS):
    """Starts and ends at zero, so that it cannot click."""
    sound = sound.copy()
    for view, seconds in ((sound, attack), (sound[..., ::-1], release)):
        slope = (clock(seconds) / seconds)[:sound.shape[-1]]
        view[..., :len(slope)] *= slope
    return sound


def glide(frequencies):
    """A sine wave that follows one frequency for each sample."""
    return np.sin(TAU * np.cumsum(frequencies) / RATE)


def noise(seconds, low, high, seed=1):
    """Noise between two frequencies, with gentle slopes."""
    count = int(seconds * RATE)
    frequencies = np.fft.rfftfreq(count, 1 / RATE) + 1
    spectrum = np.fft.rfft(np.random.default_rng(seed).normal(size=count))
    sound = np.fft.irfft(spectrum / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4), count)
    return sound / np.abs(sound).max()


def together(*parts):
    """Mixes parts, each (start in seconds, sound) or (start, sound, volume)."""
    mixed = np.zeros(max(int(start * RATE) + len(sound) for start, sound, *_ in parts))
    for start, sound, *volume in parts:
        mixed[int(start * RATE):][:len(sound)] += sound * volume[0] if volume else sound
    return mixed


def reverberated(sound, seconds, wet, seed=1):
    """The sound in a soft hall, longer by the hall's echo."""
    hall = noise(seconds, 250, 4200, seed) * np.exp(-6.5 * clock(seconds) / seconds)
    hall = faded(hall, 0.02) / np.linalg.norm(hall)
    # Convolving block by block keeps the transforms small, which is several times faster for a whole tune.
    size = 2 << len(hall).bit_length()
    step, response = size - len(hall), np.fft.rfft(hall * wet, size)
    result = np.pad(sound, (0, size))
    for start in range(0, len(sound), step):
        result[start:start + size] += np.fft.irfft(np.fft.rfft(sound[start:start + step], size) * response)
    return result[:len(sound) + len(hall)]


def looped(sound, seconds):
    """Folds whatever rings on past the end back onto the beginning."""
    count = round(seconds * RATE)
    return np.pad(sound, (0, -len(sound) % count)).reshape(-1, count).sum(0)


def encoded(path, sound):
    """MP3 or Ogg, by the path's ending, of one row of samples or two."""
    channels = np.atleast_2d(faded(sound))
    # Only into a real file does lame write the header that tells a player how to loop without a gap.
    with tempfile.TemporaryDirectory() as folder:
        source, target = f"{folder}/source.wav", f"{folder}/target"
        with wave.open(source, "wb") as file:
            file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
            file.writeframes((channels.T * 32767).astype("<i2").tobytes())
        if path.endswith(".ogg"):
            subprocess.run(["oggenc", "--quiet", "--serial=1", source, "-o", target], check=True)
        else:
            subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "7", "-V", "4", source, target], check=True)
        return Path(target).read_bytes()


def effect(path, *arguments, level=1.0):
    """Decorates a function that returns a sound. `level` is its peak among the other effects."""

    def make(compose):
        sound = compose(*arguments)
        sound = sound / np.abs(sound).max()
        audible = np.flatnonzero(np.abs(sound) > 0.002)[-1] + 1
        return {path: encoded(path, sound[:audible] * EFFECT_PEAK * level)}

    def declare(compose):
        job(lambda: make(compose))
        return compose

    return declare
