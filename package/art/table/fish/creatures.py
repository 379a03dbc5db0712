"""The swimmers that are not fish-shaped: octopuses, the turtle, the lantern fish and the ray."""

import math
import random

from art.table.brush import across, both_sides, dot, fill, glow, hoop, patterned, placed, rounded, stroke, tube
from art.table.curves import TAU, evenly, polar, spline, symmetric, walk
from art.table.fish.anatomy import back_fin, eyes, flippers, freckles, lamp, paired_fins, scales, streak, tail_fin
from paint import linear, radial


def _arm(c, spine, radius, color, tip, ink):
    tube(c, spine, radius, 1.1, color, tip, ink, 0.9)
    for i, (x, y) in enumerate(evenly(spine, 9)[2:8]):
        dot(c, x, y, radius * (0.3 - i * 0.025), "#fff4e8e0")


def octopus(c, pose):
    for i in (3, 2, 1, 0):
        for _ in both_sides(c):
            spread = (0.1 + i * 0.29) * (1 + 0.28 * pose.wave())
            curl = 2.6 + 1.2 * pose.wave(0.2 + i * 0.06)
            spine = walk(3, 1.5 + i * 1.6, 39 - i * 4.2, lambda t: math.pi - spread * (1 - t * 0.6) - curl * t ** 3)
            _arm(c, spine, 4.2, "#ff5c9c", "#ffc0d0", "#6c1044")
    with placed(c, 14, 0, scale=1 - 0.04 * pose.wave(), scale_y=1 + 0.06 * pose.wave()):
        head = symmetric([(21, 0), (16, 13), (3, 18), (-9, 14), (-16, 7), (-17, 0)])
        with patterned(c, head, radial(6, 0, 24, "#ff9cc4", "#ff64a4", "#f04890"), "#6c1044", 1, 0.8, 0.8):
            freckles(c, random.Random(2), (4, 18, 14), 4, 2.6, "#ffe0ecc0")
        eyes(c, pose, -5, 7, 5, "#7828a8")


def big_octopus(c, pose):
    for i in (3, 2, 1, 0):
        for side in both_sides(c):
            start, lag = math.pi - 0.42 - i * 0.72, i * 0.2 + side * 0.12
            spine = walk(*polar(8, start, 0), 50, lambda t: start + 0.45 * math.sin(TAU * (t * 0.8 - pose.phase + lag))
                         + 5.2 * t ** 3.5, 32)
            _arm(c, spine, 6, "#a848f8", "#ff70d0", "#30105c")
    with placed(c, -3, 0, scale=1 + 0.03 * pose.wave()):
        head = symmetric([(21, 0), (18, 10), (8, 15), (-6, 20), (-21, 15), (-28, 0)])
        with patterned(c, head, radial(-6, 0, 28, "#c880ff", "#9c48f0", "#7c30d8"), "#30105c", 1.2, gloss=0.8):
            for x, y in ((-18, 0), (-10, 11), (-10, -11), (-5, 0), (-21, 10), (-21, -10)):
                dot(c, x, y, 3.2, "#ffc850")
                dot(c, x, y, 1.6, "#4828b8")
        eyes(c, pose, 11, 8, 5.6, "#f0a010", brow="#8838e0")


def turtle(c, pose):
    skin, ink = linear(0, 0, -8, 24, "#7cd048", "#c8f078"), "#1c4418"
    front = [(5, -2), (8, 9), (1, 20), (-11, 25), (-11, 25), (-5, 13), (-5, 0)]
    flippers(c, pose, 11, 12, front, skin, ink, 1, beat=0.42)
    flippers(c, pose, -19, 9, [(3, -2), (1, 8), (-11, 12), (-11, 5), (-4, -3)], skin, ink, 1, beat=0.25, lag=0.4)
    fill(c, [(-26, 3), (-36, 2 * pose.wave()), (-26, -3)], "#8cd850", ink, 1)
    rounded(c, symmetric([(38, 0), (35, 5.5), (27, 7.6), (16, 5)]), "#a4e460", ink, 1, depth=0.8)
    eyes(c, pose, 30.5, 5, 3.1)
    rounded(c, symmetric([(21, 0), (15, 15), (-3, 21), (-21, 14), (-29, 0)]), "#f4d070", "#48280c", 1.1, depth=0.5)
    for i in range(18):
        stroke(c, [(-4, 0), (-4 + 24.5 * math.cos(TAU * i / 18), 20 * math.sin(TAU * i / 18))], "#8a5a1c", 0.7)
    shell = symmetric([(17, 0), (12, 12), (-3, 17), (-18, 11), (-25, 0)])
    with patterned(c, shell, "#ffe08a", "#5a3410", 0.7, gloss=0.8):
        for x, y in [(-4, 0)] + [polar(14.4, TAU * i / 6, -4) for i in range(6)]:
            plate = [polar(7.4, TAU * (i + 0.5) / 6, x, y) for i in range(6)]
            fill(c, plate, radial(x, y, 8, "#e89830", "#b8601c", "#78380f"))


def lantern_fish(c, pose):
    fins, ink = ("#4820a0", "#c840d0", "#ffa0e0"), "#160c40"
    tail_fin(c, pose, -66, [(-46, 0), (-44, 18), (-33, 33)], fins, rays=9, notch=0.14, width=1.4)
    paired_fins(c, pose, 0, 36, [(8, 27), (-12, 35), (-34, 18)], fins, rays=7, notch=0.16, width=1.4)
    paired_fins(c, pose, -42, 16, [(-4, 22), (-24, 18)], fins, lag=0.3, rays=4, notch=0.16, width=1.4)
    gape = 3 * pose.wave(0.1)
    rounded(c, symmetric([(76 + gape, 0), (68 + gape, 22), (42, 39), (10, 30)]), "#6c48d8", ink, 1.6)
    fill(c, symmetric([(69 + gape, 0), (62 + gape, 19), (40, 33), (10, 20)]), "#580c30")
    for i in range(-4, 5):
        with placed(c, *polar(37 + gape * 0.8, i * 0.27, 32), i * 0.27):
            fill(c, [(0, -3.4), (-12, 0), (0, 3.4)], "#fffbe8", ink, 0.6)
    body = symmetric([(56, 0), (49, 22), (24, 41), (-10, 44), (-44, 25), (-76, 6)])
    with patterned(c, body, radial(14, 0, 84, "#8c70ff", "#5840d8", "#3828a0"), ink, 1.6, gloss=0.7):
        scales(c, 4, -70, 44, 9, "#20146050", 1.2)
        for _ in both_sides(c):
            for i, (x, y) in enumerate(((2, 31), (-14, 29), (-29, 22), (-42, 15), (-54, 9))):
                lamp(c, x, y, 3.2 - i * 0.3 + 0.6 * pose.wave(i * 0.15), "#40ffe0")
    back_fin(c, pose, 0, -52, 12, "#c840d0", 1)
    eyes(c, pose, 30, 22, 10, "#ffc820", brow="#5838c8")
    rod = spline([(24, 0), (56, -9), (90, -8 + 3 * pose.wave(0.2)), (112, 6 * pose.wave(0.3))], closed=False)
    tube(c, rod, 3.6, 1.6, "#8c70ff", "#ffd8f8", ink)
    glow(c, *rod[-1], 42 + 4 * pose.wave(), "#ffe860", 0.15 if pose.caught else 0.75)
    lamp(c, *rod[-1], 9, "#ffe040")


def ray(c, pose):
    ink, span, sweep = "#240c38", 122 + 14 * pose.wave(), 10 * pose.wave(0.25)
    tube(c, walk(-36, 0, 86, lambda t: math.pi + 0.5 * t * pose.wave(t * 0.7)), 6, 1.2, "#8028a8", "#ffb060", ink, 1.4)
    flippers(c, pose, -30, 6, [(6, 0), (2, 16), (-20, 20), (-20, 4)], "#a030b0", ink)
    flippers(c, pose, 92, 17, [(-6, -7), (14, -7), (29, -6), (22, 5), (-4, 9)], "#f078c8", ink, beat=0.16)
    tip = (26 + sweep, span)
    wings = symmetric([(102, 0), (99, 22), (86, 50), (66 + sweep * 0.4, span * 0.76), tip, tip,
                       (22 + sweep * 0.3, span * 0.68), (0, 46), (-28, 24), (-44, 0)])
    skin = across(span, "#6820a8", "#a028b8", "#f04898", "#ffc860")
    with patterned(c, wings, skin, ink, 1.8, depth=0.6, gloss=0.4):
        with placed(c, scale_y=span / 122):
            for _ in both_sides(c):
                for i in range(9):
                    streak(c, [(76 - i * 11, 22), (68 - i * 8, 62), (48 - i * 4 + sweep, 116)], 1.8, "#38085848")
                streak(c, [(90, 26), (74, 58), (52 + sweep * 0.6, 98)], 11, "#fff0f8e0")
            freckles(c, random.Random(8), (4, 58, 84), 26, 3.8, "#fff0d0e0")
    back = symmetric([(101, 0), (94, 20), (60, 27), (10, 19), (-42, 0)])
    with patterned(c, back, across(27, "#9c48e0", "#7428b8"), "#38085850", 1, depth=0.7):
        for i in range(6):
            hoop(c, 66 - i * 17, 0, 5.5 - i * 0.6, "#ffe070", 1.8)
    eyes(c, pose, 86, 21, 7, "#18b0c8")
