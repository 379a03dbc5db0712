"""The game's logo, and the big button below it."""

from art.lobby import reef
from art.ui import panels, treasure
from art.ui.buttons import slab
from art.ui.style import COLORS, sparkle
from paint import linear, picture, polygon, text, union

WIDTH, HEIGHT = 640, 300


def _arched(word, y, size, advances, bend):
    """The word with each letter tilted along an arch. `advances` are the letters' widths as shares of the size."""
    x, letters = -sum(advances) * size / 2, []
    for letter, advance in zip(word, advances):
        centre = x + advance * size / 2
        letters.append(text(letter, 0, 0, size).rotated(centre * bend * 115).moved(centre, y + centre * centre * bend))
        x += advance * size
    return union(letters).grown(size * 0.052)


def _lettering(c, letters, colors, side):
    _, top, _, bottom = letters.bounds()
    block = union(letters.moved(0, depth) for depth in range(0, 10, 2))
    c.shadow(block.grown(11), "#001238a0", 4, 4)
    c.fill(block.grown(10), "#0a2a6c")
    c.fill(block.grown(6), linear(0, top, 0, bottom, "#fff", "#a8e6ff"))
    c.fill(block.grown(2), side)
    c.fill(letters, linear(0, top, 0, bottom, *colors))
    c.bevel(letters, 2.4, "#ffffffe8", side + "90")


def logo(c):
    """Fills WIDTH x HEIGHT from the origin."""
    with c.at(WIDTH / 2, 0):
        for flip, coral, weed in [(False, "#ff5d7e", "#2fcf6e"), (True, "#ff8a3c", "#35d6a0")]:
            with c.at(flip=flip), c.at(180, 170, rotate=32):
                reef.kelp(c, 30, 10, 125, weed)
                reef.staghorn(c, 0, 0, 130, coral)
        with c.at(-178, 226, 0.85):
            panels.ribbon(c)
        c.text("FISHING ARCADE", 0, 257, 25, "#fff8d8", "#7a0f0a")
        _lettering(
            c,
            _arched("CORAL", 76, 100, (0.72, 0.84, 0.76, 0.74, 0.62), 0.0004),
            ("#e8ffff", (0.4, "#4fe0ff"), "#1287f0"),
            "#0b4aa8",
        )
        _lettering(
            c,
            _arched("CANNON", 168, 112, (0.7, 0.74, 0.8, 0.8, 0.85, 0.8), 0.0002),
            ("#fffbc8", (0.4, "#ffd428"), "#ff7f0a"),
            "#9c3a00",
        )
        for x, y, size, tilt in [
            (-205, 258, 0.42, -15),
            (-240, 250, 0.28, 10),
            (208, 258, 0.42, 15),
            (243, 249, 0.26, 0),
        ]:
            with c.at(x, y, size, tilt):
                treasure.coin(c)
        for x, y, radius in [(-282, 70, 12), (-298, 40, 7), (286, 62, 10), (270, 32, 6)]:
            reef.bubble(c, x, y, radius)
        for x, y, radius in [(-160, 50, 20), (72, 130, 18), (240, 142, 14)]:
            sparkle(c, x, y, radius)


@picture("hall/scene/startGame.png", 340, 124)
def start_button(c):
    slab(c, COLORS["yellow"], 54)
    arrow = polygon([(0, -17), (28, 0), (0, 17)]).grown(5).moved(62, 55)
    c.solid(arrow, "#fff", "#8a3c00", 5, 0)
    c.text("PLAY", 198, 55, 62, outline="#8a3c00")
    sparkle(c, 292, 22, 17)


@picture("hall/scene/logo.png", WIDTH, 340)
def lobby_logo(c):
    """Low in its picture, because the main screen's notice bar runs behind the top of it."""
    with c.at(WIDTH * 0.05, 68, 0.9):
        logo(c)
