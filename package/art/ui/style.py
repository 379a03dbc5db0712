"""The colours and finishes that every screen shares."""

from paint import alpha, circle, darker, lighter, path, picture, pixels, radial, vertical

BRIGHTNESS_OF_BGR = (0.11, 0.59, 0.3)

INK = "#0a2150"
GOLD_INK = "#6b3403"
GOLD = vertical("#fff6b8", (0.3, "#ffd83e"), (0.7, "#f5a414"), "#dd7c08")
SILVER = vertical("#ffffff", (0.4, "#dbe7f5"), "#8fa6c6")
PAPER = vertical("#ffffff", "#ffe9bd")

COLORS = {
    "blue": "#1f9cff",
    "green": "#4ccd25",
    "yellow": "#ffb912",
    "orange": "#ff801c",
    "red": "#f5403c",
    "purple": "#a455f5",
}


def shaded(color):
    return vertical(lighter(color, 0.42), (0.45, color), darker(color, 0.2))


def candy(c, shape, color, width=2.5, bevel=2.5, gloss=0):
    """An object of one bright colour, outlined in a deep shade of it."""
    c.solid(shape, shaded(color), darker(color, 0.62), width, bevel, gloss)


def gild(c, shape, width=2.5, bevel=2):
    c.solid(shape, GOLD, GOLD_INK, width, bevel=0)
    c.bevel(shape, bevel, "#fffde8", "#a84a00b0")


def sparkle(c, x, y, radius, color="#fff"):
    with c.at(x, y, radius / 10):
        c.fill(circle(0, 0, 9), radial(0, 0, 9, alpha(color, 0.7), alpha(color, 0)))
        c.fill(path("M0 -10 Q1 -1 10 0 Q1 1 0 10 Q-1 1 -10 0 Q-1 -1 0 -10 Z"), "#fff")


def _pressed(c, draw, *arguments):
    with c.at(0, 2), c.layer(tint="#00143c38") as layer:
        draw(layer, *arguments)


def _disabled(c, draw, *arguments):
    with c.layer(tint="#7186a850") as layer:
        draw(layer, *arguments)
        colors = pixels.view(layer.surface)[..., :3]
        colors[:] = (colors @ BRIGHTNESS_OF_BGR)[..., None]
        layer.surface.mark_dirty()


def button(stem, width, height, *arguments):
    """Like `picture`, but also makes STEM_pressed.png and STEM_disabled.png."""

    def declare(draw):
        picture(f"{stem}.png", width, height, *arguments)(draw)
        picture(f"{stem}_pressed.png", width, height, draw, *arguments)(_pressed)
        picture(f"{stem}_disabled.png", width, height, draw, *arguments)(_disabled)
        return draw

    return declare


def emblem(c, draw, x=None, y=None, size=None):
    """Draws an icon, which is a function that fills -50..50, with a soft shadow. By default it fills the canvas."""
    x, y = c.width / 2 if x is None else x, c.height * 0.48 if y is None else y
    size = size or min(c.width, c.height) * 0.88
    with c.at(x, y, size / 100), c.layer(shadow=("#00123490", 2, 3)) as layer:
        draw(layer)
