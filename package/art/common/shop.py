"""The shop's offers, from a handful of coins to a hoard, and the coin and digits that many dialogs share."""

from art.ui import treasure
from art.ui.style import COLORS, GOLD_INK, emblem, sparkle
from paint import circle, digit_map, picture, radial, vertical

SIZE = 144


def handful(c):
    treasure.coin_heap(c, 0, 26, 80, 2, 17)
    with c.at(0, -4, 0.52, -10):
        treasure.coin(c)


def heap(c):
    treasure.coin_heap(c, 0, 32, 96, 8, 12)
    with c.at(14, 24, 0.38, 10):
        treasure.coin(c)


def on_coins(draw, rows):
    """The thing, standing between two heaps of so many rows."""

    def arrange(c):
        with c.at(0, -5, 0.88):
            draw(c)
        for x in (-27, 27):
            treasure.coin_heap(c, x, 40, 46, rows, 8.5)

    return arrange


def royal_chest(c):
    treasure.chest(c, COLORS["purple"])
    with c.at(0, -24, 0.52):
        treasure.crown(c)


def offer(c, draw):
    with c.at(SIZE / 2, SIZE / 2, SIZE / 100):
        c.fill(circle(0, 0, 50), radial(0, 0, 50, "#fff8c0e0", (0.55, "#ffe98a70"), "#ffe98a00"))
        emblem(c, draw, 0, -2, 86)
        sparkle(c, 36, -30, 7)
        sparkle(c, -39, -12, 5)


GOLD_OFFERS = [
    handful,
    treasure.coins,
    heap,
    on_coins(treasure.money_bag, 2),
    on_coins(treasure.chest, 2),
    on_coins(royal_chest, 4),
]

for _number, _draw in enumerate(GOLD_OFFERS, start=1):
    picture(f"common/shop/gold{_number}.png", SIZE, SIZE, _draw)(offer)
picture("module/common/jinbi3.png", 96, 96, treasure.coin)(emblem)


@digit_map("module/common/shuzi3.png", "0123456789", 18, 24)
def digit(c, character):
    c.text(character, 9, 11.5, 24, vertical("#fffbd0", "#ffd83e"), GOLD_INK, 1.6)
