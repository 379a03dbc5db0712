"""What grows on the sea bed, seen from above.

Each function takes (canvas, random generator, colour) and draws about 50 points around the origin. What has a
direction grows towards +x.
"""

import math

import numpy as np

from art.table.brush import around, ball, dot, fill, glow, patterned, placed, rounded, stroke, twinkle
from art.table.curves import TAU, between, blob, mirrored, oval, polar, ribbon, spiked, spline, symmetric, walk
from paint import alpha, darker, lighter, linear, radial


def _ink(color):
    return darker(color, 0.62)


def contact_shadow(c, radius, x=0, y=0):
    glow(c, x + radius * 0.06, y + radius * 0.12, radius * 1.45, "#020a24", 0.75)


def boulder(c, rng, color, moss=None):
    contact_shadow(c, 56)
    corners = blob(rng, 0, 0, 52, 43, 0.17, 7)
    with patterned(c, corners, color, _ink(color), 0.9, gloss=0.16):
        for _ in range(9):
            tone = alpha(rng.choice([lighter(color, 0.3), darker(color, 0.3)]), 0.3)
            fill(c, blob(rng, rng.uniform(-45, 45), rng.uniform(-40, 40), 20, 13, 0.4), tone)
        top = blob(rng, -4, -9, 33, 24, 0.22, 6)
        stroke(c, [(x, y + 1.5) for x, y in top], alpha(darker(color, 0.5), 0.3), 2.5, closed=True)
        fill(c, top, linear(0, -34, 0, 16, alpha(lighter(color, 0.4), 0.7), alpha(lighter(color, 0.2), 0.35)))
        for _ in range(12):
            x, y, radius = rng.uniform(-45, 45), rng.uniform(-36, 36), rng.uniform(0.8, 2.6)
            dot(c, x, y + 0.7, radius, alpha(lighter(color), 0.5))
            dot(c, x, y, radius, darker(color, 0.3))
        if moss:
            x, y = polar(30, rng.uniform(0, TAU))
            for _ in range(70):
                tone = alpha(lighter(moss, rng.random() * 0.3), 0.6)
                dot(c, rng.gauss(x, 12), rng.gauss(y, 9), rng.uniform(1.2, 4), tone)


def _twigs(rng, x, y, heading, length, depth, spread, shrink):
    """Yields (spine, forks still to come) for a twig and all that branch from it."""
    bend = rng.uniform(-0.4, 0.4)
    spine = walk(x, y, length * rng.uniform(0.8, 1.2), lambda t: heading + bend * t, 4)
    yield spine, depth
    for side in (-1, 1) if depth else ():
        turn = side * spread * rng.uniform(0.6, 1.3)
        yield from _twigs(rng, *spine[-1], heading + turn, length * shrink, depth - 1, spread, shrink)


def staghorn(c, rng, color):
    contact_shadow(c, 36, 22)
    for heading, tone in ((-0.95, 0.22), (0.95, 0.22), (0, 0)):
        twigs = list(_twigs(rng, 0, 0, heading, 26, 3, 0.46, 0.8))
        for spine, depth in twigs:
            stroke(c, spine, _ink(color), 6.6 + depth * 1.5)
        for width, light, lift in ((1, 0, 0), (0.62, 0.2, 0.5), (0.22, 0.5, 1)):
            for spine, depth in twigs:
                shade = lighter(darker(color, tone + depth * 0.07), light * (1 - depth * 0.2))
                stroke(c, [(x, y - lift) for x, y in spine], shade, (5 + depth * 1.5) * width)
        for spine, depth in twigs:
            if not depth:
                dot(c, *spine[-1], 2.1, lighter(color, 0.7 - tone))


def sea_fan(c, rng, color):
    twigs = [twig for heading in (-0.6, 0, 0.6) for twig in _twigs(rng, 0, 0, heading, 27, 5, 0.32, 0.76)]
    for spine, depth in twigs:
        if depth == 1:
            glow(c, *spine[0], 15, darker(color, 0.2), 0.3)
    for spine, depth in twigs:
        stroke(c, spine, _ink(color), 1.8 + depth * 0.55)
    for spine, depth in twigs:
        stroke(c, spine, lighter(color, 0.45 - depth * 0.09), 1 + depth * 0.5)


def brain_coral(c, rng, color):
    contact_shadow(c, 38)
    with patterned(c, blob(rng, 0, 0, 37, 34, 0.06), darker(color, 0.38), _ink(color), gloss=0.3):
        for radius in range(4, 42, 8):
            folds, turn = int(radius * 0.42) + 2, rng.uniform(0, TAU)
            ridge = [polar(radius + 2.6 * math.sin(folds * a + turn) + 1.2 * math.sin(3 * a), a)
                     for a in np.linspace(0, TAU, 120)]
            stroke(c, ridge, color, 4.8)
            stroke(c, ridge, lighter(color, 0.4), 1.6)


def plate_coral(c, rng, color):
    for i, radius in enumerate((46, 34, 21)):
        x, y, turn = i * rng.uniform(-5, 5), -i * 4, rng.uniform(0, TAU)
        contact_shadow(c, radius * 0.95, x, y)
        rim = [polar(radius * (1 + 0.07 * math.sin(7 * a + turn) + 0.04 * math.sin(12 * a)), a, x, y)
               for a in np.linspace(0, TAU, 84)]
        fill(c, rim, radial(x, y, radius, darker(color, 0.5), darker(color, 0.2), lighter(color, 0.15)), _ink(color),
             1.6)
        for point in rim[::2]:
            stroke(c, [between((x, y), point, 0.35), point], alpha(lighter(color, 0.6), 0.3), 0.8)
        stroke(c, rim, lighter(color, 0.6), 1.8)


def anemone(c, rng, color):
    contact_shadow(c, 40)
    current = rng.uniform(0, TAU)
    for reach, count, tone in ((36, 20, 0.3), (27, 15, 0.12), (16, 10, 0)):
        for i in range(count):
            angle = TAU * (i + rng.random() * 0.6) / count
            lean = 1.1 * math.sin(current - angle) + rng.uniform(-0.4, 0.4)
            spine = walk(*polar(6, angle), reach * rng.uniform(0.85, 1.15), lambda t: angle + lean * t, 6)
            stroke(c, spine, _ink(color), 6)
            stroke(c, spine, radial(0, 0, reach + 8, darker(color, 0.45), darker(color, tone), lighter(color, 0.35)),
                   4.6)
            dot(c, *spine[-1], 2.3, lighter(color, 0.8 - tone))
    ball(c, 0, 0, 6, lighter(color, 0.3))


def sponges(c, rng, color):
    contact_shadow(c, 34, 16)
    for angle, length in ((-1.1, 30), (1.15, 28), (-0.4, 46), (0.42, 40), (0, 20)):
        with placed(c, angle=angle + rng.uniform(-0.12, 0.12)):
            rounded(c, symmetric([(length + 7, 0), (length, 10.5), (length * 0.5, 9), (0, 5), (-4, 0)]),
                    linear(0, 0, length, 0, darker(color, 0.4), color), _ink(color), gloss=0.25)
            fill(c, oval(length, 0, 7.5, 9.5), lighter(color, 0.45))
            fill(c, oval(length, 0, 5, 7), linear(length - 5, 0, length + 6, 0, darker(color, 0.85),
                                                  darker(color, 0.35)))


def _blades(c, rng, color, count, length, width, spread, wave):
    for i in range(count):
        angle, turn, reach = rng.uniform(-spread, spread), rng.uniform(0, TAU), length * rng.uniform(0.6, 1.1)
        spine = walk(0, 0, reach, lambda t: angle + wave * math.sin(turn + t * 6.5), 36)
        tone = darker(color, 0.35 * (1 - i / count))
        outline = ribbon(spine, lambda t: width * math.sin(math.pi * t ** 0.8) ** 0.7 * (1 + 0.13 * math.sin(t * 42)))
        fill(c, outline, radial(0, 0, reach, darker(tone, 0.4), tone, lighter(tone, 0.3)), _ink(color), 0.6)
        stroke(c, spine[:-3], alpha(lighter(tone, 0.55), 0.6), width * 0.16)


def kelp(c, rng, color):
    _blades(c, rng, color, 6, 170, 9, 0.55, 0.42)


def sea_grass(c, rng, color):
    contact_shadow(c, 18, 8)
    _blades(c, rng, color, 14, 72, 2.8, 1.0, 0.3)


def starfish(c, rng, color):
    contact_shadow(c, 17)
    points = [(x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5)) for x, y in spiked(0, 0, 24, 8.5, 5)]
    with patterned(c, spline(points), color, _ink(color), gloss=0.35):
        for tip in points[::2]:
            for share in (0.25, 0.45, 0.63, 0.8):
                dot(c, *between((0, 0), tip, share), 2.2 - share * 1.3, lighter(color, 0.75))


def urchin(c, rng, color):
    contact_shadow(c, 20)
    for reach, tone in ((30, darker(color, 0.35)), (22, color), (13, lighter(color, 0.35))):
        for _ in around(c, 22, rng.random()):
            fill(c, [(0, -2.6), (reach * rng.uniform(0.75, 1.1), 0), (0, 2.6)], tone)
    ball(c, 0, 0, 5, darker(color, 0.3))


def scallop(c, rng, color):
    contact_shadow(c, 17)
    fill(c, [(-14, -7), (-14, 7), (-6, 5), (-6, -5)], darker(color, 0.15), _ink(color), 0.8)
    rim = [polar(29 + i % 2 * 1.8, (i - 7) * 0.115, -13) for i in range(15)]
    with patterned(c, spline([(-13, 0), (-13, 0), *rim], steps=3), radial(-13, 0, 30, color, lighter(color, 0.7)),
                   _ink(color), 0.8, depth=0.7):
        for point in rim[::2]:
            stroke(c, [(-13, 0), point], alpha(darker(color, 0.35), 0.6), 0.9)


def pebbles(c, rng, color):
    for _ in range(6):
        x, y, radius = rng.gauss(0, 20), rng.gauss(0, 15), rng.uniform(3, 8)
        contact_shadow(c, radius, x, y)
        with placed(c, x, y, rng.uniform(-0.6, 0.6), 1.15, 0.85):
            ball(c, 0, 0, radius, darker(color, rng.random() * 0.3))


def polyps(c, rng, color):
    """A cushion of soft coral."""
    contact_shadow(c, 28)
    for i in range(46, 0, -1):
        ball(c, *polar(4.1 * math.sqrt(i), i * 2.4), rng.uniform(4, 5.6), darker(color, i / 150), darker(color, 0.5))


def lamp_weed(c, rng, color):
    """Stalks of the deep with a light at each end."""
    for _ in range(9):
        angle, bend = rng.uniform(-1, 1), rng.uniform(-1, 1)
        spine = walk(0, 0, rng.uniform(30, 84), lambda t: angle + bend * t, 10)
        stroke(c, spine, radial(0, 0, 70, darker(color, 0.75), darker(color, 0.2)), 2)
        glow(c, *spine[-1], 20, color, 0.5)
        ball(c, *spine[-1], rng.uniform(3, 5.5), lighter(color, 0.45))


def crystals(c, rng, color):
    glow(c, 22, 0, 80, color, 0.4)
    for angle, length in ((-1.3, 36), (1.25, 40), (-0.62, 60), (0.6, 54), (0, 80), (-0.3, 30)):
        with placed(c, angle=angle + rng.uniform(-0.15, 0.15)):
            tip, half = length * rng.uniform(0.85, 1.15), 5 + length * 0.09
            neck = tip - half * 1.5
            fill(c, mirrored([(tip, 0), (neck, half), (0, half * 0.55)]), darker(color, 0.35), _ink(color), 0.8)
            for a, b, tone in ((-1, -0.35, 0.5), (-0.35, 0.4, 0.15)):
                fill(c, [(0, a * half * 0.55), (neck, a * half), (neck, b * half), (0, b * half * 0.55)],
                     linear(0, 0, neck, 0, darker(color, 0.45), lighter(color, tone)))
                fill(c, [(neck, a * half), (tip, 0), (neck, b * half)], lighter(color, tone + 0.35))
    twinkle(c, 48, -6, 9, color)
