"""The sea behind the lobby's screens: light, distance and sand, on a canvas of the design size."""

import math
import random

import cairo
import numpy as np

from art.lobby import reef
from paint import alpha, circle, ellipse, line, linear, path, pixels, polygon, radial, rect, smooth, union, vertical

WIDTH, HEIGHT = 1280, 720


def light_net(c, top, bottom, horizon, paint):
    """The web of light that waves throw on a level surface, which recedes towards `horizon`."""
    rows, columns = np.mgrid[top:bottom, 0:WIDTH].astype(np.float32)
    distance = np.abs(rows - horizon) + 1
    u, v = (columns - WIDTH / 2) / distance * 2.2, 2600 / distance
    u, v = u + 0.2 * np.sin(v * 3.1 + u), v + 0.2 * np.sin(u * 3.7 + v)
    jitter = np.random.default_rng(3).random((2, 32, 32), np.float32)
    nearest = second = np.full_like(u, 9)
    for du, dv in [(du, dv) for du in (-1, 0, 1) for dv in (-1, 0, 1)]:
        cell_u, cell_v = np.floor(u).astype(int) + du, np.floor(v).astype(int) + dv
        seed_u, seed_v = jitter[:, cell_u % 32, cell_v % 32]
        gap = np.hypot(cell_u + seed_u - u, cell_v + seed_v - v)
        nearest, second = np.minimum(nearest, gap), np.minimum(second, np.maximum(nearest, gap))
    c.ctx.set_source(paint)
    c.ctx.mask_surface(pixels.to_mask(np.exp((nearest - second) * 8) * (0.35 + nearest)), 0, top)


def rays(c, x, y, length, strength=0.3):
    """Sunbeams that fan downwards from a point above the water."""
    chance = random.Random(7)
    for angle in range(-52, 53, 8):
        half = length * chance.uniform(0.012, 0.05)
        beam = polygon([(x, y), (x - half, y + length), (x + half, y + length)]).rotated(
            angle + chance.uniform(-3, 3), (x, y)
        )
        c.fill(
            beam,
            radial(
                x,
                y,
                length * chance.uniform(0.8, 1),
                alpha("#f0fff4", strength * 1.6),
                (0.5, alpha("#d8fff8", strength * 0.6)),
                "#d8fff800",
            ),
            length / 220,
        )


def ridge(c, y, height, color, blur):
    """Distant reef, high at the sides and open in the middle."""
    chance, parts = random.Random(y), [rect(0, y, WIDTH, HEIGHT - y)]
    for x in range(-20, WIDTH + 60, 55):
        tall = height * (0.12 + (2 * x / WIDTH - 1) ** 2) * chance.uniform(0.55, 1.1)
        parts.append(reef.boulder(x, y, chance.uniform(110, 190), tall))
        for _ in range(chance.choice([0, 2, 4])):
            root, length = x + chance.uniform(-18, 18), chance.uniform(25, 75)
            parts.append(
                smooth([(root + chance.uniform(-6, 6), y - tall * 0.8 - length * step / 3) for step in range(4)], 5)
            )
    c.fill(union(parts), color, blur)


def shoal(c, x, y, count, color, size=1):
    """Silhouettes of small fish, far away."""
    chance = random.Random(x)
    fish = path("M12 0 Q2 -8 -8 -1 L-14 -5 Q-12 0 -14 5 L-8 1 Q2 7 12 0 Z")
    for _ in range(count):
        along = chance.gauss(0, 60)
        with c.at(x + along * size, y + (chance.gauss(0, 17) - along * 0.2) * size, chance.uniform(0.5, 1) * size, -10):
            c.fill(fish, color)


def wreck(c, x, y, scale, color):
    """The silhouette of a sunken ship."""
    hull = path(
        "M-190 -105 L-110 -100 L-104 -66 Q10 -48 110 -72 L116 -92 L180 -104 Q170 -20 110 20 L-150 20 Q-186 -30 -190 -105 Z"
    )
    hull -= union(circle(across, -32, 8) for across in range(-120, 121, 48))
    spars = [
        [(-40, -50), (-40, -290)],
        [(70, -50), (70, -220)],
        [(-105, -240), (25, -250)],
        [(20, -190), (120, -182)],
        [(170, -98), (255, -140)],
    ]
    sails = path(
        "M-100 -238 L20 -247 Q34 -190 18 -140 L0 -165 L-18 -130 L-40 -160 L-70 -128 L-92 -150 Q-84 -200 -100 -238 Z"
    )
    ropes = path("M-185 -104 Q-110 -180 -40 -285 Q20 -225 70 -218 Q150 -150 250 -138", 2)
    with c.at(x, y, scale, -11):
        c.fill(sails, alpha(color, 0.55), 1.5)
        c.fill(hull + ropes + union(line(spar, 8) for spar in spars), color, 1.5)


def sand(c, y):
    chance = random.Random(y)
    for drop, far, near in [(0, "#49b7cf", "#8fd6cc"), (38, "#9be0d0", "#e6dfa8"), (92, "#f3e8b0", "#e0b872")]:
        crest = [(x, y + drop + 12 * math.sin(x / 150 + drop)) for x in range(-80, WIDTH + 161, 80)]
        dune = smooth([*crest, (WIDTH + 200, HEIGHT + 60), (-200, HEIGHT + 60)])
        c.fill(dune.moved(0, -3), "#0a5a9030", 5)
        c.fill(dune, linear(0, y + drop, 0, y + drop + 110, far, near), 1.5)
    light_net(c, y + 10, HEIGHT, y - 110, linear(0, y + 10, 0, HEIGHT, "#ffffff00", (0.4, "#ffffffa0"), "#fffbe0a0"))
    for _ in range(70):
        depth = chance.random()
        pebble = ellipse(
            chance.uniform(0, WIDTH),
            y + 40 + depth * (HEIGHT - y - 40),
            2 + depth * chance.uniform(1, 6),
            1 + depth * 2.5,
        )
        c.fill(pebble.moved(1, 1.5), "#5a5a5040")
        c.fill(pebble, vertical("#fff6d8", "#b79a78"))


def bubbles(c, x, y, height):
    chance = random.Random(x)
    for step in range(9):
        reef.bubble(
            c, x + chance.uniform(-8, 8) * (1 + step / 3), y - height * step / 8, chance.uniform(2, 4 + step * 1.3)
        )


def motes(c, top):
    chance = random.Random(top)
    for _ in range(120):
        x, y, radius = chance.uniform(0, WIDTH), chance.uniform(top, HEIGHT), chance.uniform(1.5, 5)
        c.fill(circle(x, y, radius), radial(x, y, radius, alpha("#e6ffff", chance.uniform(0.2, 0.6)), "#e6ffff00"))


def vignette(c, color, strength):
    shade = radial(0, 0, 1, (0.5, alpha(color, 0)), (1, alpha(color, strength)))
    shade.set_matrix(cairo.Matrix(xx=1 / 860, yy=1 / 600, x0=-640 / 860, y0=-260 / 600))
    c.fill(c.all, shade)


def seabed(c, haze=None):
    """Sand, with a bank of corals at each side."""
    sand(c, 565)
    with c.layer(blur=1.3, tint="#1490d0a0") as far:
        for x, bank, flip in [(170, reef.grove, False), (1110, reef.garden, True)]:
            with far.at(x, 600, 0.55, flip=flip):
                bank(far)
    with c.layer(tint=haze) as near:
        with near.at(0, 690):
            reef.garden(near)
        with near.at(WIDTH, 690, flip=True):
            reef.grove(near)
        reef.starfish(near, 470, 668, 52)
        reef.starfish(near, 765, 650, 30, "#ff5d9e")


def open_sea(c):
    """The view from well below the surface."""
    c.fill(c.all, vertical("#2fd0f0", (0.3, "#129be0"), (0.7, "#0b68c4"), "#0a4aa6"))
    light_net(c, 0, 190, 300, linear(0, 0, 0, 190, "#ffffffb0", "#ffffff00"))
    c.fill(c.all, radial(600, -60, 560, "#f4fff0d0", (0.4, "#9ff6ff60"), "#9ff6ff00"))
    ridge(c, 540, 330, "#0f7ccb", 3)
    wreck(c, 700, 545, 1.05, "#0b69bd")
    ridge(c, 580, 210, "#0a5cb0", 1.5)
    shoal(c, 330, 230, 26, "#0a62b890")
    shoal(c, 1010, 170, 16, "#0a62b870", 0.8)
    rays(c, 600, -260, 1000)
    motes(c, 0)
