"""Buttons and the other controls."""

from art.ui.glyphs import GLYPHS, glyph
from art.ui.panels import gold_frame, well
from art.ui.style import COLORS, INK, button, candy, gild, shaded
from paint import alpha, circle, darker, lighter, picture, radial, rect, vertical

ROUND_COLORS = {"close": "red", "delete": "red", "exit": "orange", "plus": "green", "check": "green", "send": "green"}


def slab(c, color, radius=20):
    """A glossy button that fills the canvas. It has no detail along its width, so it stretches."""
    lip = c.height / 14
    body = rect(4, 3, c.width - 8, c.height - 10, radius)
    face = rect(4, 3, c.width - 8, c.height - 10 - lip, radius)
    c.shadow(body.grown(1), blur=1.5, dy=2)
    c.solid(body, darker(color, 0.33), darker(color, 0.66), bevel=0)
    c.fill(face, vertical(lighter(color, 0.3), (0.5, color), darker(color, 0.1)))
    c.inner_shadow(face, alpha(lighter(color, 0.65), 0.9), 2.5, -1.5)
    c.fill(rect(9, 6, c.width - 18, c.height * 0.34, radius - 5) & face.grown(-3), vertical("#ffffffb0", "#ffffff20"))


def orb(c, color, x, y, radius):
    """A glossy ball in a gold ring."""
    with c.at(x, y, radius / 31):
        c.shadow(circle(0, 0, 32), blur=1.5, dy=2)
        face = gold_frame(c, circle(0, 0, 31), 4.5, radial(0, 20, 46, lighter(color, 0.35), color, darker(color, 0.25)))
        c.gloss(face, 0.6)


def round_button(c, name, color=None):
    """A symbol of `GLYPHS` on an orb that fills the canvas."""
    color = COLORS[color or ROUND_COLORS.get(name, "blue")]
    x, y = c.width / 2, c.height * 0.47
    orb(c, color, x, y, c.width * 0.43)
    if name:
        glyph(c, name, x, y - 0.5, c.width * 0.47, darker(color, 0.55))


for _name, _color in COLORS.items():
    button(f"ui/button_{_name}", 180, 72, _color)(slab)
    button(f"ui/button_small_{_name}", 112, 48, _color, 14)(slab)
    button(f"ui/round_{_name}", 72, 72, None, _name)(round_button)
for _name in GLYPHS:
    button(f"ui/round/{_name}", 72, 72, _name)(round_button)
button("ui/close", 72, 72, "close")(round_button)
button("ui/add", 48, 48, "plus")(round_button)


def tab(c, color, shine):
    body = rect(3, 3, c.width - 6, c.height - 8, 16)
    c.shadow(body, blur=1.2, dy=2)
    candy(c, body, color, 2, 1.5)
    c.fill(rect(7, 6, c.width - 14, c.height * 0.36, 12), vertical(alpha("#fff", shine), "#ffffff08"))


picture("ui/tab_on.png", 160, 60, "#ffa416", 0.6)(tab)
picture("ui/tab_off.png", 160, 60, "#1c62bd", 0.15)(tab)


def check_box(c, radius, mark):
    box = rect(5, 5, 38, 38, radius)
    c.inner_shadow(gold_frame(c, box, 3, vertical("#062257", "#0f438f")))
    if mark:
        candy(c, mark, "#6be62e", 1.5, 1.2)


picture("ui/check_off.png", 48, 48, 10, None)(check_box)
picture("ui/check_on.png", 48, 48, 10, GLYPHS["check"].scaled(0.42).moved(27, 21))(check_box)
picture("ui/radio_off.png", 48, 48, 19, None)(check_box)
picture("ui/radio_on.png", 48, 48, 19, circle(24, 24, 10))(check_box)


def knob(c, x, y, radius):
    c.shadow(circle(x, y, radius + 1), blur=1.5, dy=1.5)
    gild(c, circle(x, y, radius), 1.5)
    c.bevel(circle(x, y, radius * 0.55), 1.2, "#a84a00a0", "#fffde8")


def switch(c, on):
    track = rect(3, 6, 114, 40, 20)
    c.inner_shadow(gold_frame(c, track, 3, shaded(COLORS["green"]) if on else vertical("#1b2f58", "#44608f")))
    c.text("ON" if on else "OFF", 41 if on else 78, 26, 19, outline="#14500a" if on else INK)
    knob(c, 97 if on else 23, 25, 16)  # within the track, since "on" is drawn over "off"


picture("ui/switch_on.png", 120, 52, True)(switch)
picture("ui/switch_off.png", 120, 52, False)(switch)
picture("ui/slider_knob.png", 48, 48, 24, 23, 18)(knob)


def bar(c, color, margin=4):
    """The filling of a progress bar or slider. With the default margin it is the size of its track."""
    body = rect(margin, margin, c.width - 2 * margin, c.height - 2 * margin, c.height)
    c.solid(body, shaded(color), bevel=1.2)
    c.fill(
        rect(margin + 5, margin + 2, c.width - 2 * margin - 10, c.height * 0.24, 9), vertical("#ffffffc0", "#ffffff30")
    )


picture("ui/bar_track.png", 128, 28, "#051a46", 14)(well)
for _name in ("green", "yellow", "blue"):
    picture(f"ui/bar_{_name}.png", 128, 28, COLORS[_name])(bar)
