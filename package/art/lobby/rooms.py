"""The four cards of the room list, each with its own waters and its own host."""

from art.lobby import mascots, reef, water
from art.ui import panels, treasure
from art.ui.style import GOLD_INK, button, emblem
from paint import alpha, darker, digit_map, ellipse, picture, radial, rect, vertical

WIDTH, HEIGHT = 280, 360


def _shallows(c):
    reef.kelp(c, 240, 280, 170)
    reef.staghorn(c, 45, 285, 105)
    reef.anemone(c, 205, 280, 58)
    reef.dome_coral(c, 30, 310, 34)


def _lagoon(c):
    reef.kelp(c, 35, 290, 210, "#b6ec3c")
    reef.sea_fan(c, 240, 285, 115, "#ff6fb0")
    reef.sponge(c, 48, 292, 76)


def _deep(c):
    water.wreck(c, 150, 265, 0.62, "#2a1a80")
    reef.sponge(c, 240, 290, 86, "#3fe0ff")
    reef.staghorn(c, 36, 290, 84, "#ff6ae0")


def _vault(c):
    treasure.coin_heap(c, 20, 310, 230, 11, 13)
    treasure.coin_heap(c, 262, 310, 230, 11, 13)
    treasure.coin_heap(c, 140, 345, 330, 5, 14)
    treasure.gem(c, 44, 240, 24, "#29d5ff")
    treasure.gem(c, 240, 236, 22, "#b45cff")


# Title, the water's light, middle and dark, the floor, the ribbon, the scenery and the host.
ROOMS = [
    ("Coral Bay", ("#8ff4ff", "#1fb4f0", "#0a6cd0"), "#f5e2a4", "#1683f0", _shallows, mascots.reef_fish),
    ("Turtle Lagoon", ("#c8ffc0", "#1fd0a8", "#067f86"), "#e6e69c", "#22a53a", _lagoon, mascots.turtle),
    ("Shark Wreck", ("#e0b0ff", "#7a4ae8", "#2a1a8c"), "#6a55c4", "#8f3fe8", _deep, mascots.shark),
    ("King's Hoard", ("#ffe08a", "#f5542e", "#8c0f3c"), "#c4601c", "#e8302a", _vault, mascots.whale_king),
]


def card(c, index):
    title, (light, middle, dark), floor, ribbon, scenery, host = ROOMS[index]
    body = rect(12, 26, WIDTH - 24, HEIGHT - 40, 30)
    c.shadow(body, "#000c30c0", 4, 4)
    window = panels.gold_frame(c, body, 7, radial(140, 130, 230, light, (0.45, middle), dark))
    with c.inside(window):
        water.rays(c, 140, -70, 400, 0.26)
        water.shoal(c, 150, 110, 14, alpha(dark, 0.35), 0.8)
        c.fill(ellipse(140, 345, 260, 88), vertical(floor, (0.55, darker(floor, 0.3))), 1.5)
        scenery(c)
        for x, y, radius in [(236, 108, 8), (248, 86, 5), (40, 110, 6), (32, 132, 3.5)]:
            reef.bubble(c, x, y, radius)
    c.inner_shadow(window, alpha(darker(dark, 0.6), 0.7), 5)
    with c.at(141, 174, 0.95, -9), c.layer(shadow=(alpha(darker(dark, 0.6), 0.6), 5, 8)) as layer:
        host(layer)
    with c.at(0, 2, 0.8):
        panels.ribbon(c, ribbon, WIDTH / 0.8)
    c.text(title, 140, 29, 26, outline=darker(ribbon, 0.65))


for _index in range(len(ROOMS)):
    button(f"hall/room/room{_index + 1}", WIDTH, HEIGHT, _index)(card)


@picture("hall/room/info.png", 236, 84)
def info(c):
    plaque = rect(6, 3, c.width - 12, c.height - 8, 20)
    c.shadow(plaque, blur=1.5, dy=2)
    c.inner_shadow(panels.gold_frame(c, plaque, 3, vertical("#134a9e", "#071f56")), "#45d4ff70", 4, 0)


@digit_map("hall/room/digits.png", "0123456789x", 24, 34)
def digit(c, character):
    c.text(character, 12, 16, 32, vertical("#fffbd0", "#ffd83e", "#ff9d14"), GOLD_INK, 2)


@picture("games/loading/loadingYu.png", 84, 60)
def loading_fish(c):
    emblem(c, mascots.reef_fish, 45, 30, 37)
