"""The bursts in which big fish vanish, and the warning of a boss. The game enlarges the bursts, so they are soft."""

import math
import random

from art.table.brush import ball, dot, faded, fill, glow, placed, twinkle
from art.table.curves import TAU, polar, spiked
from art.table.fish.species import draw_fish
from art.table.frames import animation, ramp, slowing, sprite
from art.table.winnings import sunburst
from art.ui.style import GOLD, GOLD_INK
from paint import alpha, ellipse, horizontal, lighter, mix, picture, polygon, radial, rect, union

GIANT_SHARK, GIANT_WHALE = 22, 23


def shock_wave(c, radius, color, opacity):
    stops = alpha(color, 0), (0.55, alpha(color, 0)), (0.86, alpha(color, 0.65 * opacity))
    dot(c, 0, 0, radius, radial(0, 0, radius, *stops, (0.93, alpha("#ffffff", opacity)), alpha(color, 0)))


def flung(seed, count, reach):
    """Yields (x, y, size from 0.5 to 1) of things thrown out from the middle."""
    rng = random.Random(seed)
    for i in range(count):
        yield *polar(reach * rng.uniform(0.45, 1), TAU * (i + rng.random()) / count), rng.uniform(0.5, 1)


def fireball(c, time, radius):
    reach = slowing(time)
    with c.layer(opacity=1 - ramp(time, 0.55, 1.05), blur=0.6 + 1.5 * time) as fire:
        for share, color in ((1, mix("#ff6010", "#e0e4f0", ramp(time, 0.45, 0.8))), (0.9 - 0.7 * time, "#ffb818"),
                             (0.7 - 0.8 * time, "#fff8c0")):
            for x, y, size in flung(share, 22, radius * 0.72 * reach * share) if share > 0 else ():
                puff = radius * 0.3 * size * share * (0.5 + reach / 2)
                dot(fire, x, y, puff, radial(x, y - puff / 3, puff * 1.3, lighter(color, 0.25), color))
    glow(c, 0, 0, radius, "#fff0a0", 1 - ramp(time, 0, 0.55))


@animation("games/fish/tools/fishDieEffect/Broken_stars_00", 10, 170, 170)
def broken_stars(c, time):
    reach, left = slowing(time), 1 - ramp(time, 0.5, 1.05)
    shock_wave(c, 76 * reach, "#ffd040", 1 - time)
    glow(c, 0, 0, 56, "#fff4b0", 1 - ramp(time, 0.1, 0.6))
    with faded(c, left):
        for i, (x, y, size) in enumerate(flung(1, 18, 74 * reach)):
            color = ("#ffd83e", "#ff80b0", "#70e8ff")[i % 3]
            glow(c, x, y, 12 * size, color, 0.6)
            fill(c, spiked(x, y, 9 * size, 4.2 * size, 5, i + time * 3), radial(x, y, 8 * size, "#ffffff", color))


@animation("games/fish/tools/fishDieEffect/z", 14, 190, 190)
def golden_blast(c, time):
    shock_wave(c, 94 * slowing(time), "#ffa020", 1 - time)
    shock_wave(c, 80 * slowing(ramp(time, 0.25, 1)), "#ffe060", 1 - time)
    with faded(c, 1 - ramp(time, 0.3, 0.9)), placed(c, angle=time):
        sunburst(c, 30 + 62 * slowing(time), "#ffc020", 16)
    with faded(c, 1 - ramp(time, 0.7, 1.03)):
        for i, (x, y, size) in enumerate(flung(5, 20, 78 * slowing(time))):
            with placed(c, x, y, i, 1, 0.3 + 0.7 * abs(math.cos(i + time * 7))):
                ball(c, 0, 0, 5.5 * size, "#ffc828", GOLD_INK)
    for x, y, size in flung(2, 26, 86 * slowing(time)):
        twinkle(c, x, y, 8 * size, "#ffd040", 1 - ramp(time, 0.6, 1.03))


@animation("games/fish/tools/fishDieEffect/dieEffect0", 8, 128, 128)
def water_blast(c, time):
    reach, left = slowing(time), 1.05 - time
    shock_wave(c, 63 * reach, "#30b8ff", left)
    shock_wave(c, 44 * reach, "#80f0ff", left)
    glow(c, 0, 0, 44, "#e0ffff", 1 - ramp(time, 0.1, 0.7))
    for x, y, size in flung(4, 30, 58 * reach):
        glow(c, x, y, 4 * size, "#ffffff", left)


@sprite("games/fish/tools/bosslaixi.png", 1000, 190)
def boss_banner(c):
    def fading(color):
        return horizontal(alpha(color, 0), (0.18, color), (0.82, color), alpha(color, 0))

    c.fill(rect(-500, -62, 1000, 124), fading("#780c20d8"))
    c.fill(ellipse(0, 0, 330, 36), "#ff5020a0", blur=16)
    for y in (-72, 58):
        c.fill(rect(-500, y, 1000, 14), fading("#ffc828"))
        c.fill(union(polygon([(x, y), (x + 16, y), (x + 6, y + 14), (x - 10, y + 14)]) for x in range(-490, 490, 32)),
               fading("#38061c"))
    for flip, kind, scale in ((False, GIANT_SHARK, 0.52), (True, GIANT_WHALE, 0.42)):
        with c.at(flip=flip):
            draw_fish(c, kind, -352, 0, scale, -8)
    c.text("BOSS", 0, -15, 92, GOLD, "#38061c", 7)
    c.text("I N C O M I N G !", 0, 39, 26, "#ffffff", "#38061c", 3)


@picture("games/fish/tools/dibantexiao.png", 320, 180)
def alarm_light(c):
    c.inner_shadow(c.all, "#ff1818e0", blur=20, dy=0)
