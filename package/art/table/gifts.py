"""What players throw at each other: a slipper, a missile that jams the cannon, a rose and a friend request."""

import math
import random

from art.table.brush import around, ball, fill, glow, stroke, twinkle
from art.table.bursts import fireball, flung, shock_wave
from art.table.curves import TAU, evenly, ribbon, spline, symmetric, walk
from art.table.frames import animation, ramp, slowing, sprite
from art.ui.style import GOLD_INK, INK, PAPER, SILVER, candy, gild, shaded
from paint import alpha, circle, darker, horizontal, lighter, path, polygon, radial, rect, vertical

HEART = path("M0 9 C-16 -2 -8 -14 0 -5 C8 -14 16 -2 0 9 Z")


@sprite("tools/items/slipper/tuoxie.png", 110, 110)
def slipper(c):
    with c.at(rotate=28):
        sole = path("M0 -48 C28 -48 26 -14 18 6 C14 20 22 46 0 47 C-22 46 -14 22 -19 4 C-26 -18 -24 -48 0 -48 Z")
        c.solid(sole.moved(2, 4), "#ffffff", INK)
        candy(c, sole, "#1f9cff", 2)
        with c.inside(sole.grown(-4)):
            for y in range(-40, 50, 12):
                c.fill(path(f"M-26 {y} Q-12 {y - 8} 0 {y} Q12 {y + 8} 26 {y}", 3), "#ffffff60")
        candy(c, path("M-19 6 Q-16 -18 0 -28 Q16 -18 18 6", 8), "#ffb912", 1.8, 1.5)
        ball(c, 0, -28, 6, "#ff5070", "#701428")


@sprite("tools/items/slipper/posui.png", 170, 170)
def broken_glass(c):
    rng = random.Random(5)
    cracks = []
    for i in range(11):
        angle = TAU * (i + rng.random() * 0.6) / 11
        cracks.append(walk(0, 0, rng.uniform(60, 84), lambda t: angle + rng.uniform(-0.25, 0.25), 4))
    for a, b in zip(cracks, cracks[1:] + cracks[:1]):
        for ring in (1, 2, 3)[:rng.randint(2, 3)]:
            shard = [a[ring - 1], a[ring], b[ring], b[ring - 1]]
            fill(c, shard, alpha("#d8f4ff", rng.uniform(0.1, 0.65 - ring * 0.12)), "#ffffffc0", 0.5)
    for crack in cracks:
        fill(c, ribbon(crack, lambda t: 1.8 * (1 - t)), "#ffffff", "#10306060", 0.7)


@sprite("tools/items/msfirecannon/daodan.png", 110, 110)
def missile(c):
    with c.at(rotate=40):
        c.fill(path("M-10 26 Q-12 44 0 60 Q12 44 10 26 Z"), vertical("#fff8c0", "#ffa818", "#f0481000"))
        candy(c, path("M10 2 Q30 14 27 36 L10 24 Z").paired(), "#f5403c", 2)
        body = path("M0 -52 C22 -32 20 6 12 28 L-12 28 C-20 6 -22 -32 0 -52 Z")
        c.solid(body, horizontal("#b4c8e4", "#ffffff", "#8fa6c6"), INK, 2)
        c.solid(body & rect(-30, -60, 60, 34), shaded("#f5403c"))
        gild(c, circle(0, -6, 9), 1.5, 1)
        ball(c, 0, -6, 6, "#22c0ff")


@animation("tools/items/msfirecannon/baozha_", 8, 200, 200)
def explosion(c, time):
    shock_wave(c, 98 * slowing(time), "#ffa020", 1 - time)
    fireball(c, time, 92)


@animation("tools/items/msfirecannon/lock_", 16, 130, 130)
def padlock(c, time):
    """It drops in, snaps shut and shakes. The last frame stays, with a countdown written on its plate."""
    arrival, rattle = slowing(ramp(time, 0, 0.3)), ramp(time, 0.55, 1)
    with c.at(0, 6, 0.3 + 0.7 * arrival, 14 * math.sin(rattle * TAU * 2) * (1 - rattle)):
        lift = 12 * (1 - ramp(time, 0.4, 0.55))
        c.solid(path("M-21 -8 L-21 -30 C-21 -58 21 -58 21 -30 L21 -18", 10).moved(0, -lift + 5), SILVER, INK, 2)
        c.shadow(rect(-39, -19, 78, 60, 12))
        gild(c, rect(-38, -20, 76, 58, 12))
        c.solid(rect(-30, -11, 60, 40, 8), vertical("#70101c", "#b82030"), GOLD_INK, 1.2, 0)
    for x, y, size in flung(6, 8, 30 + 28 * slowing(rattle)) if 0 < rattle < 1 else ():
        twinkle(c, x, y, 9 * size, opacity=1 - rattle)


def blossom(c, x, y, radius, opened=1.0):
    with c.at(x, y, radius / 30):
        for count, size, tone in ((5, 0.55 + 0.45 * opened, "#e01840"), (4, 0.5 + 0.25 * opened, "#f03058"),
                                  (3, 0.48, "#ff5070"), (2, 0.26, "#ff7890")):
            for _ in around(c, count, size * 4):
                petal = [(px * size, py * size) for px, py in symmetric([(30, 0), (25, 16), (8, 17), (-4, 0)])]
                fill(c, petal, radial(0, 0, 30 * size, darker(tone, 0.6), tone, lighter(tone, 0.25)), "#680820", 0.7)


def leaf(c, x, y, degrees, scale=1.0):
    with c.at(x, y, scale, degrees):
        candy(c, path("M0 0 Q14 -14 32 0 Q14 12 0 0 Z"), "#38b830", 1.2, 1)
        stroke(c, [(2, 0), (26, 0)], "#14601c", 1)


@animation("tools/items/flower/rose_0000", 8, 120, 120)
def petal_puff(c, time):
    glow(c, 0, 0, 50, "#ffb0d0", 1 - time)
    for x, y, size in flung(7, 12, 50 * slowing(time)):
        twinkle(c, x, y, 9 * size, "#ff80b0", 1.1 - time)


@sprite("tools/items/flower/rosewithleaf.png", 100, 120)
def rose(c):
    candy(c, path("M6 -16 Q-4 20 -10 54", 4.5), "#38b830", 1.2, 1)
    leaf(c, -3, 26, -20)
    leaf(c, -5, 34, -150, 0.9)
    blossom(c, 6, -24, 30)


def _wreath(c, grown, beat):
    """A heart of roses, which grows from its point up both sides."""
    with c.at(0, 0, 1 + 0.04 * beat):
        glow(c, 0, 0, 84, "#ff70a8", grown * (0.65 + 0.15 * beat))
        side = evenly(spline([(0, 56), (34, 26), (58, -10), (50, -42), (22, -48), (0, -26)], closed=False), 9)
        sizes = [slowing(ramp(grown, i / 12, i / 12 + 0.3)) for i in range(len(side))]
        for flip in (False, True):
            with c.at(flip=flip):
                for (x, y), size in zip(side[:-1], sizes):
                    if size:
                        leaf(c, x, y, math.degrees(math.atan2(y, x)) - 20, 0.7 * size)
        for (x, y), size in zip(side, sizes):
            for at in {x, -x} if size else ():
                blossom(c, at, y, 14 * size, size)
        with c.at(0, 4, 0.01 + (2 + 0.3 * beat) * slowing(ramp(grown, 0.7, 1))):
            candy(c, HEART, "#ff4878", 0.7, 0.8, 0.6)


@animation("tools/items/flower/loverose_00", 33, 180, 180)
def wreath_growing(c, time):
    _wreath(c, time, 0)


@animation("tools/items/flower/loverose_01", 6, 180, 180, loop=True)
def wreath_beating(c, time):
    _wreath(c, 1, math.sin(TAU * time))
    for i, (x, y, size) in enumerate(flung(8, 9, 78)):
        twinkle(c, x, y, 10 * size * abs(math.sin(math.pi * (time + i / 3))))


def envelope(c, wing_degrees):
    for flip in (False, True):
        with c.at(flip=flip), c.at(26, -4, rotate=wing_degrees):
            wing = path("M0 0 Q10 -22 36 -20 Q36 -11 28 -9 Q30 -2 20 0 Q18 8 0 6 Z")
            c.solid(wing, vertical("#ffffff", "#c8e4ff"), "#4870b0", 1.4, 1)
    c.solid(rect(-30, -18, 60, 40, 5), PAPER, "#8c5c28", 1.6, 1)
    c.fill(path("M-28 20 L0 -2 L28 20", 1.2), "#c8a068")
    c.solid(polygon([(-28, -17), (28, -17), (0, 7)]), "#fffaf0", "#c8a068", 1, 0)
    candy(c, HEART.moved(0, 5), "#f5403c", 1, 1)


sprite("FriendsChat/addFriendAni/envelope01.png", 136, 96, -18)(envelope)
sprite("FriendsChat/addFriendAni/envelope02.png", 136, 96, 32)(envelope)
