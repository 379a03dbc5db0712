"""The small fish of the reef."""

import random

from art.table.brush import across, both_sides, dot, fill, patterned, placed, stroke, tube
from art.table.curves import TAU, oval, polar, symmetric, walk
from art.table.fish.anatomy import back_fin, band, eyes, fin, freckles, paired_fins, scales, streak, tail_fin
from paint import linear, radial


def red_fish(c, pose):
    fins = "#e0202c", "#ff6a30", "#ffe070"
    tail_fin(c, pose, -19, [(-10, 0), (-15, 3), (-18.5, 6)], fins, rays=7, width=0.7)
    paired_fins(c, pose, 17, 3, [(-5, 4.6), (-11, 4.6), (-14, 1.5)], fins, beat=0.1, rays=4, width=0.6)
    paired_fins(c, pose, -3, 2, [(-5, 4.4), (-12, 3.4)], fins, beat=0.1, lag=0.3, rays=3, width=0.6)
    body = symmetric([(38, 0), (34, 4.2), (22, 7), (4, 6.2), (-13, 3.4), (-24, 1.5)])
    with patterned(c, body, across(7, "#ff3a34", "#f0202e", "#ff9060"), "#5c0a1e", 0.9, depth=0.8):
        for x in (16, 7, -2, -11):
            band(c, x, 7, 2, 3, "#ffd860d0")
    eyes(c, pose, 29, 4, 2.9)


def silver_carp(c, pose):
    fins = "#5060f0", "#b0c0ff", "#ffffff"
    tail_fin(c, pose, -6, [(-8, 0), (-12, 5), (-11.5, 9.5)], fins, rays=7, width=0.7)
    paired_fins(c, pose, 6, 6, [(1, 10), (-4, 11), (-9, 6)], fins, rays=5, width=0.7)
    body = symmetric([(18.5, 0), (16, 5.5), (8, 9.2), (-2, 7.2), (-10, 2)])
    with patterned(c, body, across(9, "#d8ecff", "#ffffff", "#ffffff"), "#101c58", 1, depth=0.55):
        scales(c, 6, -8, 9, 3.2, "#4a7cc890", 0.5)
    back_fin(c, pose, 6, -6, 3, "#3f8fe8", 0.4)
    eyes(c, pose, 12, 5.2, 3.2)


def green_carp(c, pose):
    fins = "#f0a010", "#ffe040", "#fffbb0"
    tail_fin(c, pose, -7, [(-5, 0), (-9, 3.5), (-10.5, 7.5)], fins, rays=5, width=0.7)
    paired_fins(c, pose, 7, 4, [(-4, 10), (-14, 13.5), (-11, 4)], fins, beat=0.18, rays=5, width=0.7)
    body = symmetric([(19, 0), (19, 0), (14, 5.4), (5, 8), (-4, 5), (-11, 1.4)])
    with patterned(c, body, across(8, "#90f030", "#d0ff48", "#f6ffb0"), "#0c3814", 1, depth=0.55):
        for x in (5, 0, -5):
            band(c, x, 8, 1.8, 4, "#12803ac0")
    eyes(c, pose, 11.5, 4.6, 3)


def butterflyfish(c, pose):
    tail_fin(c, pose, -9, [(-9.5, 0), (-9, 6)], ("#ffb010", "#fff0a0", "#ffffff"), rays=5, width=0.7)
    for _ in both_sides(c):
        with placed(c, 2, 3, 0.12 * pose.wave()):
            fin(c, (0, 0), [(5, 7), (-2, 14), (-12, 14), (-13, 3)], ("#ffa010", "#ffd020", "#ff8a18"), 8, 0.03, 0.7)
            dot(c, -8, 10, 3, "#ffffff")
            dot(c, -8, 10, 2, "#1a1c48")
    body = symmetric([(19, 0), (18, 1.5), (14.5, 3.4), (10, 8), (1, 10), (-7, 7), (-12, 1.6)])
    with patterned(c, body, linear(-12, 0, 19, 0, "#ffb814", "#ffe838", "#fff6a0"), "#5a3408", 0.9, depth=0.7):
        band(c, 5, 10, 3, 2, "#ffffff")
        band(c, 9.5, 10, 4.4, 2, "#1a1c48")
        for x in (0, -3.5, -7):
            band(c, x, 10, 0.9, 3, "#e06a10")
    eyes(c, pose, 9.5, 5, 2.8)


def peacock_fish(c, pose):
    with placed(c, 4, 0, 0.1 * pose.wave(0.6)):
        rim = [polar(40, TAU / 2 + a * 0.25) for a in range(-4, 5)]
        fin(c, (0, 0), rim, ("#2438c0", "#10b8d8", "#38f0a0", "#d8f850"), 11, 0.08, ripple=1.2, pose=pose)
        for reach, count, size in ((31, 5, 4.6), (19, 3, 3)):
            for i in range(count):
                x, y = polar(reach, TAU / 2 + (i - (count - 1) / 2) * 1.95 / count)
                for share, color in ((1, "#ffd030"), (0.72, "#b020c8"), (0.4, "#141870")):
                    dot(c, x, y, size * share, color)
    paired_fins(c, pose, 21, 6, [(1, 12), (-6, 15), (-11, 7)], ("#8828d8", "#f070e8", "#ffe0ff"), rays=5)
    body = symmetric([(38, 0), (35, 5.5), (25, 9.5), (11, 7.5), (-3, 2.5)])
    with patterned(c, body, linear(-3, 0, 38, 0, "#2850e0", "#a040f0", "#ff70d0"), "#28105c", 1, depth=0.8):
        scales(c, 22, 0, 9, 3.6, "#ffffff70")
    eyes(c, pose, 30, 5.6, 3.6)


def clownfish(c, pose):
    fins = "#f05a08", "#ff8018", "#ff9c28", "#ffb040", "#20142c"
    tail_fin(c, pose, -20, [(-17.5, 0), (-16, 7), (-11, 11.5)], fins, rays=8, notch=0.02)
    paired_fins(c, pose, 13, 8, [(0, 9), (-7, 10.5), (-12, 4)], fins, beat=0.2, rays=6, notch=0.02)
    paired_fins(c, pose, -7, 5, [(-2, 9), (-8, 9), (-11, 3)], fins, beat=0.15, lag=0.3, rays=5, notch=0.02)
    body = symmetric([(38, 0), (35, 7), (22, 12.5), (4, 12), (-13, 7), (-25, 2.6)])
    with patterned(c, body, across(13, "#ff8a14", "#ff7410", "#ff9c30"), "#4a1608", 1, depth=0.8):
        for x, thickness, bow in ((17, 6, -3), (1, 6.5, 4), (-18, 4, 1)):
            band(c, x, 13, thickness, bow, "#ffffff", "#20142c", 1.2)
    back_fin(c, pose, 12, -12, 4, "#ff7410", 0.5)
    eyes(c, pose, 29, 6.8, 4.1, "#a04808")


def small_zebrafish(c, pose):
    for _ in both_sides(c):
        with placed(c, 12, 5, 0.1 * pose.wave()):
            angles = [1.2 + i * 0.27 for i in range(7)]
            fin(c, (0, 0), [polar(25, a) for a in angles], ("#e8483c", "#ff9c88e0", "#ffe8dcc0"), 7, 0.2, 0.6)
            for i, angle in enumerate(angles):
                spine = walk(0, 0, 28 + i * 1.1, lambda t: angle + 0.22 * t * pose.wave(i * 0.1), 8)
                stroke(c, spine, "#40101c", 3)
                for k in range(8):
                    stroke(c, spine[k:k + 2], "#ffffff" if k % 2 else "#b81c30", 1.7)
    tail_fin(c, pose, -19, [(-18, 0), (-16, 8), (-12, 11)], ("#c82834", "#ffb0a0", "#ffffff"), rays=7, notch=0.12)
    body = symmetric([(38, 0), (35, 6), (23, 11), (4, 9.5), (-12, 5.5), (-24, 2)])
    with patterned(c, body, "#fff4ec", "#40101c", 1, depth=0.8):
        for x in range(-20, 36, 7):
            band(c, x, 11, 3.4, 4, "#98142c")
    eyes(c, pose, 29, 6, 3.8, "#c05010")


def silver_dragon(c, pose):
    fins = "#f08878", "#ffe0d8", "#fffffff0"
    tail_fin(c, pose, -19, [(-15, 0), (-19, 8), (-17, 15)], fins, rays=9, ripple=1.2)
    paired_fins(c, pose, 18, 7, [(0, 12), (-9, 15), (-15, 6)], fins, beat=0.18, rays=7)
    paired_fins(c, pose, -3, 5, [(-4, 11), (-12, 10), (-12, 4)], fins, beat=0.18, lag=0.3, rays=5)
    for _ in both_sides(c):
        tube(c, walk(36, 3, 14, lambda t: 0.8 + t * (1.4 + 0.4 * pose.wave())), 0.9, 0.5, "#ffd890", ink="#583048",
             width=0.4)
    body = symmetric([(39, 0), (36, 6), (22, 11), (4, 10.5), (-13, 5.5), (-24, 2)])
    with patterned(c, body, "#fbfcff", "#4a2440", 1, depth=0.75):
        for x, y, rx, ry in ((28, 0, 5, 4.5), (12, -4, 8, 8), (5, 2, 6, 5), (-11, 2, 7, 5)):
            fill(c, oval(x, y, rx, ry), "#f42c1c")
        for x, y in ((14, 7), (-2, -6), (-17, -2)):
            fill(c, oval(x, y, 3.4, 2.4), "#20203c")
        scales(c, 19, -20, 11, 3.8, "#50407050")
    eyes(c, pose, 31, 6.8, 3.2)


def blue_tang(c, pose):
    yellow = "#f0a808", "#ffe020", "#fff890"
    tail_fin(c, pose, -28, [(-17, 0), (-20, 9), (-21, 17)], yellow, rays=9, notch=0.03, width=1)
    paired_fins(c, pose, 6, 4, [(18, 12), (2, 23), (-22, 24), (-32, 6)], ("#1838c8", "#2868f8", "#48d8ff", "#101858"),
                beat=0.05, rays=13, notch=0.02, ripple=1, width=1)
    body = symmetric([(52, 0), (49, 4), (42, 12), (24, 19), (0, 18), (-20, 10), (-34, 3)])
    with patterned(c, body, across(19, "#38a0ff", "#2060f8", "#2848e0"), "#0c1450", 1.2, depth=0.8):
        for _ in both_sides(c):
            streak(c, [(38, 10), (18, 13), (-8, 10), (-34, 1)], 6.5, "#0e1448")
            streak(c, [(18, 12), (6, 5), (-10, 4), (-24, 5)], 3.6, "#0e1448")
        fill(c, [(-14, 0), (-36, 6), (-36, -6)], "#ffe020")
    paired_fins(c, pose, 26, 15, [(-2, 13), (-10, 14), (-14, 6)], yellow, beat=0.3, rays=5)
    eyes(c, pose, 38, 9, 5, "#2878d8")


def molly(c, pose):
    fins = "#f07808", "#ffc020", "#fff4a0"
    tail_fin(c, pose, -24, [(-19, 0), (-21, 9), (-28, 19)], fins, rays=11, notch=0.04, width=1)
    paired_fins(c, pose, 26, 13, [(2, 14), (-8, 17), (-17, 8)], fins, rays=7, width=1)
    paired_fins(c, pose, -4, 9, [(-3, 14), (-14, 14), (-15, 4)], fins, lag=0.3, rays=5, width=1)
    fill(c, oval(52, 0, 4, 5.5), "#ff6a58", "#5c2406", 1)
    body = symmetric([(53, 0), (49, 9), (34, 18.5), (12, 19.5), (-12, 12), (-30, 3.5)])
    with patterned(c, body, radial(24, 0, 52, "#fff060", "#ffc818", "#ff8a10"), "#5c2406", 1.2, gloss=0.8):
        scales(c, 28, -26, 20, 5, "#c8600870", 0.8)
        freckles(c, random.Random(4), (-22, 28, 17), 9, 3.2, "#3a1c14")
    back_fin(c, pose, 22, -16, 8, "#ff8a10")
    eyes(c, pose, 40, 10.5, 5.4, "#18985c")


def fighting_fish(c, pose):
    veil = "#3020b8", "#a818b0", "#f8205c", "#ff6870", "#ffe0e8"
    flowing = dict(notch=0.05, ripple=2.2, width=0.9)
    tail_fin(c, pose, -8, [(-54, 0), (-50, 18), (-34, 35)], veil, rays=17, **flowing)
    paired_fins(c, pose, 22, 3, [(-4, 24), (-20, 38), (-40, 35), (-42, 12)], veil, beat=0.08, rays=12, **flowing)
    for _ in both_sides(c):
        tube(c, walk(38, 9, 34, lambda t: 1.5 + t * (0.9 + 0.3 * pose.wave(t * 0.4))), 2.2, 0.7, "#f8205c", "#ffffff",
             "#400c40", 0.6)
    body = symmetric([(62, 0), (58, 6.5), (43, 12.5), (20, 12), (-2, 7.5), (-18, 3)])
    with patterned(c, body, linear(-18, 0, 62, 0, "#6828d8", "#2070f8", "#20e0e8"), "#141058", 1.1, gloss=0.8):
        scales(c, 40, -14, 13, 4.2, "#c8ffff90", 0.7)
    back_fin(c, pose, 28, -16, 7, "#f8205c")
    eyes(c, pose, 50, 7.6, 4.4, "#e02848", brow="#1888e0")
