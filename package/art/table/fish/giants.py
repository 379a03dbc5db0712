"""The big prizes: the fast fish of the open sea, the sharks and the two bosses."""

import random

from art.table.brush import across, ball, both_sides, dot, fill, glow, patterned, placed, rounded, stroke, tube, twinkle
from art.table.curves import mirrored, oval, spiked, spline, symmetric, walk
from art.table.fish.anatomy import (back_fin, eyes, flippers, freckles, gill_slits, lamp, paired_fins, scales, streak,
                                    tail_fin)
from paint import darker, lighter, linear

GOLD, GOLD_INK = "#ffc828", "#6a3408"


def _sickle(length, sweep, root):
    """The outline of a shark's side fin."""
    tip = (-sweep, length)
    return [(root / 2, -6), (root * 0.32, length * 0.36), (-sweep * 0.38, length * 0.8), tip, tip,
            (-sweep * 0.62, length * 0.5), (-root * 0.62, length * 0.14), (-root / 2, -8)]


def _crescent_tail(c, pose, x, length, span, color, tip_color, ink):
    tip = (-length, span)
    outline = symmetric([(16, 0), (4, 10), (-length * 0.42, span * 0.68), tip, tip, (-length * 0.7, span * 0.42),
                         (-length * 0.5, 0), (-length * 0.5, 0)])
    with placed(c, x, 0, 0.16 * pose.wave(0.75)):
        rounded(c, outline, across(span, color, color, tip_color), ink, 1.8, depth=0.6, gloss=0.45)


def _shark_fins(c, pose, color, tip_color, ink, pairs):
    for i, (x, y, length, root) in enumerate(pairs):
        paint = linear(0, 0, -length * 0.5, length, darker(color, 0.15), color, tip_color)
        flippers(c, pose, x, y, _sickle(length, length * 0.8, root), paint, ink, 1.8, lag=i * 0.25)


def _teeth(c, jaw, size, ink):
    """A red mouth with a row of teeth, showing around the snout along the half curve `jaw`."""
    curve = spline(mirrored(jaw[::-1]), closed=False, steps=3)
    fill(c, curve, "#a01830", ink, 1.8)
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        fill(c, [(x0, y0), (x1, y1), ((x0 + x1) / 2 - size, (y0 + y1) * 0.4)], "#ffffff", ink, 0.4)


def big_zebrafish(c, pose):
    fins = "#f09010", "#ffd850", "#3838b0", "#ffe890", "#282890", "#ffffff"
    flowing = dict(notch=0.04, ripple=2.5, width=1.3)
    tail_fin(c, pose, -66, [(-42, 0), (-58, 20), (-63, 42)], fins, rays=15, **flowing)
    paired_fins(c, pose, 66, 26, [(0, 36), (-26, 54), (-50, 44), (-44, 14)], fins, beat=0.16, rays=12, **flowing)
    paired_fins(c, pose, -8, 16, [(-10, 32), (-40, 38), (-42, 8)], fins, beat=0.12, lag=0.3, rays=8, **flowing)
    body = symmetric([(134, 0), (126, 15), (96, 33), (52, 40), (0, 31), (-46, 16), (-80, 6)])
    with patterned(c, body, across(40, "#ffe468", "#fff8d8", "#ffffff"), "#1c1448", 1.7, gloss=0.7):
        for _ in both_sides(c):
            for i, x in enumerate(range(88, -80, -19)):
                streak(c, [(x + 6, -5), (x - 3, 12), (x - 4 - i % 2 * 5, 28), (x - 18, 48)], 10 - i * 0.4, "#24247c")
        streak(c, [(134, 0), (114, 0), (96, 0)], 8, "#24247c")
    back_fin(c, pose, 58, -26, 17, "#ffa818", 1.1)
    eyes(c, pose, 108, 19, 9, "#f07810")


def swordfish(c, pose):
    ink, sail = "#0a1648", ("#1830a8", "#2080f8", "#70f0ff")
    _crescent_tail(c, pose, -172, 66, 62, "#2838c0", "#ffe060", ink)
    paired_fins(c, pose, 62, 14, [(-6, 44), (-40, 70), (-92, 56), (-150, 12)], ("#3020a0", "#9038f0", "#ff88e0"),
                beat=0.04, rays=14, notch=0.09, ripple=2.5, width=1.5)
    _shark_fins(c, pose, "#4060e8", "#ffe060", ink, [(84, 30, 62, 26), (-112, 10, 22, 16)])
    rounded(c, mirrored([(252, 0), (240, 2.4), (140, 9)]), linear(140, 0, 250, 0, "#4878e0", "#f0faff"), ink, 1.5)
    body = symmetric([(168, 0), (150, 11), (116, 31), (62, 43), (-10, 37), (-100, 19), (-160, 8), (-196, 0)])
    with patterned(c, body, across(43, "#141c88", "#3058e0", "#e8f8ff", "#ffffff"), ink, 1.8, gloss=0.8):
        for _ in both_sides(c):
            for x in range(66, -150, -20):
                streak(c, [(x + 3, 5), (x - 2, 20), (x - 10, 40)], 5.5, "#ffd848")
            streak(c, [(100, 10), (88, 24), (92, 40)], 3, "#0a1648a0")
    paired_fins(c, pose, 70, 0, [(-26, 9), (-80, 9), (-150, 1)], sail, beat=0.01, rays=9, notch=0.05, width=1)
    eyes(c, pose, 120, 20, 8.5, "#ffb020", brow="#2050d0")


def _hammerhead(c, pose, color, belly, ink, head, eye, markings):
    _crescent_tail(c, pose, -140, 66, 66, color, belly, ink)
    _shark_fins(c, pose, color, belly, ink, [(84, 32, 66, 52), (-40, 18, 32, 28)])
    body = symmetric(head + [(132, 33), (84, 44), (20, 39), (-60, 23), (-120, 11), (-146, 7), (-166, 0)])
    skin = across(92, darker(color, 0.12), color, belly, color, lighter(color, 0.3))
    with patterned(c, body, skin, ink, 2, gloss=0.75):
        markings()
        gill_slits(c, 128, 18, 20, 4, darker(color, 0.6))
    back_fin(c, pose, 66, -8, 28, color, 1.4)
    back_fin(c, pose, -72, -104, 11, color, 1.2)
    eyes(c, pose, *eye, 9.5, "#e83020", ink, brow=darker(color, 0.15))


def silver_hammerhead(c, pose):
    def stripes():
        for _ in both_sides(c):
            for x in range(70, -130, -24):
                streak(c, [(x, 3), (x - 6, 18), (x - 18, 36)], 8, "#34508870")
            streak(c, [(202, 10), (200, 34), (196, 60)], 3.5, "#243868a0")

    head = [(213, 0), (211, 24), (210, 52), (204, 82), (186, 90), (172, 76), (170, 48), (156, 32)]
    _hammerhead(c, pose, "#b4d4f0", "#ffffff", "#14244c", head, (190, 79), stripes)


def golden_hammerhead(c, pose):
    def armour():
        scales(c, 104, -130, 44, 11, "#b0580890", 1.4)
        for _ in both_sides(c):
            streak(c, [(208, 0), (190, 34), (164, 72)], 9, "#e84810")
        for x, y, lag in ((176, -20, 0), (60, 20, 0.3), (-30, -12, 0.6)):
            twinkle(c, x, y, 9 + 7 * pose.wave(lag))

    head = [(220, 0), (211, 28), (192, 62), (164, 92), (146, 92), (150, 70), (162, 46), (152, 32)]
    _hammerhead(c, pose, "#ffb818", "#fff4a8", "#5c2c06", head, (164, 80), armour)


def flying_fish(c, pose):
    wing, ink = ("#10a088", "#80f8d8", "#fff8c8f0", "#ff90c8", "#f02898"), "#083c44"
    tail_fin(c, pose, -122, [(-28, 0), (-50, 18), (-64, 40)], wing, rays=13, notch=0.03, width=1.4)
    paired_fins(c, pose, -30, 12, [(-14, 40), (-46, 48), (-56, 14)], wing, beat=0.12, lag=0.25, rays=9, width=1.3)
    paired_fins(c, pose, 96, 16, [(-16, 54), (-62, 79), (-112, 68), (-104, 18)], wing, beat=0.07, rays=15, notch=0.05,
                width=1.4)
    body = symmetric([(178, 0), (168, 13), (134, 28), (70, 34), (-10, 28), (-84, 15), (-134, 5)])
    with patterned(c, body, across(34, "#10b8a8", "#a0f8e0", "#ffffff", "#ffffff"), ink, 1.8, gloss=0.85):
        scales(c, 116, -120, 34, 9, "#04585870", 1.1)
        for _ in both_sides(c):
            streak(c, [(126, 22), (50, 24), (-40, 16), (-124, 4)], 6, "#ffe050")
            streak(c, [(130, 6), (120, 18), (124, 32)], 3, ink)
    back_fin(c, pose, 10, -70, 14, "#f060c0", 1.1)
    eyes(c, pose, 148, 17, 9.5, "#e848b8")


def great_shark(c, pose):
    color, ink = "#7890b4", "#101830"
    _crescent_tail(c, pose, -158, 74, 78, color, "#182c60", ink)
    _shark_fins(c, pose, color, "#e0f0ff", ink, [(108, 46, 78, 70), (-48, 24, 38, 34)])
    _teeth(c, [(243, 0), (234, 21), (214, 40), (188, 53), (164, 56)], 9, ink)
    body = symmetric([(236, 0), (222, 19), (184, 43), (116, 62), (36, 56), (-60, 31), (-130, 14), (-164, 8), (-186, 0)])
    with patterned(c, body, across(62, "#566c98", color, "#b4c8e0", "#ffffff"), ink, 2.2, gloss=0.7):
        freckles(c, random.Random(3), (-120, 150, 36), 60, 2.4, "#1c346850")
        gill_slits(c, 142, 26, 28, 5, "#14285c")
        for i in range(3):
            streak(c, [(22 - i * 11, -44), (8 - i * 11, -28), (2 - i * 11, -12)], 3.4, "#dcecffc0")
        for _ in both_sides(c):
            streak(c, [(222, 6), (217, 10), (210, 12)], 3.4, ink)
    back_fin(c, pose, 92, -2, 38, color, 1.6)
    back_fin(c, pose, -84, -120, 13, color, 1.3)
    eyes(c, pose, 182, 29, 10.5, "#ffc020", ink, brow="#485c88")


def giant_shark(c, pose):
    color, ink = "#d82838", "#38061c"
    _crescent_tail(c, pose, -132, 58, 58, color, GOLD, ink)
    _shark_fins(c, pose, color, GOLD, ink, [(70, 44, 46, 66), (-44, 20, 32, 30)])
    _teeth(c, [(198, 0), (195, 26), (183, 50), (162, 64), (136, 66)], 12, ink)
    body = symmetric([(184, 0), (179, 32), (156, 56), (100, 62), (30, 51), (-50, 27), (-110, 13), (-136, 8), (-154, 0)])
    with patterned(c, body, across(62, "#88142c", color, "#ff5840", "#ffc090"), ink, 2.2, gloss=0.7):
        freckles(c, random.Random(5), (-110, 90, 50), 46, 3.8, "#ffe0a0d0")
        gill_slits(c, 116, 34, 24, 4, ink)
    for i in range(7, -1, -1):
        with placed(c, 84 - i * 28, 0, scale=1 - i * 0.085):
            plate = symmetric([(24, 0), (20, 20), (-8, 30), (-8, 30), (-10, 14), (-26, 0), (-26, 0)])
            rounded(c, plate, GOLD, GOLD_INK, 1.6, depth=0.8, gloss=0.9)
    for _ in both_sides(c):
        tube(c, walk(124, 24, 62, lambda t: 2.0 + t * 0.9), 8, 1.2, "#ffe8b0", "#ffffff", ink, 1.5)
    helmet = symmetric([(178, 0), (178, 0), (152, 14), (130, 32), (106, 30), (106, 30), (108, 12), (94, 0), (94, 0)])
    rounded(c, helmet, GOLD, GOLD_INK, 1.8, depth=0.8, gloss=0.9)
    dot(c, 128, 0, 12, GOLD_INK)
    lamp(c, 128, 0, 9 + pose.wave(), "#20e8ff")
    eyes(c, pose, 154, 39, 11, "#ffd820", ink, brow="#781028")


def giant_whale(c, pose):
    color, ink = "#4048d0", "#100e48"
    flukes = symmetric([(20, 0), (2, 16), (-22, 52), (-62, 76), (-62, 76), (-56, 44), (-54, 14), (-42, 0), (-42, 0)])
    with placed(c, -182, 0, 0.12 * pose.wave(0.75), scale=0.92 + 0.08 * pose.wave(0.5), scale_y=1):
        rounded(c, flukes, across(76, color, "#5878f0", "#d8f4ff"), ink, 2, depth=0.6, gloss=0.5)
    paddle = [(26, -8), (18, 24), (-14, 52), (-58, 62), (-62, 54), (-38, 30), (-26, -6)]
    flippers(c, pose, 98, 58, paddle, linear(0, 0, -40, 60, color, "#7098f8", "#f0fcff"), ink, 2)
    body = symmetric([(248, 0), (238, 34), (196, 66), (120, 82), (30, 70), (-60, 42), (-140, 20),
                      (-186, 11), (-216, 0)])
    with patterned(c, body, across(82, "#3030b0", color, "#4880f0", "#90e0ff"), ink, 2.4, gloss=0.65):
        for _ in both_sides(c):
            fill(c, spline([(250, 4), (228, 30), (186, 54), (140, 62), (90, 74), (120, 100), (250, 80)]), "#eaf8ff")
            stroke(c, spline([(246, 4), (228, 30), (186, 54), (156, 58), (148, 53)], closed=False), ink, 2.4)
            streak(c, [(96, 52), (30, 48), (-50, 26), (-150, 8)], 6, GOLD)
            for x, y, size in ((78, 38, 15), (34, 33, 12), (-6, 25, 9)):
                curl = walk(x - size, y + size * 0.7, size * 4.4, lambda t: -t * 2 - 6 * t ** 2.5)
                stroke(c, curl, GOLD, 2.6)
            for i in range(4):
                ball(c, 226 - i * 13, 9 + i * 6, 3.2, "#7890f8")
        for i in range(9):
            lamp(c, 70 - i * 27, 0, 4.5 - i * 0.3 + 0.8 * pose.wave(i * 0.12), "#60f8ff")
    glow(c, 138, 0, 58, "#ffe890", 0.45)
    rounded(c, spiked(138, 0, 40, 24, 8, 0), GOLD, GOLD_INK, 1.8, depth=0.8, gloss=0.9)
    for x, y in spiked(138, 0, 40, 24, 8, 0)[::2]:
        ball(c, x, y, 5, "#fff4f8", GOLD_INK)
    fill(c, oval(138, 0, 18), "#e89010", GOLD_INK, 1.2)
    ball(c, 138, 0, 13, "#ff2858", GOLD_INK)
    eyes(c, pose, 176, 45, 10, "#20c0f0", ink, brow="#3838b8")
