"""The sound effects. Those of a catch are heard all the time, so they are short, soft and in one pentatonic scale."""

import random

import numpy as np

from sound.instruments import bell, drum, harp, hiss, horn, marimba, struck, thump
from sound.synth import TAU, clock, effect, faded, glide, hertz, looped, noise, reverberated, together

PENTATONIC = [key for key in range(48, 108) if key % 12 in (0, 2, 4, 7, 9)]


def bubble(frequency, decay=0.035):
    """A bubble rings at a rising pitch as it nears the surface."""
    t = clock(decay * 6)
    return faded(glide(frequency * (1 + 0.3 * t / decay)) * np.exp(-t / decay), 0.002)


def clink(key):
    return struck(hertz(key), 0.45, [(1, 1, 0.1), (2.76, 0.3, 0.05), (5.4, 0.1, 0.02)], 0.001)


def run(instrument, keys, gap, seconds=0.2):
    return together(*((i * gap, instrument(key, seconds)) for i, key in enumerate(keys)))


def coin_shower(count, seconds):
    rng = random.Random(count)
    shares = [(i + rng.random() * 0.7) / count for i in range(count)]
    return together(*((seconds * share, clink(rng.choice(PENTATONIC[15:22])), 1 - 0.6 * share) for share in shares))


def whoosh(seconds, low, high):
    """Noise that swells and dies, passing from one band to another."""
    share = clock(seconds) / seconds
    bands = noise(seconds, low, low * 2) * (1 - share) + noise(seconds, high, high * 2, 2) * share
    return bands * np.sin(np.pi * share) ** 2


def boom(decay):
    return together((0, thump(170, 48, decay)), (0, hiss(70, 700, decay), 0.9), (0, hiss(700, 3000, decay / 3), 0.25))


def small_catch(kind):
    """Bubbles, lower and more for a bigger fish, and then its own little figure of coins."""
    bubbles = [(i * 0.055, bubble((820 - 42 * kind) * 1.22 ** i, 0.025 + 0.002 * kind)) for i in range(1 + kind // 4)]
    figure = [(0, 2), (0, 3), (2, 1, 4), (0, 1, 3)][kind % 4]
    coins = [(0.07 + i * 0.065, clink(PENTATONIC[17 - kind // 3 + step]), 0.45) for i, step in enumerate(figure)]
    return reverberated(together(*bubbles, *coins), 0.4, 0.15)


for kind in range(13):
    effect(f"sounds/Effect/FishDying{kind + 1:02}.mp3", kind, level=0.5 + 0.02 * kind)(small_catch)


def cry(pitches, seconds, warble):
    """A cartoon squeak that slides through the pitches."""
    t = clock(seconds)
    frequency = np.interp(t, np.linspace(0, seconds, len(pitches)), pitches) * (1 + 0.06 * np.sin(TAU * warble * t))
    voice = glide(frequency) + 0.3 * glide(2 * frequency) + 0.1 * glide(3 * frequency)
    return reverberated(faded(voice, 0.02, seconds * 0.6), 0.4, 0.2)


CRIES = {
    "hitfish07": ((620, 980, 760), 0.22, 0),
    "HitFish08": ((420, 300, 460, 240), 0.42, 17),
    "hitfish09": ((900, 1250, 880, 1300), 0.26, 0),
    "HitFish10": ((240, 330, 200), 0.45, 6),
    "HitFish11": ((330, 680, 620, 280), 0.5, 11),
    "HitFish12": ((520, 540, 880), 0.28, 9),
    "HitFish13": ((840, 480, 700), 0.32, 14),
    "hitfish106": ((360, 560, 380, 720), 0.42, 0),
    "hitfish107": ((1050, 900, 360), 0.44, 24),
}
for name, shape in CRIES.items():
    effect(f"sounds/Effect/{name}.mp3", *shape, level=0.3)(cry)


@effect("sounds/BaoZha.mp3", level=1.2)
def big_catch():
    return reverberated(together((0, boom(0.2)), (0.14, coin_shower(12, 0.7), 0.22)), 0.9, 0.25)


@effect("sounds/zhuanPan.mp3")
def prize_wheel():
    chord = [(0.44, horn(key, 0.55), 0.7) for key in (67, 72, 76, 84)]
    fanfare = together((0, run(horn, (67, 72, 76, 79), 0.11, 0.11)), *chord, (0.5, coin_shower(20, 1.2), 0.3))
    return reverberated(fanfare, 1.0, 0.25)


@effect("sounds/bossShow.mp3")
def boss_warning():
    """Loops three times under the banner."""
    calls = [(start, horn(key + above, length), 0.6) for start, key, length in ((0, 45, 0.6), (0.75, 46, 0.5))
             for above in (0, 7, 12)]
    beats = [(start, drum("T")) for start in (0, 0.375, 0.75, 1.125, 1.3125)]
    return looped(reverberated(together(*calls, *beats), 0.9, 0.3), 1.5)


@effect("sounds/YaoJiang.mp3", level=0.7)
def lucky_draw():
    """Loops with one beat for each step of the light that circles the cards."""
    notes = run(marimba, (72, 79, 76, 79, 74, 81, 77, 81, 76, 84, 79, 84, 74, 83, 79, 77), 0.15)
    return looped(together((0, notes), *((i * 0.3, drum("W")) for i in range(8))), 2.4)


@effect("sounds/qiaoLuo.mp3")
def gong():
    partials = [(1, 1, 0.6), (1.01, 0.5, 0.7), (1.52, 0.6, 0.5), (2.14, 0.55, 0.4), (2.92, 0.4, 0.3), (4.1, 0.25, 0.25),
                (5.43, 0.2, 0.2), (7.2, 0.1, 0.12)]
    return faded(together((0, struck(196, 2, partials)), (0, hiss(1200, 4500, 0.2, 0.04), 0.4)), release=0.6)


@effect("sounds/lightShot.mp3")
def light_beam():
    """Rises while the beam grows, and discharges when it is at full length."""
    rise, fall = clock(0.8), clock(1.0)
    pitch = 180 * 8 ** (rise / 0.8)
    charge = faded((glide(pitch) + 0.4 * glide(pitch * 1.5)) * (0.7 + 0.3 * glide(12 + 30 * rise)), 0.5, 0.03)
    pitch = 110 + 1300 * np.exp(-fall / 0.12)
    discharge = faded(sum(glide(pitch * n * 1.003 ** n) / n for n in range(1, 5)) * np.exp(-fall / 0.3), release=0.3)
    return reverberated(together((0, charge, 0.35), (0.78, discharge, 0.6), (0.78, boom(0.16), 0.7)), 0.8, 0.25)


@effect("sounds/item/Flower.mp3", level=0.8)
def flower():
    glissando = together((0, run(harp, PENTATONIC[8:18], 0.05)), (0.55, run(bell, (88, 91), 0.14), 0.6))
    return reverberated(glissando, 1.0, 0.3)


@effect("sounds/item/tuoXie.mp3", level=0.6)
def slipper_thrown():
    return whoosh(0.9, 350, 1100) * (0.6 + 0.4 * np.sin(TAU * 9 * clock(0.9)))


@effect("sounds/item/tuoXieBoLi.mp3", level=0.9)
def slipper_hits_glass():
    rng = random.Random(2)
    shards = [(0.02 + 0.45 * rng.random() ** 2, clink(rng.uniform(94, 106)), rng.uniform(0.05, 0.2)) for _ in range(22)]
    return together((0, thump(320, 130, 0.035)), (0, hiss(1500, 7000, 0.06), 0.7), *shards)


@effect("sounds/item/YaPao.mp3", level=0.9)
def cannon_jammed():
    """A dull puff, a sad slide, and the click of the padlock as it shuts."""
    latch = struck(640, 0.25, [(1, 1, 0.03), (2.3, 0.7, 0.04), (3.9, 0.5, 0.02)], 0.001)
    slide = cry((330, 311, 294, 208), 0.6, 7)
    return together((0, boom(0.09)), (0.12, slide, 0.35), (0.8, latch, 0.3), (0.88, latch, 0.5))


@effect("sounds/click.mp3", level=0.55)
def click():
    return together((0, bubble(620, 0.016)), (0, drum("W"), 0.8))


@effect("sounds/Effect/Audio_Get_Glod.ogg", level=0.8)
def gold_received():
    return reverberated(together((0, run(bell, (79, 84, 88), 0.08), 0.7), (0.1, coin_shower(10, 0.6), 0.5)), 0.6, 0.2)
