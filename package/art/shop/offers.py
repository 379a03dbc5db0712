"""The shop's items and prizes, at the size of its gold. Each function fills -50..50."""

from art.common.items import ITEMS
from art.common.shop import SIZE, offer
from art.lobby import mascots
from art.ui.style import COLORS, GOLD_INK, INK, SILVER, candy, gild, shaded
from paint import arc, circle, darker, ellipse, horizontal, line, path, picture, rect, vertical

NAMES = {
    1: "Gold",
    3: "Phone Card",
    4: "Trumpet",
    5: "Light Cannon",
    6: "Flower",
    7: "Misfire",
    8: "Slipper",
    9: "Voucher",
    10: "Auto Fire",
    11: "Lock Bullet",
}


def name(c, text):
    """Ends well short of the right edge: the picture is shown enlarged, with a count placed by its plain width."""
    c.text(text, c.width / 1.2 - 1, c.height / 2, 17, outline=INK, align=1)


for _type, _name in NAMES.items():
    picture(f"common/item/name{_type}.png", 140, 28, _name)(name)
for _type in (4, 5, 6, 7, 8, 10, 11):
    picture(f"common/shop/item{_type}.png", SIZE, SIZE, ITEMS[_type])(offer)


def credit(value, color):
    def draw(c):
        with c.at(rotate=-10):
            candy(c, rect(-50, -33, 100, 66, 10), color, gloss=0.35)
            gild(c, rect(-41, -24, 20, 15, 4), 1.2, 1)
            for radius in (5, 10, 15):
                c.fill(arc(29, -12, radius, 270, 360, 2.4), "#ffffffd0")
            c.text(f"${value}", 0, 11, 32, outline=darker(color, 0.6))

    return draw


for _value, _color in ((10, "#18b8a8"), (30, COLORS["purple"]), (100, COLORS["orange"])):
    picture(f"common/shop/credit{_value}.png", SIZE, SIZE, credit(_value, _color))(offer)


def mug(c):
    c.solid(ellipse(29, 3, 17, 21, 9), SILVER, INK, 2.5)
    body = path("M-42 -32 L28 -32 L25 30 Q24 42 -7 42 Q-38 42 -39 30 Z")
    c.solid(body, horizontal("#d3e4f7", (0.3, "#fff"), "#a9bfdd"), INK, 2.5)
    with c.inside(body):
        c.fill(path("M-45 22 Q-34 12 -24 22 Q-14 32 -5 22 Q5 12 14 22 Q22 30 30 22 L30 45 L-45 45 Z"), shaded("#1f9cff"))
    c.solid(ellipse(-7, -32, 35, 9), "#fff", INK, 2.5, bevel=0)
    c.fill(ellipse(-7, -31, 30, 6), vertical("#4a2108", "#9a5520"))
    with c.at(-6, 2, 0.27):
        mascots.reef_fish(c)


def cap(c):
    with c.at(0, 2, rotate=-8):
        c.solid(path("M-34 6 C-66 -14 -34 -40 0 -40 C34 -40 66 -14 34 6 Z"), SILVER, INK, 2.5, 4)
        candy(c, path("M-36 16 Q0 6 36 16 Q44 26 30 33 Q0 46 -30 33 Q-44 26 -36 16 Z"), "#24407e", gloss=0.4)
        candy(c, path("M-35 2 Q0 -6 35 2 L35 18 Q0 10 -35 18 Z"), "#2456b8")
        gild(c, path("M-33 14 Q0 24 33 14", 3.5) + circle(33, 13, 4).paired(), 1.2, 1)
        anchor = line([(0, -26), (0, -6)], 3.5) + line([(-6, -21), (6, -21)], 3) + circle(0, -29, 3, 2.4)
        c.solid(anchor + arc(0, -16, 11, 10, 170, 3.5), "#ffc92a", GOLD_INK, 1.3, 1)


def plush_shark(c):
    with c.at(3, 4, 0.43, -12):
        mascots.shark(c)


picture("common/shop/mug.png", SIZE, SIZE, mug)(offer)
picture("common/shop/cap.png", SIZE, SIZE, cap)(offer)
picture("common/shop/shark.png", SIZE, SIZE, plush_shark)(offer)
