"""What is on the sea bed and is not alive: wrecks, ruins, treasure, ice and fire. Drawn as in `life`."""

import math

import numpy as np

from art.table.brush import (around, ball, both_sides, dot, fill, glow, hoop, inside, patterned, placed, rounded,
                             stroke, tube, twinkle)
from art.table.curves import TAU, blob, evenly, polar, ribbon, spline, symmetric, walk
from art.table.maps.life import contact_shadow
from art.ui import treasure
from paint import alpha, arc, circle, darker, lighter, linear, polygon, radial, rect, star, vertical


def _timber(c, start, end, width, color):
    for share, tone in ((1.2, darker(color, 0.65)), (1, darker(color, 0.2)), (0.6, color), (0.2, lighter(color, 0.25))):
        lift = (1 - min(share, 1)) * width * 0.25
        stroke(c, [(start[0], start[1] - lift), (end[0], end[1] - lift)], tone, width * share)


def wreck(c, rng, color):
    """The fore half of a ship, some 560 points long."""
    hull = symmetric([(290, 0), (290, 0), (224, 56), (100, 94), (-80, 102), (-250, 84), (-270, 0)])
    c.fill(polygon(hull).moved(8, 18).grown(10), "#020a24b0", blur=14)
    _timber(c, (250, 0), (372, 0), 10, color)
    rounded(c, hull, darker(color, 0.1), darker(color, 0.7), 2, gloss=0.1)
    deck = [(x * 0.92, y * 0.84) for x, y in hull]
    with inside(c, deck):
        for y in range(-96, 96, 14):
            x = -280 - rng.uniform(0, 80)
            while x < 290:
                length, tone = rng.uniform(60, 130), darker(lighter(color, 0.18), rng.random() * 0.28)
                missing = math.dist((x + length / 2, y * 1.6), (-20, -60)) < 62
                plank = [(x, y), (x + length, y), (x + length, y + 14), (x, y + 14)]
                fill(c, plank, "#0a1028" if missing else linear(0, y, 0, y + 14, tone, darker(tone, 0.14)),
                     darker(color, 0.65), 0.8)
                dot(c, x + 5, y + 7, 1.2, darker(color, 0.6))
                x += length
    c.inner_shadow(polygon(deck), "#020a24d0", 6, 4)
    stroke(c, [(x * 0.96, y * 0.92) for x, y in hull], lighter(color, 0.25), 5, closed=True)
    c.solid(rect(130, -28, 62, 56, 3), "#0a1028", darker(color, 0.15), 6, bevel=0)
    for i in range(1, 5):
        _timber(c, (130 + i * 12.4, -28), (130 + i * 12.4, 28), 3.5, color)
        _timber(c, (130, -28 + i * 11.2), (192, -28 + i * 11.2), 3.5, color)
    for _ in both_sides(c):
        for x in (-150, -50, 60):
            c.solid(rect(x - 14, 52, 28, 26, 3), darker(color, 0.3), darker(color, 0.7), 1.5)
            tube(c, [(x, 56), (x, 112)], 9, 6.5, "#58687c", ink="#101828")
    sail = spline([(-44, -112), (-44, -112), (30, -122), (118, -160), (118, -160), (110, -110), (126, -74), (84, -84),
                   (66, -44), (40, -72), (-4, -52), (-14, -84)])
    with patterned(c, sail, "#e8dcb8", "#4a4030", 1, depth=0.5, gloss=0.1):
        for x in range(-30, 130, 22):
            stroke(c, [(x - 14, -170), (x + 10, -40)], "#80704860", 1.5)
    _timber(c, (60, 0), (26, -176), 15, color)
    _timber(c, (-50, -110), (124, -162), 8, color)
    ball(c, 60, 0, 15, color, darker(color, 0.7))


def anchor(c, rng, color):
    for i, (x, y) in enumerate(evenly(walk(0, -60, 150, lambda t: -1.2 + 2.2 * t - math.sin(t * 7) * 0.5), 15)):
        c.solid(circle(x, y, 6 - i % 2 * 1.5, 3.2), color, darker(color, 0.65), 0.8, 1)
    fluke = polygon([(36, 30), (52, 4), (54, 34)]).paired()
    iron = rect(-5, -42, 10, 94, 4) + rect(-26, -34, 52, 9, 4) + circle(0, -50, 9, 5) + arc(0, 6, 48, 25, 155,
                                                                                            10) + fluke
    c.shadow(iron, blur=3, dy=5)
    c.solid(iron, vertical(lighter(color, 0.2), darker(color, 0.2)), darker(color, 0.65), 1.2)


def barrel(c, rng, color):
    contact_shadow(c, 30)
    outline = symmetric([(28, 0), (28, 15), (28, 15), (0, 22), (-28, 15), (-28, 15), (-28, 0)])
    with patterned(c, outline, color, darker(color, 0.65), gloss=0.2):
        for y in range(-18, 19, 7):
            stroke(c, spline([(-28, y * 0.7), (0, y), (28, y * 0.7)], closed=False), darker(color, 0.5), 0.9)
        for x in (-20, -9, 9, 20):
            stroke(c, [(x, -24), (x, 24)], "#4a5870", 3.6)


def mosaic(c, rng, color):
    """A round temple floor, with some of its stones gone."""
    rings = ((70, 104, 16, 0), (108, 122, 48, 1), (126, 184, 22, 0), (188, 204, 72, 1), (208, 262, 34, 0),
             (266, 312, 44, 0))
    for inner, outer, count, gilt in rings:
        for _ in around(c, count, rng.random()):
            if rng.random() < (outer / 400) ** 4:
                continue
            angles = np.linspace(2 / outer, TAU / count - 2 / outer, 5)
            stone = [polar(inner, a) for a in angles] + [polar(outer, a) for a in angles[::-1]]
            fill(c, stone, darker("#f0d070" if gilt else color, rng.random() * 0.18), darker(color, 0.55), 1.4)
            stroke(c, stone[4:], lighter(color, 0.45), 1.4)
            if outer == 184:
                stroke(c, walk(*polar(138, 0.05), 104, lambda t: 0.1 + 9 * t ** 1.7), darker(color, 0.4), 2.6)
    c.solid(circle(0, 0, 65), color, darker(color, 0.55), 1.5)
    c.solid(star(0, 0, 58, 26, 12), "#f0d070", darker(color, 0.5), 1.2)
    c.solid(circle(0, 0, 18), color, darker(color, 0.5), 1.2)


def column(c, rng, color):
    """Fallen, and broken in two."""
    for x, length, angle in ((-46, 74, 0), (36, 44, rng.uniform(0.15, 0.5))):
        with placed(c, x, 0, angle):
            drum = rect(0, -17, length, 34, 2)
            c.shadow(drum.grown(3), "#020a24b0", 4, 5)
            c.solid(drum, vertical(color, (0.25, lighter(color, 0.5)), darker(color, 0.45)), darker(color, 0.65), 1, 1)
            for y in (-13, -7, 0, 7, 13):
                stroke(c, [(3, y), (length - 3, y)], alpha(darker(color, 0.5), 0.5), 1.8)
    for x, half in ((-54, 21), (-64, 26)):
        c.solid(rect(x, -half, 11, 2 * half, 3), vertical(lighter(color, 0.4), darker(color, 0.3)),
                darker(color, 0.65), 1)


def pedestal(c, rng, color):
    contact_shadow(c, 50)
    c.solid(rect(-38, -38, 76, 76, 4), darker(color, 0.15), darker(color, 0.65), 1.2, 2.5)
    contact_shadow(c, 30)
    c.solid(circle(0, 0, 32), color, darker(color, 0.55), 1, 2.5)
    c.solid(star(0, 0, 25, 21, 16).grown(1), lighter(color, 0.3), darker(color, 0.45), 1, 1.5)
    stroke(c, walk(-20, -6, 44, lambda t: rng.uniform(-0.5, 1.2), 6), darker(color, 0.5), 1.2)


def amphora(c, rng, color):
    contact_shadow(c, 24)
    for _ in both_sides(c):
        tube(c, spline([(24, 5), (24, 14), (10, 14)], closed=False), 2, 2, color, ink=darker(color, 0.65), width=0.8)
    outline = symmetric([(32, 0), (32, 9), (26, 6), (18, 7), (6, 17), (-12, 14), (-28, 4), (-33, 0)])
    with patterned(c, outline, color, darker(color, 0.65), gloss=0.4):
        stroke(c, [(-1, -20), (-1, 20)], darker(color, 0.6), 9)
        stroke(c, [(-1 + 2.5 * (-1) ** i, -18 + i * 3.6) for i in range(11)], lighter(color, 0.6), 1.3)


def ice(c, rng, color):
    """A faceted block."""
    contact_shadow(c, 52)
    foot = [polar(rng.uniform(44, 60), TAU * (i + rng.uniform(-0.3, 0.3)) / 7) for i in range(7)]
    top = [(x * rng.uniform(0.55, 0.75), y * rng.uniform(0.55, 0.75) - 5) for x, y in foot]
    fill(c, foot, color, darker(color, 0.5), 0.8)
    for i in range(7):
        lit = -(foot[i][1] + foot[i - 1][1]) / 110 + rng.uniform(-0.15, 0.15)
        tone = lighter(color, lit * 0.5) if lit > 0 else darker(color, -lit * 0.35)
        face = [foot[i - 1], foot[i], top[i], top[i - 1]]
        fill(c, face, radial(0, 0, 60, lighter(tone, 0.6), tone, darker(tone, 0.2)), "#ffffff50", 0.4)
    fill(c, top, linear(0, -40, 0, 30, "#ffffff", lighter(color, 0.55)), "#ffffffc0", 0.7)
    stroke(c, walk(*top[0], 40, lambda t: math.pi + rng.uniform(-0.8, 0.8), 5), alpha(color, 0.8), 0.9)


def vent(c, rng, color):
    """A small volcano."""
    contact_shadow(c, 50)
    with patterned(c, blob(rng, 0, 0, 46, 44, 0.12, 11), "#4a3848", "#140a18", gloss=0.1):
        for _ in around(c, 26):
            ridge = walk(13, 0, 40, lambda t: rng.uniform(-0.35, 0.35), 6)
            fill(c, ribbon(ridge, lambda t: 0.5 + 2.4 * t), rng.choice(["#180c2090", "#2c1c3480", "#80647870"]))
        for _ in range(6):
            heading = rng.uniform(0, TAU)
            flow = walk(*polar(12, heading), rng.uniform(22, 42), lambda t: heading + rng.uniform(-0.9, 0.9), 6)
            flow = spline(flow, closed=False, steps=3)
            stroke(c, flow, alpha(color, 0.25), 6)
            fill(c, ribbon(flow, lambda t: 2 - 1.5 * t), radial(0, 0, 60, "#ffffff", "#ffd040", color, "#c01808"))
    glow(c, 0, 0, 44, color, 0.55)
    fill(c, blob(rng, 0, 0, 15, 14, 0.16, 11), radial(0, 0, 16, "#fffbd0", "#ffd040", color), "#481418", 2)
    for _ in range(5):
        fill(c, blob(rng, *polar(rng.uniform(5, 11), rng.uniform(0, TAU)), 2.4, 1.6), "#b8300ca0")


def gold(c, rng, color):
    glow(c, 0, 0, 70, "#ffc838", 0.35)
    for x, y in sorted(((rng.gauss(0, 22), rng.gauss(0, 15)) for _ in range(34)), key=lambda p: -math.hypot(*p)):
        with placed(c, x, y, rng.uniform(0, 3), 1, rng.uniform(0.65, 1)):
            dot(c, 0, 1, 7.6, "#6b3403")
            dot(c, 0, 0, 6.6, linear(-6, -6, 6, 6, "#fff6b0", "#ffc828", "#d88408"))
            hoop(c, 0, 0, 4.2, "#b86c08a0", 0.9)
    treasure.gem(c, rng.uniform(-24, 24), rng.uniform(-16, 16), 14, color)
    twinkle(c, rng.uniform(-24, 24), rng.uniform(-16, 16), 9)


def chest(c, rng, color):
    contact_shadow(c, 50, 0, 12)
    treasure.chest(c, color)
