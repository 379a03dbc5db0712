"""The seat panels' plates and buttons, and the level-up panel's star."""

import math

from art.ui import buttons, treasure
from art.ui.panels import gold_frame
from art.ui.style import GOLD_INK, button, gild
from paint import circle, digit_map, picture, polygon, radial, rect, vertical

button("games/ui/levelUp", 54, 54, "plus")(buttons.round_button)
button("games/ui/levelDown", 54, 54, "minus", "orange")(buttons.round_button)


@picture("games/ui/playerPlate.png", 264, 76)
def player_plate(c):
    body = rect(20, 4, 241, 66, 18)
    c.shadow(body, blur=1.2, dy=2)
    c.inner_shadow(gold_frame(c, body, 3, vertical("#1766bf", "#0c3a84")), "#45d4ff90", 4, 0)
    purse = rect(84, 37, 168, 26, 13)
    c.fill(purse, "#051a46d0")
    c.inner_shadow(purse, "#000820c0")
    with c.at(94, 50, 0.3):
        treasure.coin(c)


@picture("games/ui/playerButton.png", 72, 72)
def player_button(c):
    """The ring that a portrait is set into."""
    c.shadow(circle(36, 36, 33), blur=1.2, dy=1.5)
    gold_frame(c, circle(36, 36, 33), 6, "#0b357c")


def around(x, y, radius, turns):
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


@picture("games/fish/upLevel/rays.png", 400, 400)
def rays(c):
    light = radial(200, 200, 200, "#fffbd0f0", (0.45, "#ffd84a90"), "#ffc53a00")
    for ray in range(12):
        c.fill(polygon([(200, 200), around(200, 200, 210, ray / 12), around(200, 200, 210, (ray + 0.5) / 12)]), light)
    c.fill(circle(200, 200, 130), radial(200, 200, 130, "#fff6c0c0", "#ffd84a00"))


@picture("games/fish/upLevel/star.png", 240, 240)
def star(c):
    shape = polygon([around(120, 126, 70 if corner % 2 else 106, corner / 10) for corner in range(10)]).grown(6)
    c.shadow(shape)
    gild(c, shape, 2.5, 4)
    c.inner_shadow(gold_frame(c, circle(120, 126, 62), 5, radial(120, 150, 80, "#2aa0f0", "#0b357c")))


@digit_map("games/fish/upLevel/digits.png", "0123456789", 38, 64)
def level_digit(c, character):
    c.text(character, 19, 31, 56, vertical("#fffbd0", "#ffd83e"), GOLD_INK, 2.5)
