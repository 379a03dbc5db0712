"""Bullets, which point to +x and are their own hit box, the flash of a hit and the net."""

import random

import numpy as np

from art.table.brush import around, ball, bubble, dot, faded, fill, glow, hoop, placed, stroke, twinkle
from art.table.cannons import cannon_frames
from art.table.curves import TAU, polar, spiked, spline, symmetric
from art.table.frames import frame, puppet, ramp, slowing, sprite, timeline
from art.ui.style import GOLD_INK, candy, gild, shaded
from paint import alpha, darker, lighter, linear, path, radial, rect, sheet, star

BULLET_COLORS = ["#ffb020", "#ff6890", "#a0f030", "#ffe030", "#ff8820", "#ff4030", "#ff48b8", "#c058ff", "#8890ff",
                 "#ffc828"]


def bullet(c, level):
    color, radius = BULLET_COLORS[level], c.height * 0.27
    nose, tail = c.width / 2 - c.height / 2, -c.width / 2
    for share, paint in ((1.35, alpha(color, 0.75)), (0.7, lighter(color, 0.85))):
        flame = symmetric([(nose + radius, 0), (nose, radius * share), (nose - radius * 2, radius * share * 0.7),
                           (tail, 0)])
        fill(c, flame, linear(tail, 0, nose - radius, 0, alpha(color, 0), paint))
    glow(c, nose, 0, c.height / 2, color)
    with c.at(nose, 0, radius / 10):
        if level < 3:
            dot(c, 0, 0, 11.8, darker(color, 0.6))
            dot(c, 0, 0, 10, radial(1, -2, 12, "#ffffff", lighter(color, 0.5), color))
        elif level < 9:
            reach = 12 if level < 6 else 17
            candy(c, path(f"M-2 -4 L-21 -{reach} L-16 0 L-21 {reach} L-2 4 Z"), darker(color, 0.15), 1.2, 1)
            c.solid(path("M-15 -7 L0 -8.5 Q11 -7 17 0 Q11 7 0 8.5 L-15 7 Z"), shaded(color), darker(color, 0.6), 1.3,
                    1, 0.8)
            for i in range(level % 3 + 1):
                c.fill(rect(-i * 5, -7.5, 2.4, 15), "#fffbe8")
        else:
            gild(c, star(0, 0, 15, 7.5).rotated(90).grown(1), 1.3, 1.2)
            ball(c, 0, 0, 4.5, "#ff3558")
    for i in range(level % 3 + level // 3):
        twinkle(c, nose - radius * (2 + i * 0.8), radius * 0.8 * (-1) ** i, 3.5, color)


def hit_flash(c, time):
    reach, left = slowing(time), 1 - ramp(time, 0.35, 1.02)
    glow(c, 0, 0, 22 + 24 * reach, "#ffe890", left ** 2)
    fill(c, spiked(0, 0, 46 * reach, 9 * left, 6), alpha("#ffffff", left ** 2))
    rng = random.Random(1)
    for _ in range(9):
        bubble(c, *polar(rng.uniform(26, 50) * reach, rng.uniform(0, TAU)), rng.uniform(2.5, 6), left)


def net(c, time):
    """Thrown open, it overshoots a little, draws in and fades."""
    radius = 66 * slowing(ramp(time, -0.05, 0.45)) - 9 * ramp(time, 0.45, 0.9)
    spokes = 12
    with faded(c, 1 - ramp(time, 0.65, 1.03)), placed(c, angle=0.3 * slowing(time)):
        dot(c, 0, 0, radius, radial(0, 0, radius, "#60d8ff10", "#60d8ff28", "#a0f0ff60"))
        for paint, width in (("#08306890", 3), ("#f0fcff", 1.3)):
            for _ in around(c, spokes):
                for hand in (1, -1):
                    cord = [polar(radius * t, hand * TAU / spokes * 2 * t) for t in np.linspace(0.12, 1, 8)]
                    stroke(c, cord, paint, width)
                sag = [polar(radius * share, TAU / spokes * i / 2) for i, share in enumerate((1, 0.92, 1))]
                stroke(c, spline(sag, closed=False), paint, width + 1.2)
        hoop(c, 0, 0, radius * 0.12, "#ffe070", 2)
        for _ in around(c, spokes):
            ball(c, radius, 0, 3.6, "#ffc828", GOLD_INK)


def _hit_flashes():
    return timeline("games/fish/tools/HitFishEffect/hitFish0", 10)


@sheet("tools/bullet/bullets.plist")
def bullet_frames():
    for level in range(len(BULLET_COLORS)):
        yield f"bullet-{level + 1}.png", frame(52 + 3 * level, 30 + 2 * (level * 2 // 3), bullet, level)
    yield from cannon_frames()
    # The flashes are drawn among the bullets, so they are here too under their paths, and cost no draw call.
    for name, time in _hit_flashes():
        yield name, frame(116, 116, hit_flash, time)


@sheet("tools/IonNet/IconNet.plist")
def net_frames():
    for name, time in timeline("IonNet_", 16):
        yield name, frame(144, 144, net, time)


puppet("tools/IonNet/IonNet.ExportJson", "IonNet_8.png",
       [[0, 0, 0, 0, 0.2, 1], [0.2, 0, 0, 15, 1, 1], [0.5, 0, 0, 20, 0.85, 0]], loop=False)

for flash, moment in _hit_flashes():
    sprite(flash, 116, 116, moment)(hit_flash)
