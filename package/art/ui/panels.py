"""Backings: panels, wells, rows, fields and bubbles. All are nine-slice pictures; the README lists the insets."""

from art.ui.style import COLORS, GOLD_INK, INK, gild, shaded
from paint import circle, darker, horizontal, line, path, picture, polygon, rect, spherical, vertical


def gold_frame(c, shape, thickness, paint):
    """The shape as a gold rim around a sunken face. Returns the face."""
    face = shape.grown(-thickness)
    c.solid(shape, vertical("#ffe985", "#fbbf2c", "#e8920f"), GOLD_INK, 1.5, bevel=0)
    c.bevel(shape - face, thickness / 4, "#fffdf0", "#a04400c0")
    c.solid(face, paint, GOLD_INK, 1.2, bevel=0)
    return face


def pearl(c, x, y, radius):
    c.solid(circle(x, y, radius), spherical("#fff", (0.45, "#e6f3ff"), "#8d9fdc"), "#3a3f86", radius / 7, bevel=0)


@picture("ui/panel.png", 256, 256)
def panel(c):
    body = rect(8, 6, c.width - 16, c.height - 17, 32)
    c.shadow(body, "#000a20c0")
    face = gold_frame(c, body, 8, vertical("#1c74cf", (0.2, "#1560b8"), (0.8, "#0e418f"), "#0b357c"))
    c.inner_shadow(face, "#45d4ffb0", 7, 0)
    c.inner_shadow(face, "#001040b0", 2, 2)
    for x in (20, c.width - 20):
        for y in (18, c.height - 23):
            gild(c, circle(x, y, 10), 1.5, 1.5)
            pearl(c, x, y, 6)


@picture("ui/panel_small.png", 128, 128)
def small_panel(c):
    body = rect(5, 4, c.width - 10, c.height - 11, 20)
    c.shadow(body, blur=2, dy=2)
    face = gold_frame(c, body, 4, vertical("#1766bf", "#0c3a84"))
    c.inner_shadow(face, "#45d4ff90", 4, 0)


@picture("ui/well.png", 96, 96)
def well(c, paint="#062257d0", radius=16):
    hollow = rect(2, 2, c.width - 4, c.height - 5, radius)
    c.fill(hollow.grown(1).moved(0, 1) - hollow, "#62c8ff90")
    c.fill(hollow, paint)
    c.inner_shadow(hollow, "#000820c0")


@picture("ui/input.png", 96, 56)
def input_field(c):
    well(c, vertical("#051c4a", "#0a3070"), 14)
    c.fill(rect(1, 1, c.width - 2, c.height - 3, 15).rim(2), "#58b9f5")


@picture("ui/plate.png", 96, 44)
def plate(c):
    """Translucent, for text that lies over the sea."""
    pill = rect(1, 1, c.width - 2, c.height - 2, 21)
    c.fill(pill, vertical("#03153cd8", "#0a3274c0"))
    c.fill(pill.rim(1.5), vertical("#3f9be0b0", "#8fe2ffe0"))


def tile(c, top, bottom, rim):
    body = rect(3, 2, c.width - 6, c.height - 7, 14)
    c.shadow(body, blur=1.2, dy=2)
    c.fill(body, vertical(top, bottom))
    c.inner_shadow(body, "#ffffff40", 4, 2)
    c.fill(body.rim(2), rim)


picture("ui/row.png", 96, 72, "#2c88e0", "#1a5db8", vertical("#8ad9ff", "#2f7fd6"))(tile)
picture("ui/row_selected.png", 96, 72, "#38b4f5", "#1c7ad8", vertical("#fff3a6", "#ffb81f"))(tile)
picture("ui/card.png", 128, 160, "#3fc0f7", "#1955b8", vertical("#d5f6ff", "#3d93e8"))(tile)
picture("ui/card_gold.png", 128, 160, "#ffd759", "#ef7d17", vertical("#fffbd8", "#ffc53a"))(tile)
picture("ui/paper.png", 96, 96, "#fffaea", "#ffe9b8", vertical("#f0c879", "#c98f3a"))(tile)
picture("ui/paper_white.png", 96, 96, "#fff", "#fff", vertical("#f0c879", "#c98f3a"))(tile)


@picture("ui/ribbon.png", 420, 84)
def ribbon(c, color="#f0432f", width=420):
    middle = width / 2
    tail = polygon([(7, 24), (70, 24), (70, 74), (7, 74), (23, 49)]).paired(middle)
    band = rect(44, 6, width - 88, 57, 9)
    c.shadow(tail + band, blur=2)
    c.solid(tail, shaded(darker(color, 0.18)), darker(color, 0.65))
    c.fill(polygon([(45, 58), (70, 58), (70, 74)]).paired(middle), darker(color, 0.6))
    c.fill(band.grown(2), darker(color, 0.65))
    with c.inside(band):
        c.fill(band, shaded(color))
        for y in (6, 58):
            gild(c, rect(0, y, width, 5), 1, 1)
        c.fill(rect(44, 6, 26, 57), horizontal("#10042060", "#10042000"))
        c.fill(rect(width - 70, 6, 26, 57), horizontal("#10042000", "#10042060"))


def bubble(c, tail):
    body = rect(4, 3, c.width - 8, c.height - (24 if tail else 10), 18)
    if tail:
        body += path("M22 -4 Q24 8 17 14 Q34 12 42 -4 Z").moved(0, c.height - 21)
    c.shadow(body, blur=1.5, dy=2)
    c.solid(body, vertical("#fff", "#d9efff"), INK, bevel=0)


picture("ui/bubble.png", 112, 88, True)(bubble)
picture("ui/bubble_plain.png", 96, 72, False)(bubble)


@picture("ui/divider.png", 256, 4)
def divider(c):
    c.fill(line([(0, 2), (256, 2)], 2), horizontal("#7fd6ff00", "#7fd6ffc0", "#7fd6ffc0", "#7fd6ff00"))


@picture("ui/avatar_frame.png", 104, 104)
def avatar_frame(c):
    """Open in the middle, to lie over a head icon."""
    ring = circle(52, 52, 44.5, 8)
    c.shadow(ring, blur=1.5, dy=1)
    gild(c, ring, 1.5, 1.8)


@picture("ui/badge.png", 32, 32)
def badge(c):
    dot = circle(16, 15, 11)
    c.shadow(dot.grown(2), blur=1, dy=1)
    c.solid(dot, shaded(COLORS["red"]), "#fff", gloss=0.6)
