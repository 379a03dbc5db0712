"""Puts the maps together: a calm middle for the fish, and a reef all round.

The view is straight down, because the players in the top seats see it turned. A map goes on a little beyond its
picture, and a connecting strip is made of the two overhangs, so the slide from one map to the next shows no seam.
"""

import math
import random

import numpy as np

from art.table.brush import bubble, glow
from art.table.curves import TAU, evenly, polar, spline
from art.table.maps import ground, life
from art.table.maps.themes import SHELL, THEMES
from paint import Canvas, alpha, darker, lighter, mix, picture

WIDTH, HEIGHT = 1280, 720
OVERHANG = 120


def _on_reef(share, inward):
    """A place `share` of the way round the edge and `inward` (0 to 1) into the reef, and the way to open water."""
    perimeter = spline([(30, 25), (640, -22), (1250, 25), (1290, 360), (1250, 695), (640, 742), (30, 695), (-10, 360)])
    x, y = evenly(perimeter + perimeter[:1], 200)[int(share % 1 * 199)]
    heading = math.atan2((HEIGHT / 2 - y) * 2.2, WIDTH / 2 - x)
    width = 42 + 52 * abs(x / 640 - 1) ** 2 + 24 * math.sin(share * TAU * 7)
    return (*polar(inward * width, heading, x, y), heading)


def _reef(theme, rng):
    """Yields the pieces of the reef from the bottom up, each as (what, colour, x, y, degrees, scale)."""
    stone = theme.stone or (lambda c, rng, color: life.boulder(c, rng, color, rng.choice([theme.moss, None])))
    for x in (0, WIDTH):
        for y in (0, HEIGHT):
            yield stone, darker(theme.rock, 0.2), x, y, 0, 2
    for count, inward, scale, shade in ((46, 1.0, 0.55, 0.1), (44, 0.4, 1.0, 0.2), (36, -0.25, 1.4, 0.08)):
        for i in rng.sample(range(count), count):
            x, y, _ = _on_reef((i + rng.random()) / count, inward + rng.uniform(-0.25, 0.25))
            color = darker(theme.rock, shade + rng.uniform(-0.08, 0.1))
            yield stone, color, x, y, rng.uniform(-25, 25), scale * rng.uniform(0.7, 1.25)
    for x in (-110, WIDTH + 110):
        for y in range(0, HEIGHT + 1, 80):
            yield stone, darker(theme.rock, 0.2), x + rng.uniform(-20, 20), y, rng.uniform(-25, 25), 1.4
    for what, colors, count in theme.growth:
        start = rng.random()
        for i in range(count):
            x, y, heading = _on_reef(start + (i + rng.random() * 0.8) / count, rng.uniform(0.05, 0.9))
            size = rng.uniform(0.55, 0.9) + 0.22 * abs(x / 640 - 1) ** 2
            yield what, rng.choice(colors), x, y, math.degrees(heading) + rng.uniform(-35, 35), size
    yield from theme.landmarks


def _litter(theme, rng):
    """Small things that thin out from the reef towards the middle."""
    kinds = [(life.pebbles, theme.rock)] * 5 + [(life.scallop, SHELL[0]), (life.starfish, SHELL[1])]
    kinds += [(what, colors[0]) for what, colors, _ in theme.growth if what in (life.sea_grass, life.crystals)] * 2
    kinds += [(theme.stone or life.boulder, darker(theme.rock, 0.15))] * 2
    for i in range(70):
        x, y, heading = _on_reef(i / 70, 1.3 + 2.4 * rng.random() ** 2)
        yield *rng.choice(kinds), x, y, math.degrees(heading) + rng.uniform(-60, 60), rng.uniform(0.3, 0.65)
    yield from theme.sunk


def _draw_pieces(c, pieces, left):
    for index, (what, color, x, y, degrees, scale) in enumerate(pieces):
        if left - 260 * scale < x < left + c.width + 260 * scale:
            with c.at(x - left, y, scale, degrees):
                what(c, random.Random(f"{index} {x}"), color)


def _drift(c, theme, rng, left):
    with c.at(-left, 0):
        for _ in range(130):
            glow(c, rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(1.5, 4.5), theme.motes,
                 rng.uniform(0.2, 0.7))
        for i in range(9):
            x, y, _ = _on_reef((i + rng.random()) / 9, 0.9)
            for _ in range(7):
                bubble(c, rng.gauss(x, 14), rng.gauss(y, 30), rng.uniform(2, 9), 0.75)


def paint_map(c, number, left=0):
    theme, seed = THEMES[number], 100 * number + 1
    bright, middle, deep = theme.water
    rng, w = random.Random(seed), ground.Window(c.width, c.height, left)
    ground.basin(c, w, seed, bright, middle, deep)
    theme.floor(c, w, seed, alpha(lighter(bright, 0.55), 0.6), alpha(deep, 0.85))
    with c.layer(opacity=0.85, tint=alpha(mix(middle, deep, 0.2), 0.62)) as haze:
        _draw_pieces(haze, _litter(theme, rng), left)
    patches = ground.ease(0.6 + w.noise(300, seed + 40))
    ground.shine(c, lighter(bright, 0.6), 0.17 * theme.sun * patches * ground.caustics(w, seed, 84))
    # The reef lies deeper than the fish: a little out of focus and in the water's colour, so that they show over it.
    with c.layer(blur=0.35, tint=alpha(middle, 0.12), shadow=(alpha(darker(deep, 0.5), 0.8), 13, 9)) as reef:
        _draw_pieces(reef, _reef(theme, rng), left)
    ground.dim(c, "#5878e0", 0.5 * min(theme.sun, 1) * ground.ease((w.from_middle - 0.6) / 0.7))
    ground.sunbeams(c, w, seed, lighter(bright, 0.6), 0.2 * theme.sun)
    _drift(c, theme, rng, left)


def connecting_strip(c, before, after):
    """The two overhangs, and a wall of foam where they meet."""
    for x, number, left in ((0, before, WIDTH), (OVERHANG, after, -OVERHANG)):
        half = Canvas(OVERHANG, HEIGHT)
        paint_map(half, number, left)
        c.place(half, x)
    w, rng = ground.Window(c.width, c.height), random.Random(after)
    off_crest = np.abs(w.x - OVERHANG + 12 * np.sin(w.y / 46) + 16 * w.noise(34, after, 3))
    ground.wash(c, "#38c0f0", 1 - ground.ease((off_crest - 30) / 62))
    lace = ground.caustics(w, after, 30)
    ground.wash(c, "#f4feff", (1.9 * lace + 1.1 - off_crest / 30) * (1 - ground.ease((off_crest - 40) / 50)))
    for _ in range(260):
        bubble(c, OVERHANG + rng.triangular(-100, 100), rng.uniform(0, HEIGHT), 2 + 10 * rng.random() ** 3)


for index in range(len(THEMES)):
    previous = (index - 1) % len(THEMES)
    picture(f"map/Y_B{index + 1:02}.png", WIDTH, HEIGHT, index)(paint_map)
    picture(f"map/connect_{previous + 1}_{index + 1}.png", 2 * OVERHANG, HEIGHT, previous, index)(connecting_strip)
