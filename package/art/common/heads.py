"""The players' portraits: a crew of twelve, men at even numbers and women at odd ones."""

from art.ui.glyphs import GLYPHS
from art.ui.style import candy, gild
from paint import arc, circle, darker, ellipse, lighter, line, path, picture, radial, rect, union

SIZE = 88
FAIR, TAN, BROWN, DARK = "#ffd2ab", "#f2b07c", "#c9824f", "#96593a"
LINE = "#4a1f12"


def _part(c, shape, color):
    candy(c, shape, color, 1.3, 1.8)


def captain_cap(c):
    _part(c, path("M-25 -19 L-33 -33 Q0 -52 33 -33 L25 -19 Z"), "#eef4ff")
    _part(c, path("M-26 -23 L26 -23 L27 -16 Q0 -6 -27 -16 Z"), "#27407c")
    gild(c, line([(-24, -21), (24, -21)], 2) + GLYPHS["star"].scaled(0.14).moved(0, -32), 0.8, 0.6)


def pirate_hat(c):
    hat = path("M-43 -15 Q-34 -26 -26 -28 Q0 -60 26 -28 Q34 -26 43 -15 Q0 -22 -43 -15 Z")
    _part(c, hat, "#3d3560")
    gild(c, hat.rim(2), 0.4, 0.5)
    c.fill(circle(0, -32, 5.5) + rect(-3, -29, 6, 5.5, 1.5) - circle(2.2, -32, 1.5).paired(), "#fff")


def bandana(c):
    _part(c, path("M22 -16 L38 -22 L35 -10 Z") + path("M22 -16 L36 -4 L27 0 Z"), "#d92f2f")
    _part(c, path("M-27 -10 C-30 -46 30 -46 27 -10 Q0 -22 -27 -10 Z"), "#f5403c")
    c.fill(union(circle(x, y, 2) for x, y in [(-17, -21), (-7, -29), (3, -22), (12, -29), (19, -20)]), "#fff")


def goggles(c):
    _part(c, line([(-26, -20), (26, -20)], 5), "#ff801c")
    candy(c, rect(-19, -31, 38, 17, 8), "#ffb912", 1.3, 1)
    candy(c, rect(-15.5, -28, 31, 11, 5), "#5fe0ff", 0.8, 0, 0.8)


def straw_hat(c):
    _part(c, ellipse(0, -20, 42, 8), "#f5cf6b")
    _part(c, path("M-22 -21 C-24 -48 24 -48 22 -21 Q0 -16 -22 -21 Z"), "#f5cf6b")
    _part(c, path("M-21 -24 Q0 -19 21 -24", 4), "#f5403c")


def blossom(c):
    with c.at(19, -23):
        _part(c, union(circle(0, -6.5, 5).rotated(angle) for angle in range(0, 360, 72)), "#ff7ab8")
        _part(c, circle(0, 0, 3), "#ffd83e")


def tiara(c):
    gild(c, path("M-16 -26 L-20 -40 L-8 -34 L0 -45 L8 -34 L20 -40 L16 -26 Q0 -30 -16 -26 Z"), 1.2, 1)
    _part(c, circle(0, -33, 2.6), "#22c0ff")


# Backdrop, skin, hair, shirt, headwear, and whether a man has a beard.
CREW = [
    ("#22b4f5", FAIR, "#9a4c1e", "#f5403c", None, False),
    ("#ff8fc0", FAIR, "#ffc233", "#22b4f5", blossom, False),
    ("#1fcfb0", TAN, "#e4e9f2", "#27407c", captain_cap, True),
    ("#ffc233", TAN, "#d9432a", "#1fae6b", pirate_hat, False),
    ("#ff9a3c", BROWN, "#3a2a38", "#eef4ff", bandana, False),
    ("#5fd65a", BROWN, "#3a2a38", "#ffb912", goggles, False),
    ("#a877ff", FAIR, "#d9661c", "#b02a3a", pirate_hat, True),
    ("#3f9cff", FAIR, "#35d6c4", "#a455f5", tiara, False),
    ("#ffd23e", DARK, "#2e2230", "#1f9cff", goggles, False),
    ("#25cfe0", TAN, "#7a3c1c", "#ff6aa8", straw_hat, False),
    ("#6fd648", TAN, "#4a3020", "#ff801c", straw_hat, True),
    ("#ff7a6b", DARK, "#4a2a5c", "#eef4ff", captain_cap, False),
]


def _features(c, hair, woman):
    c.fill(ellipse(15, 10, 5, 3).paired(), "#ff5a5a70", 1.2)
    c.fill(ellipse(10, 1, 5, 5.8).paired(), "#fff")
    c.fill(ellipse(9.6, 1.3, 3.7, 4.7).paired(), "#35200f")
    c.fill(circle(-10.8, -0.6, 1.5) + circle(8.4, -0.6, 1.5), "#fff")
    c.fill(path("M5 -9 Q10 -11.5 15 -9", 1.4 if woman else 2.6).paired(), darker(hair, 0.4))
    if woman:
        c.fill(path("M5.5 -2 Q10 -7 14.5 -2 L17 -3.5", 1.6).paired(), LINE)
    c.fill(arc(0, 7, 2.4, 20, 160, 1.2), "#8a402080")
    smile = path("M-7 14 Q0 16 7 14 Q5 21 0 21 Q-5 21 -7 14 Z")
    c.solid(smile, "#8c1c28", "#d9405c" if woman else LINE, 0.8, 0)
    c.fill(smile & rect(-8, 13, 16, 4), "#fff")


def portrait(c, number):
    backdrop, skin, hair, shirt, headwear, bearded = CREW[number]
    woman = number % 2 == 1
    with c.at(SIZE / 2, SIZE / 2, SIZE / 100), c.inside(circle(0, 0, 49.5)):
        c.fill(circle(0, 0, 50), radial(0, -5, 58, lighter(backdrop, 0.7), darker(backdrop, 0.08)))
        with c.at(0, 2):
            if woman:
                _part(
                    c,
                    path("M0 -35 C-40 -35 -28 4 -36 22 Q-38 40 -18 40 L18 40 Q38 40 36 22 C28 4 40 -35 0 -35 Z"),
                    darker(hair, 0.12),
                )
            _part(c, ellipse(0, 52, 33, 23), shirt)
            _part(c, rect(-7, 18, 14, 19, 7), darker(skin, 0.08))
            _part(c, circle(24, 4, 5).paired(), skin)
            face = path("M-24 -6 C-24 -38 24 -38 24 -6 C25 18 12 27 0 27 C-12 27 -25 18 -24 -6 Z")
            c.solid(
                face,
                radial(-4, -2, 34, lighter(skin, 0.2), (0.6, skin), darker(skin, 0.12)),
                darker(skin, 0.55),
                1.3,
                0,
            )
            if bearded:
                _part(
                    c, path("M-24 2 Q-20 15 -9 12 Q0 8 9 12 Q20 15 24 2 C29 28 10 38 0 39 C-10 38 -29 28 -24 2 Z"), hair
                )
            _features(c, hair, woman)
            parted = "M-26 6 C-36 -46 36 -46 26 6 Q22 -12 6 -21 Q-4 -12 -20 -10 Z"
            tousled = "M-25 0 C-32 -24 -20 -34 -10 -34 L-8 -40 L0 -35 L10 -40 L11 -34 C28 -30 29 -14 25 0 L20 -15 Q8 -13 2 -19 Q-8 -12 -20 -15 Z"
            _part(c, path(parted if woman else tousled), hair)
            if headwear:
                headwear(c)


for _number in range(len(CREW)):
    picture(f"common/head/head{_number}.png", SIZE, SIZE, _number)(portrait)
