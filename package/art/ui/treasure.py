"""Coins, chests and other riches. Each function that takes only a canvas fills -50..50."""

import random

from art.ui.glyphs import GLYPHS
from art.ui.style import GOLD, GOLD_INK, SILVER, candy, gild, shaded, sparkle
from paint import circle, darker, ellipse, horizontal, line, path, polygon, radial, rect, star, vertical


def coin(c):
    gild(c, circle(0, 0, 44), 3.5, 3)
    face = circle(0, 0, 33)
    c.fill(face, vertical("#f2a10f", "#ffd94a"))
    c.inner_shadow(face, "#9a4500c0", 1.5, 2)
    c.solid(GLYPHS["star"].scaled(0.54), vertical("#fffbd6", "#ffd23a"), "#c26c05", 2)
    sparkle(c, -25, -27, 15)


def lying_coin(c, x, y, radius, tilt=0):
    with c.at(x, y, radius / 20, tilt):
        top = ellipse(0, 0, 20, 10)
        side = top.moved(0, 6) + rect(-20, 0, 40, 6)
        c.fill((top + side).grown(1.6), "#7d3f04")
        c.fill(side, horizontal("#d9800a", (0.3, "#ffd94f"), "#c46a05"))
        c.fill(top, vertical("#fff6b0", "#ffcb2e"))
        c.fill(ellipse(0, 0, 14, 6.5), vertical("#eb9c10", "#ffe268"))


def coin_heap(c, x, y, width, rows, radius):
    """A mound of coins whose front row is centred on x, y."""
    chance = random.Random(rows)
    for row in reversed(range(rows)):
        half = (width / 2 - radius) * (1 - row / rows)
        count = max(1, round(half * 1.45 / radius) + 1)
        for index in chance.sample(range(count), count):
            across = half * (2 * index / (count - 1) - 1) if count > 1 else 0
            lift = row * radius * 0.62 + chance.uniform(-0.15, 0.15) * radius
            lying_coin(c, x + across, y - lift, radius, chance.uniform(-22, 22))


def coins(c):
    for x, y, count in [(-6, 8, 7), (25, 22, 5), (-26, 28, 3)]:
        for level in range(count):
            lying_coin(c, x + level % 2 * 1.5, y - level * 7, 21)
    with c.at(4, 24, 0.5, 12):
        coin(c)


def gem(c, x, y, size, color):
    with c.at(x, y, size / 20):
        candy(c, polygon([(-6, -8), (6, -8), (11, -2), (0, 10), (-11, -2)]), color, 1.2, 0)
        c.fill(polygon([(-6, -8), (0, -8), (-4, -2), (-11, -2)]) + polygon([(0, -8), (6, -8), (4, -2)]), "#ffffff90")
        c.fill(polygon([(-4, -2), (4, -2), (0, 10)]), "#ffffff60")


def money_bag(c, color="#d9893a"):
    candy(c, path("M-12 -22 L-24 -42 Q-12 -48 -6 -41 Q2 -50 9 -41 Q18 -47 25 -41 L12 -22 Z"), color)
    candy(c, path("M-12 -24 C-52 -2 -54 44 -14 45 L14 45 C54 44 52 -2 12 -24 Z"), color, bevel=6)
    gild(c, line([(-15, -23), (15, -23)], 7) + path("M8 -22 Q22 -20 27 -9", 4), 2, 1)
    with c.at(0, 14, 0.46):
        coin(c)


def chest(c, wood="#b4541f"):
    lid = path("M-38 -2 L-43 -30 Q-42 -44 -28 -44 L28 -44 Q42 -44 43 -30 L38 -2 Z")
    gild(c, lid)
    c.fill(lid.grown(-5), vertical(darker(wood, 0.55), darker(wood, 0.15)))
    c.fill(circle(0, -8, 42), radial(0, -8, 42, "#fff7b0", (0.4, "#ffd84a90"), "#ffd84a00"))
    coin_heap(c, 0, -2, 80, 4, 9)
    gem(c, -19, -11, 15, "#ff3d6e")
    gem(c, 21, -8, 13, "#29d5ff")
    box = polygon([(-41, 5), (41, 5), (37, 42), (-37, 42)]).grown(2)
    candy(c, box, wood)
    for y in (19, 30):
        c.fill(line([(-38, y), (38, y)], 1.4), darker(wood, 0.5))
    gild(c, box.rim(6) + rect(-45, 2, 90, 9, 3), 1.6, 1.2)
    gild(c, path("M-10 4 L10 4 L10 21 Q0 33 -10 21 Z"), 1.6, 1.2)
    c.fill(circle(0, 14, 3.4) + line([(0, 14), (0, 21)], 3), GOLD_INK)
    sparkle(c, 8, -25, 11)
    sparkle(c, -32, -4, 7)


METALS = [(GOLD, GOLD_INK), (SILVER, "#3b4c70"), (shaded("#e08a45"), "#5c2708")]


def crown(c, rank=1):
    paint, ink = METALS[rank - 1]
    points = path("M-33 28 L-42 -17 Q-27 2 -18 -1 Q-8 -8 0 -31 Q8 -8 18 -1 Q27 2 42 -17 L33 28 Z")
    c.solid(points + circle(41, -20, 6).paired() + circle(0, -34, 7.5), paint, ink, 2.5)
    c.solid(rect(-37, 24, 74, 13, 6), paint, ink, 2.5)
    candy(c, ellipse(0, 7, 7, 10), "#ff3558", 1.5, 1.5, 0.7)
    candy(c, circle(22, 13, 4.5).paired(), "#22c0ff", 1.5, 1)


def medal(c, rank):
    paint, ink = METALS[rank - 1]
    tail = polygon([(-24, 5), (-2, 14), (-13, 47), (-21, 37), (-35, 40)]).paired()
    candy(c, tail, ("#f5403c", "#1f9cff", "#4ccd25")[rank - 1])
    c.solid(star(0, -10, 35, 31, 14).grown(2), paint, ink, 2.5)
    c.bevel(circle(0, -10, 26), 1.5, "#00000070", "#fff")
    c.text(str(rank), 0, -11, 40, outline=ink)
