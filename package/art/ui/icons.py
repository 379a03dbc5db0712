"""Coloured icons, which also serve as buttons. Each function fills -50..50: place it with `style.emblem`."""

import math
from functools import partial

from art.ui import treasure
from art.ui.buttons import orb
from art.ui.glyphs import BALLOON, CUP, CUP_HANDLES, GEAR, GLYPHS, glyph
from art.ui.style import COLORS, GOLD_INK, INK, PAPER, SILVER, button, candy, emblem, gild, shaded, sparkle
from paint import arc, circle, ellipse, line, path, polygon, rect, union, vertical

BLUE, GREEN, YELLOW, ORANGE, RED, PURPLE = COLORS.values()
PINK = "#ff6aa8"
SKIN = "#ffc999"


def shop(c):
    candy(c, rect(-37, -12, 74, 52, 4), "#ffd9a0")
    c.solid(rect(-29, 0, 58, 26, 4), vertical("#0b3c86", "#2aa7f0"), GOLD_INK, 1.5, 0)
    with c.at(0, 16, 0.36):
        treasure.coin(c)
    candy(c, rect(-43, 30, 86, 14, 5), "#cf7a2e")
    stripes = [
        polygon([(i * 14 - 7, -38), (i * 14 + 7, -38), (i * 18 + 9, -12), (i * 18 - 9, -12)]) + circle(i * 18, -11, 9)
        for i in range(-2, 3)
    ]
    c.solid(union(stripes), PAPER, "#6d0d0d", 2.5, 0)
    c.fill(union(stripes[::2]), shaded(RED))
    c.bevel(union(stripes), 2.5)
    gild(c, rect(-39, -45, 78, 9, 4))


def ranking(c):
    gild(c, CUP_HANDLES)
    gild(c, CUP, bevel=4)
    gild(c, rect(-31, -46, 62, 8, 4))
    candy(c, rect(-26, 28, 52, 17, 4), "#a8502a")
    gild(c, rect(-13, 33, 26, 7, 2), 1, 1)
    c.solid(GLYPHS["star"].scaled(0.3).moved(0, -18), "#fff", "#c26c05", 1.5, 0)
    sparkle(c, -20, -30, 12)


def _person(c, shirt, hair):
    candy(c, path("M-28 40 C-30 0 30 0 28 40 Q0 47 -28 40 Z"), shirt)
    candy(c, circle(0, -12, 21), SKIN)
    candy(c, path("M-22 -10 C-30 -48 30 -48 22 -10 Q18 -20 8 -24 Q-6 -14 -18 -19 Z"), hair, 2, 1.5)
    c.fill(ellipse(8, -9, 2.4, 3.4).paired() + arc(0, -5, 8, 40, 140, 2), "#5a2610")


def friends(c):
    with c.at(21, -6, 0.9):
        _person(c, PINK, "#ffb52e")
    with c.at(-16, 3):
        _person(c, GREEN, "#9a4c1e")


def chat(c):
    candy(c, BALLOON.scaled(-0.62, 0.62).moved(18, 19), GREEN)
    with c.at(-6, -10, 0.88):
        c.solid(BALLOON, vertical("#fff", "#c2e6ff"), INK, 3, 3)
        c.fill(union(circle(x, -6, 7) for x in (-21, 0, 21)), shaded(BLUE))


def settings(c):
    c.solid(GEAR, SILVER, INK, 3, 2.5)
    orb(c, BLUE, 0, 0, 20)


def help_book(c):
    with c.at(rotate=-8):
        candy(c, rect(-33, -30, 68, 74, 8), PURPLE)
        c.fill(rect(-27, 28, 61, 11, 4), PAPER)
        candy(c, rect(-33, -43, 68, 71, 8), PURPLE, gloss=0.3)
        gild(c, rect(-33, -43, 9, 71, 4), 1.5, 1.2)
        gild(c, GLYPHS["help"].scaled(0.58).moved(5, -7), 2, 1.2)


def face(c):
    candy(c, circle(0, 0, 42), "#ffcb21", bevel=5, gloss=0.4)
    c.fill(ellipse(14, -9, 5, 8).paired() + arc(0, 2, 22, 25, 155, 5), GOLD_INK)


def service(c):
    candy(c, arc(0, -2, 37, 180, 360, 9), BLUE)
    with c.at(0, 3, 0.74):
        face(c)
    candy(c, path("M38 18 Q35 41 8 40", 4) + ellipse(4, 40, 9, 6), BLUE, 2, 1.2)
    candy(c, rect(29, -12, 17, 34, 8).paired(), RED)


def _pencil(c):
    c.solid(polygon([(-8, 22), (8, 22), (0, 40)]), SKIN, GOLD_INK, 2, 0)
    c.fill(polygon([(-3, 33), (3, 33), (0, 41)]), INK)
    candy(c, rect(-8, -38, 16, 16, 5), PINK, 2)
    candy(c, rect(-8, -26, 16, 48), YELLOW, 2)


def feedback(c):
    c.solid(rect(-39, -43, 64, 84, 8), PAPER, GOLD_INK, 2.5)
    c.fill(union(line([(-27, y), (12 - max(y, 0), y)], 5) for y in (-26, -10, 6, 22)), "#5aa7e8")
    with c.at(20, 5, 1.05, 35):
        _pencil(c)


def gift(c, color=RED):
    gild(c, path("M0 -22 C8 -56 46 -34 12 -22", 8).paired())
    candy(c, rect(-34, -6, 68, 50, 5), color)
    gild(c, rect(-8, -6, 16, 50), 1.2)
    c.fill(rect(-34, 0, 68, 8), vertical("#30000070", "#30000000"))
    candy(c, rect(-41, -21, 82, 21, 5), color, gloss=0.3)
    gild(c, rect(-9, -23, 18, 23, 2), 1.5)
    sparkle(c, -30, -20, 11)


def sign_in(c):
    page = rect(-40, -36, 80, 78, 11)
    c.solid(page, PAPER, "#6d1d0d", 2.5)
    c.solid(page & rect(-40, -36, 80, 23), shaded(RED), bevel=0)
    c.solid(rect(15, -46, 9, 21, 5).paired(), SILVER, INK, 2, 1)
    c.fill(union(rect(x, y, 12, 10, 3) for x in (-31, -14, 3, 19) for y in (-6, 9, 24)), "#efcf98")
    candy(c, GLYPHS["check"].scaled(0.62).moved(2, 13), GREEN, bevel=1.8)


def free_coins(c):
    treasure.money_bag(c, GREEN)
    for x, y in [(-32, 36), (31, 37), (33, 30)]:
        treasure.lying_coin(c, x, y, 15)


def video(c):
    candy(c, rect(-45, -35, 90, 70, 14), PURPLE, gloss=0.35)
    c.fill(union(rect(x, y, 9, 7, 2) for x in range(-34, 30, 15) for y in (-30, 23)), "#fff")
    gild(c, polygon([(-10, -13), (15, 0), (-10, 13)]).grown(3))


def mail(c):
    c.solid(rect(-44, -31, 88, 64, 8), PAPER, GOLD_INK, 2.5)
    c.fill(line([(-41, 30), (-10, 0)], 2).paired(), "#d0a05a")
    c.solid(polygon([(-39, -28), (39, -28), (0, 7)]).grown(3), PAPER, "#b47a2e", 1.5)
    candy(c, circle(0, 6, 11), RED, 1.5, gloss=0.5)


def phone(c):
    candy(c, rect(-27, -46, 54, 92, 11), "#51638f")
    c.solid(rect(-21, -35, 42, 66, 3), shaded("#2cc6ff"), bevel=0, gloss=0.5)
    c.fill(circle(0, 38, 4) + line([(-6, -40), (6, -40)], 2.5), "#dbe7f5")


def lock(c):
    c.solid(path("M-20 -4 L-20 -18 C-20 -48 20 -48 20 -18 L20 -4", 11), SILVER, INK, 2.5)
    gild(c, rect(-35, -10, 70, 54, 12), bevel=3)
    c.fill(circle(0, 11, 8) + line([(0, 12), (0, 28)], 7), GOLD_INK)


def task(c):
    candy(c, rect(-37, -40, 74, 86, 9), "#cf7a2e")
    c.solid(rect(-29, -31, 58, 69, 4), PAPER, bevel=0)
    c.solid(rect(-16, -42, 32, 14, 5) + circle(0, -41, 7), SILVER, INK, 2, 1.2)
    for y in (-14, 5, 24):
        candy(c, GLYPHS["check"].scaled(0.2).moved(-16, y), GREEN, 1, 0)
        c.fill(line([(-1, y), (20, y)], 5), "#c99a56")


def lucky_draw(c):
    gild(c, circle(0, 2, 44))
    slice_ = polygon([(0, 0), (0, -60), (52, -30)]) & circle(0, 0, 35)
    with c.at(0, 2):
        for index, color in enumerate([RED, YELLOW, GREEN, BLUE, PURPLE, PINK]):
            c.fill(slice_.rotated(index * 60 + 30), shaded(color))
            c.fill(line([(0, 0), (0, -35)], 2).rotated(index * 60 + 30), "#fff")
        c.inner_shadow(circle(0, 0, 35), blur=2)
        c.fill(
            union(circle(40 * math.sin(i * math.pi / 6), 40 * math.cos(i * math.pi / 6), 2.4) for i in range(12)),
            "#fff",
        )
        gild(c, circle(0, 0, 10) + polygon([(-7, -4), (7, -4), (0, -26)]), 2, 1.5)


def trumpet(c):
    with c.at(-5, 2, rotate=-18):
        candy(c, rect(-22, 6, 13, 30, 5), RED)
        candy(c, rect(-41, -14, 24, 28, 9), RED)
        gild(c, path("M-22 -13 Q4 -15 22 -34 L22 34 Q4 15 -22 13 Z"), bevel=4)
        gild(c, ellipse(22, 0, 11, 35))
        c.fill(ellipse(23, 0, 6.5, 27), vertical("#7a3400", "#d9800a"))
        candy(c, union(line([(42, 0), (50, 0)], 5).rotated(angle) for angle in (-24, 0, 24)), "#7fe3ff", 1.5, 0)


def on_orb(c, name, color):
    orb(c, color, 0, 0, 45)
    glyph(c, name, 0, 0, 52)


def bright_glyph(c, name, color):
    candy(c, GLYPHS[name], color, 3, 3, 0.3)


ICONS = {
    **{draw.__name__: draw for draw in (shop, ranking, friends, chat, settings, service, feedback, gift, sign_in)},
    **{draw.__name__: draw for draw in (free_coins, video, mail, phone, lock, task, lucky_draw, trumpet, face)},
    **{draw.__name__: draw for draw in (treasure.coin, treasure.coins, treasure.money_bag, treasure.chest)},
    **{f"medal{rank}": partial(treasure.medal, rank=rank) for rank in (1, 2, 3)},
    **{f"crown{rank}": partial(treasure.crown, rank=rank) for rank in (1, 2, 3)},
    "help": help_book,
    "male": partial(on_orb, name="male", color=BLUE),
    "female": partial(on_orb, name="female", color=PINK),
    "star": partial(bright_glyph, name="star", color=YELLOW),
    "heart": partial(bright_glyph, name="heart", color=RED),
    "check": partial(bright_glyph, name="check", color=GREEN),
}

for _name, _draw in ICONS.items():
    button(f"ui/icon/{_name}", 96, 96, _draw)(emblem)
