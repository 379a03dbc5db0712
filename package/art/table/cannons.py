"""The cannons, which point up and turn about their middle, and all that belongs to them."""

import math
import random

import numpy as np

from art.table.brush import around, ball, dot, fill, glow, placed, stroke, twinkle
from art.table.curves import TAU, polar, ribbon
from art.table.frames import frame, sprite
from art.ui.panels import gold_frame
from art.ui.style import GOLD_INK, gild, shaded
from paint import (alpha, arc, circle, darker, ellipse, horizontal, lighter, path, picture, polygon, radial, rect,
                   spherical, union, vertical)

CANNON_SIZE = (100, 140)
BASE_SIZE = (150, 80)

BRASS = ("#9c5408", "#ffd850", "#fff8c8", "#f8b820", "#c87410", "#7c3c04")
STEEL = ("#40547c", "#b4c8e4", "#ffffff", "#a0b4d4", "#687ca4", "#34446c")


def _turned(c, shape, metal, ink):
    """A part that came off a lathe, so that light runs along it."""
    c.solid(shape, horizontal(*metal), ink, 1.6, bevel=0)
    c.bevel(shape, 0.9, "#ffffff90", "#00000060")


def _enamel(color):
    return darker(color, 0.55), color, lighter(color, 0.6), color, darker(color, 0.25), darker(color, 0.6)


def _breech(c, metal, ink, color):
    c.solid(circle(0, 2, 27), spherical(*metal[2:]), ink, 1.8, 1.5)
    for i in range(8):
        ball(c, *polar(22, TAU * (i + 0.5) / 8, 0, 2), 1.9, metal[1], alpha(ink, 0.6))
    c.fill(circle(0, 2, 17), ink)
    c.solid(circle(0, 2, 15), radial(0, 9, 22, lighter(color, 0.6), color, darker(color, 0.5)), bevel=0, gloss=0.85)


def cannon(c, metal, ink, color):
    with c.layer(shadow=("#00102aa0", 2.5, 2)) as c:
        fin = path("M14 -26 Q34 -22 45 -36 Q48 -8 36 12 Q28 24 14 24 Z").paired()
        c.solid(fin, vertical(*metal[2:5]), ink, 1.6, 1.5)
        c.solid(path("M24 -16 Q34 -16 40 -23 Q40 -4 30 10 Z").paired(), shaded(color), alpha(ink, 0.7), 0.8, 1)
        _turned(c, path("M-20 0 L-13.5 -54 L13.5 -54 L20 0 Z"), _enamel(color), ink)
        _turned(c, rect(-20, -34, 40, 7, 3), metal, ink)
        _turned(c, path("M-15 -48 Q-14 -55 -19 -60 L19 -60 Q14 -55 15 -48 Z").grown(1), metal, ink)
        c.solid(ellipse(0, -61, 20, 5.5), horizontal(*metal), ink, 1.6, 0)
        c.fill(ellipse(0, -61.5, 14, 3), vertical("#140c18", darker(color, 0.6)))
        _breech(c, metal, ink, color)


def own_cannon(c):
    cannon(c, BRASS, GOLD_INK, "#f03838")


def other_cannon(c):
    cannon(c, STEEL, "#1c284c", "#2090f8")


def light_cannon(c):
    with c.layer(shadow=("#00102aa0", 2.5, 2)) as body:
        prongs = path("M14 22 Q46 16 44 -18 Q42 -48 20 -66 Q30 -40 24 -20 L10 -12 Z").paired()
        body.solid(prongs, vertical(*BRASS[2:5]), GOLD_INK, 1.6, 1.5)
        body.fill(path("M33 4 Q42 -18 30 -46", 3).paired(), "#30e8ff")
        _turned(body, path("M-15 0 L-10 -52 L0 -64 L10 -52 L15 0 Z"), _enamel("#40e0ff"), "#10286c")
        for y, half in ((-32, 17), (-43, 15)):
            _turned(body, rect(-half, y, 2 * half, 5, 2.5), BRASS, GOLD_INK)
        _breech(body, BRASS, GOLD_INK, "#a050ff")
    twinkle(c, 0, -56, 14, "#80f4ff")


def cannon_base(c):
    """A dome that stands on the edge of the screen."""
    with c.at(0, BASE_SIZE[1] / 2):
        c.shadow(circle(0, 0, 69), blur=2.5, dy=-1)
        gild(c, circle(0, 0, 67), 2, 2)
        deck = circle(0, 0, 57)
        c.solid(deck, radial(0, -30, 64, "#2c78d8", "#0c2c74"), GOLD_INK, 1.2, 0)
        for i in range(1, 12):
            stroke(c, [polar(34, -math.pi * i / 12), polar(56, -math.pi * i / 12)], "#80c8ff38", 1.5)
            ball(c, *polar(62.5, -math.pi * i / 12), 2, "#fff0a0", "#9c5408")
        c.inner_shadow(deck)


def charge_ring(c):
    """The right half of a ring. The game turns it so that it arches over the base."""
    band = circle(-c.width / 2, 0, 71, 8)
    c.glow(band, "#30d8ff", 2.5)
    c.solid(band, vertical("#40ffd0", "#40d8ff", "#c080ff"), "#ffffff", 1, 1)


def charged_glow(c):
    dot(c, 0, 0, 74, radial(0, 0, 74, "#40d8ff00", (0.45, "#40d8ff00"), (0.72, "#40d8ff80"), "#4080ff00"))
    for i in around(c, 6):
        swirl = [polar(42 + 24 * t, 1.3 * t) for t in np.linspace(0, 1, 16)]
        fill(c, ribbon(swirl, lambda t: 3 * math.sin(math.pi * t)), "#e0fcffe0")
        twinkle(c, 60, 0, 7 + i % 2 * 4, "#80f0ff")


def light_point(c, radius):
    twinkle(c, 0, 0, radius, "#80f0ff")


def level_badge(c):
    """The hub of a cannon, which shows its level."""
    c.inner_shadow(gold_frame(c, circle(0, 0, 18), 3, vertical("#062257", "#0f438f")))


# The layouts name these as files. They are frames of the sheet too, so that a cannon takes one draw call.
PANEL_PICTURES = {
    "games/ui/cannonSelf.png": (CANNON_SIZE, own_cannon),
    "games/ui/cannonOther.png": (CANNON_SIZE, other_cannon),
    "games/ui/cannonBase.png": (BASE_SIZE, cannon_base),
    "games/ui/levelBadge.png": ((40, 40), level_badge),
}


def cannon_frames():
    for name, (size, draw) in PANEL_PICTURES.items():
        yield name, frame(*size, draw)
    yield "cannonSelf.png", frame(*CANNON_SIZE, own_cannon)
    yield "cannonOther.png", frame(*CANNON_SIZE, other_cannon)
    yield "dapaojiguang.png", frame(*CANNON_SIZE, light_cannon)
    yield "jiguangpaotx.png", frame(150, 150, charged_glow)
    yield "lightPowerProgress.png", frame(BASE_SIZE[1], 2 * BASE_SIZE[1], charge_ring)
    for number, radius in enumerate((9, 15, 12), 1):
        yield f"lightPoint{number}.png", frame(32, 32, light_point, radius)


for _name, (_size, _draw) in PANEL_PICTURES.items():
    sprite(_name, *_size)(_draw)


@picture("games/ui/light.png", 180, 1400)
def beam(c):
    rng, middle = random.Random(1), c.width / 2
    for half, color, blur in ((68, "#6048ffa0", 9), (52, "#20b8ffe0", 7), (34, "#90f8ff", 5), (19, "#ffffff", 4)):
        c.fill(path(f"M0 1385 C{half} 1330 {half} 1280 {half} 1150 L{half} 30 L{-half} 30 L{-half} 1150 "
                    f"C{-half} 1280 {-half} 1330 0 1385 Z").moved(middle, 0), color, blur)
    for turn in (0, 2.1, 4.2):
        coil = [(middle + min(62, (1370 - y) * 0.45) * math.sin(y / 58 + turn) + rng.uniform(-5, 5), y)
                for y in range(40, 1370, 12)]
        stroke(c, coil, "#80e8ff70", 7)
        stroke(c, coil, "#ffffffe0", 2)
    for _ in range(46):
        twinkle(c, middle + rng.uniform(-72, 72), rng.uniform(40, 1260), rng.uniform(5, 14), "#a0f0ff")
    glow(c, middle, 1325, 72, "#e0ffff")


@sprite("games/fish/tools/juneisuod.png", 112, 112)
def lock_mark(c):
    sight = union(arc(0, 0, 38, 14 + 90 * i, 76 + 90 * i, 6) for i in range(4)) + circle(0, 0, 4.5)
    sight += union(polygon([(24, 0), (49, -7), (49, 7)]).rotated(90 * i) for i in range(4))
    c.glow(sight, "#ff2020a0", 2.5)
    c.solid(sight, shaded("#ff3030"), "#ffffff", 1.8, 0)


@sprite("games/fish/tools/lockBulletCannonEffect.png", 132, 132)
def lock_ring(c):
    ring = union(arc(0, 0, 54, 16 + 120 * i, 104 + 120 * i, 4) for i in range(3))
    ring += union(polygon([(44, 0), (59, -8), (59, 8)]).rotated(120 * i) for i in range(3))
    c.glow(ring, "#ff8020", 2.5)
    c.fill(ring, "#fff0a0")


@sprite("games/fish/tools/dibanshanguang.png", 200, 150)
def lock_floor_light(c):
    with c.at(0, 72):
        for i in range(-4, 5):
            with placed(c, angle=i * 0.3):
                reach = 144 - abs(i) * 12
                fill(c, [(0, 0), (-12, -reach), (12, -reach)], radial(0, 0, reach, "#fff8c0", "#ffb030c0", "#ff802000"))


@sprite("games/ui/dengdaijiaru.png", 260, 60)
def waiting_sign(c):
    plate = rect(-98, -19, 196, 38, 19)
    c.fill(plate, vertical("#0c3478a0", "#061c4cb8"))
    c.fill(plate.rim(1.6), vertical("#a0e0ffc0", "#4890e080"))
    c.text("Waiting for a player", 0, 0, 18, vertical("#ffffff", "#b0e4ff"))
