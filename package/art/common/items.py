"""The items, numbered by type, and the shop's offers. Each function fills -50..50."""

from art.ui import icons, treasure
from art.ui.glyphs import GLYPHS
from art.ui.style import COLORS, GOLD_INK, INK, SILVER, candy, emblem, gild, sparkle
from paint import arc, circle, ellipse, line, path, picture, polygon, radial, rect, union

BLUE, GREEN, YELLOW, ORANGE, RED, PURPLE = COLORS.values()
BOLT = polygon([(8, -30), (-17, 5), (-2, 5), (-8, 30), (17, -7), (2, -7)]).grown(1)


def phone_card(c):
    with c.at(rotate=-12):
        candy(c, rect(-44, -29, 88, 58, 9), "#18b8a8", gloss=0.35)
        gild(c, rect(-35, -16, 22, 17, 4), 1.2, 1)
        c.fill(union(line([(x, 16), (x + 8, 16)], 4) for x in (-33, -19, -5)), "#e8fffb")
        c.fill(GLYPHS["phone"].scaled(0.44).moved(24, 0), "#fff")


def _cannon(c, color):
    with c.at(-4, -2, rotate=55):
        candy(c, path("M-14 -38 L14 -38 L21 14 C21 42 -21 42 -21 14 Z") + circle(0, 38, 6), color, bevel=5)
        gild(c, rect(-19, -45, 38, 12, 5) + rect(-19, -16, 38, 6, 3), 2, 1.5)
    candy(
        c,
        circle(-8, 24, 16, 7) + union(line([(-14, 0), (14, 0)], 4).rotated(a).moved(-8, 24) for a in (0, 60, 120)),
        "#c9772f",
        2,
        1.5,
    )
    gild(c, circle(-8, 24, 5), 1.5, 1)


def light_cannon(c):
    c.fill(circle(24, -20, 28), radial(24, -20, 28, "#fff", (0.4, "#6ff0ffd0"), "#2fc8ff00"))
    with c.at(-7, 7, 0.92):
        _cannon(c, BLUE)
    gild(c, BOLT.scaled(0.85).rotated(20).moved(31, -22), 2, 1.2)
    sparkle(c, 0, -34, 10, "#6ff0ff")


def flower(c):
    with c.at(rotate=18):
        leaves = path("M0 30 Q4 6 30 10 Q24 34 0 30 Z") + path("M0 38 Q-6 14 -30 20 Q-22 42 0 38 Z")
        candy(c, line([(0, 0), (0, 46)], 5) + leaves, GREEN, 2, 1.5)
        candy(c, ellipse(0, -33, 20, 12), "#d91c48", 2)
        c.fill(path("M-3 -35 Q6 -38 7 -33 Q0 -27 -10 -33 Q-8 -43 10 -40", 2), "#7a0a24")
        candy(c, path("M27 -34 C34 -6 18 9 0 9 C-14 6 -16 -20 27 -34 Z"), "#f52f58", 2)
        candy(c, path("M-27 -34 C-34 -6 -18 9 0 9 C22 6 16 -22 -27 -34 Z"), "#ff4a6e", 2)


def misfire(c):
    with c.at(rotate=45):
        candy(c, path("M-9 28 Q-12 44 0 58 Q12 44 9 28 Z"), ORANGE, 1.5)
        c.fill(path("M-4 30 Q-5 40 0 47 Q5 40 4 30 Z"), "#fff3a0")
        candy(c, path("M12 4 Q30 16 28 38 L10 28 Z").paired(), RED)
        body = path("M0 -54 C24 -32 20 6 12 30 L-12 30 C-20 6 -24 -32 0 -54 Z")
        c.solid(body, SILVER, INK, 2.5, 4)
        candy(c, body & rect(-25, -56, 50, 28), RED, 0.5)
    candy(c, circle(3, -3, 10, 4) + line([(-4, -10), (10, 4)], 4), RED, 1, 0)


def slipper(c):
    with c.at(rotate=32):
        sole = path("M2 -47 C32 -46 25 -8 19 10 C24 54 -22 54 -18 14 C-14 -4 -34 -46 2 -47 Z")
        candy(c, sole.moved(3, 3), "#e8f2ff")
        candy(c, sole, "#22b8f5", 1.5)
        candy(c, path("M-17 6 Q-17 -16 0 -27 Q20 -16 20 4", 8), YELLOW, 2, 1.5)
        candy(c, circle(0, -27, 6), RED, 1.5, 1.5)


def voucher(c):
    ticket = rect(-44, -25, 88, 50, 6) - circle(45, 0, 9).paired()
    candy(c, ticket.rotated(-28).moved(-1, -5), "#ff6aa8")
    with c.at(1, 9, rotate=-8):
        gild(c, ticket)
        c.fill(rect(-30, -18, 60, 36, 5).rim(2), "#b45a05")
        candy(c, GLYPHS["star"].scaled(0.3), RED, 1.2, 1.2)


def auto_fire(c):
    turn = arc(0, 0, 38, 200, 322, 9) + polygon([(39, -34), (39, -14), (20, -19)]).grown(2)
    candy(c, turn + turn.rotated(180), GREEN, 2, 1.8)
    with c.at(0, 0, 0.7):
        _cannon(c, RED)


def lock_bullet(c):
    c.fill(circle(0, 0, 34), radial(0, 0, 34, "#5fe0ff", "#1268d0"))
    ticks = union(line([(0, -24), (0, -44)], 8).rotated(angle) for angle in range(0, 360, 90))
    candy(c, circle(0, 0, 34, 9) + ticks, RED, bevel=1.8)
    fish = path("M19 0 Q4 -17 -10 -3 L-19 -10 Q-16 0 -19 10 L-10 3 Q4 17 19 0 Z")
    gild(c, fish, 1.8, 1.2)
    c.fill(circle(10, -2, 2), GOLD_INK)


ITEMS = {
    1: treasure.coins,
    3: phone_card,
    4: icons.trumpet,
    5: light_cannon,
    6: flower,
    7: misfire,
    8: slipper,
    9: voucher,
    10: auto_fire,
    11: lock_bullet,
}

for _type, _draw in ITEMS.items():
    picture(f"common/item/item{_type}.png", 96, 96, _draw)(emblem)
