"""The shop's furniture: its awning, the parts of an offer's cell, and those of the one-time offer's dialog."""

from art.common.shop import on_coins
from art.ui import buttons, icons, panels, treasure
from art.ui.glyphs import GLYPHS
from art.ui.style import COLORS, GOLD_INK, candy, emblem, gild, shaded, sparkle
from paint import alpha, circle, darker, ellipse, picture, polygon, radial, rect, star, union, vertical

CELL = (272, 250)
LETTERING = vertical("#fffbd0", "#ffd83e")


def rays(c, x, y, radius, color, strength):
    beams = union(polygon([(0, 0), (-0.13 * radius, -radius), (0.13 * radius, -radius)]).rotated(a) for a in range(0, 360, 30))
    c.fill(beams.moved(x, y), radial(x, y, radius, alpha(color, strength), (0.55, alpha(color, strength * 0.6)), alpha(color, 0)))


picture("module/common/shanguang.png", 216, 216, 108, 108, 108, "#fff", 0.6)(rays)


@picture("module/shopmall/awning.png", 1140, 112)
def awning(c, stripes=19):
    top, fold, hem, inset = 6, 56, 74, 26
    step, top_step = (c.width - 12) / stripes, (c.width - 12 - 2 * inset) / stripes
    roofs, flaps = [], []
    for i in range(stripes):
        left, top_left = 6 + i * step, 6 + inset + i * top_step
        roofs.append(polygon([(top_left, top), (top_left + top_step + 0.6, top), (left + step + 0.6, fold), (left, fold)]))
        flaps.append(rect(left, fold - 0.5, step + 0.6, hem - fold + 1) + ellipse(left + step / 2, hem, step / 2, 22))
    whole = union(roofs + flaps)
    c.shadow(whole, "#000a20b0", 4, 6)
    c.fill(whole.grown(2.5), "#5e0d12")
    for i, (roof, flap) in enumerate(zip(roofs, flaps)):
        light, dark = ("#fffdf5", "#e6d5c2") if i % 2 else ("#ff6152", "#cf2426")
        c.fill(roof, vertical(darker(dark, 0.12), light))
        c.fill(flap, vertical(darker(dark, 0.05), (0.35, light), dark))
    gild(c, rect(inset - 4, 2, c.width - 2 * inset + 8, 9, 4.5), 1.5, 1.2)


def card(c, top, bottom, rim):
    panels.tile(c, top, bottom, rim)
    return rect(5, 4, c.width - 10, c.height - 11, 12)


@picture("module/shopmall/shopback.png", *CELL)
def cell(c):
    with c.inside(card(c, "#2fa6f2", "#164fb4", vertical("#d5f6ff", "#3d93e8"))):
        c.fill(circle(136, 122, 120), radial(136, 122, 120, "#8ff0ffb0", "#8ff0ff00"))
        c.fill(ellipse(136, 292, 230, 84), "#0a2c7a70")
        for x, y, radius in [(26, 160, 8), (42, 134, 4), (244, 168, 6), (250, 142, 3.5), (24, 78, 5)]:
            c.fill(circle(x, y, radius), "#ffffff20")
            c.fill(circle(x, y, radius, 1.2), "#ffffff70")


def golden_card(c):
    with c.inside(card(c, "#ffcf3e", "#ee6a14", vertical("#fffbd8", "#ffc53a"))):
        rays(c, c.width / 2, c.height * 0.45, 190, "#fffbe0", 0.75)


def welcome_gift(c, x, y, size):
    emblem(c, on_coins(icons.gift, 3), x, y, size)
    for dx, dy, radius in [(-0.66, -0.2, 10), (0.62, -0.32, 13), (0.72, 0.1, 7)]:
        sparkle(c, x + dx * size, y + dy * size, radius)


@picture("module/shopmall/shoucongback.png", *CELL)
def one_time_cell(c):
    golden_card(c)
    welcome_gift(c, 136, 110, 116)
    c.text("WELCOME PACK", 136, 169, 25, outline="#a3160f", width=3)


@picture("module/common/boxBg1.png", 128, 44)
def title_box(c):
    panels.well(c, vertical("#062257e8", "#0c3a84e0"), 12)


@picture("module/shopmall/bonus.png", 96, 38)
def bonus(c):
    pill = rect(2, 2, c.width - 4, c.height - 6, 11)
    c.shadow(pill, blur=1, dy=2)
    c.solid(pill, shaded("#7a2fd6"), "#fff", 1.5, bevel=0)


picture("module/common/btn2.png", 196, 52, "#ffcf33", 16)(buttons.slab)
picture("module/common/btn1.png", 160, 60, "#1c62bd", 0.15)(buttons.tab)
picture("module/common/btn3.png", 160, 60, "#ffa416", 0.6)(buttons.tab)
picture("module/common/jinbi.png", 60, 60, treasure.coin)(emblem)


def badge(c, color, *lines):
    with c.at(c.width / 2, c.height / 2 - 1, rotate=12):
        seal = star(0, 0, 33, 28, 14).grown(1.5)
        c.shadow(seal.grown(2), blur=1.5, dy=2)
        c.solid(seal, shaded(color), "#fff", 2)
        for index, text in enumerate(lines):
            c.text(text, 0, (index - (len(lines) - 1) / 2) * 17, 20 if len(lines) == 1 else 16, outline=darker(color, 0.6))


picture("module/shopmall/rexiao.png", 80, 80, COLORS["red"], "HOT")(badge)
picture("module/shopmall/chaozhi.png", 80, 80, COLORS["purple"], "BEST", "DEAL")(badge)
picture("module/shopmall/youhui.png", 80, 80, COLORS["green"], "SALE")(badge)


@picture("module/UIRechargeTip/song.png", 56, 56)
def gift_marker(c):
    emblem(c, icons.gift, 26, 26, 48)
    candy(c, GLYPHS["plus"].scaled(0.24).moved(44, 32), "#6be62e", 1.5, 1)


@picture("module/UIRechargeTip/jiahao2.png", 120, 48)
def plus(c):
    """With room on both sides for the words under its neighbours."""
    candy(c, GLYPHS["plus"].scaled(0.44).moved(76, 24), "#6be62e", 2, 1.5)


@picture("module/UIRechargeTip/sclw.png", 204, 280)
def coin_block(c):
    golden_card(c)
    welcome_gift(c, 102, 112, 126)
    c.fill(rect(12, 214, 180, 44, 12), "#6b2403c0")


@picture("module/common/jinbiText2.png", 62, 28)
def gold_caption(c):
    c.text("GOLD", 31, 14, 21, LETTERING, GOLD_INK)


@picture("module/common/jinbi5.png", 112, 204)
def gold_gift(c):
    """As tall as an item with the name under it, since the amount is written 32 above the lower edge."""
    emblem(c, treasure.coins, 52, 100, 100)
