"""The forty faces of the chat box, put together from eyes, mouths and extras in a box of -50..50."""

from art.ui import treasure
from art.ui.glyphs import GLYPHS, HEART
from art.ui.style import candy, emblem, gild
from paint import arc, circle, darker, ellipse, lighter, line, path, picture, polygon, rect, spherical, text, union

SIZE = 48
LINE = "#5c2a08"
YELLOW, RED, GREEN, BLUE, PURPLE = "#ffc61c", "#ff5a3c", "#9ad93c", "#6fc8ff", "#b46bff"
DROP = path("M0 -12 C12 4 8 11 0 11 C-8 11 -12 4 0 -12 Z")


def inked(shape):
    return lambda c: c.fill(shape, LINE)


def colored(shape, color):
    return lambda c: candy(c, shape, color, 1.8, 1.5)


def staring(dx, dy):
    def draw(c):
        c.solid(ellipse(16, -9, 11, 12).paired(), "#fff", LINE, 1.8, 0)
        c.fill(circle(dx - 16, dy - 9, 5) + circle(dx + 16, dy - 9, 5), LINE)

    return draw


def opened(shape, teeth=0, tongue=True):
    def draw(c):
        _, top, _, bottom = shape.bounds()
        c.solid(shape, "#7a1a14", LINE, 2, 0)
        if tongue:
            c.fill(shape & ellipse(0, bottom, 14, 9), "#ff6f7d")
        c.fill(shape & rect(-40, top, 80, teeth), "#fff")

    return draw


_dot, _arch = ellipse(15, -9, 5, 8), arc(16, -4, 9, 200, 340, 5)
dots, happy, wink = inked(_dot.paired()), inked(_arch.paired()), inked(_dot.mirrored() + _arch)
closed = inked(arc(16, -11, 9, 25, 155, 4.5).paired())
squeezed = inked(line([(24, -17), (9, -9), (24, -2)], 5).paired())
bored = inked((line([(8, -12), (26, -12)], 4) + (circle(19, -11, 6) & rect(0, -12, 40, 20))).paired())
crossed = inked(GLYPHS["close"].scaled(0.27).moved(16, -9).paired())
hearts = colored(HEART.scaled(0.34).moved(18, -10).paired(), "#ff2f55")
stars = colored(GLYPHS["star"].scaled(0.32).moved(18, -11).paired(), "#ff6a1c")
dollars = colored(text("$", -16, -11, 30).grown(1) + text("$", 16, -11, 30).grown(1), "#2fb83c")
shades = colored(path("M2 -19 L38 -19 Q38 4 20 4 Q6 4 4 -12 L0 -12 L0 -19 Z").paired(), "#2c3260")
patch = inked(_dot.mirrored() + circle(16, -8, 11) + line([(-22, -35), (41, 0)], 3.5))
worried = inked(path("M9 -27 Q18 -21 28 -20", 3.5).paired())
frowning = inked(line([(7, -16), (28, -26)], 5.5).paired())

smile, sad = inked(arc(0, 2, 23, 30, 150, 5)), inked(arc(0, 37, 21, 225, 315, 5))
flat, smirk = inked(line([(-14, 20), (14, 20)], 5)), inked(path("M-10 22 Q10 26 21 12", 5))
wobbly = inked(path("M-20 22 Q-14 13 -7 20 Q0 27 7 20 Q14 13 20 22", 4.5))
pucker = inked(path("M-2 10 Q14 13 2 19 Q14 25 -2 28", 4.5))
laugh = opened(path("M-25 8 Q0 12 25 8 C22 40 -22 40 -25 8 Z"), 8)
wail = opened(path("M-18 31 C-20 2 20 2 18 31 Q0 27 -18 31 Z"), 6, False)
gasp, whistle = opened(ellipse(0, 22, 10, 12)), opened(circle(0, 21, 5), tongue=False)


def gritted(c):
    c.solid(rect(-23, 11, 46, 17, 8), "#fff", LINE, 2.5, 0)
    c.fill(union(line([(x, 11), (x, 28)], 1.8) for x in (-11, 0, 11)), LINE)


def tongue_out(c):
    candy(c, path("M-11 17 L11 17 C14 44 -14 44 -11 17 Z"), "#ff5f7d", 1.8, 1.5)
    c.fill(path("M-22 11 Q0 23 22 11", 5), LINE)


def blush(c):
    c.fill(ellipse(27, 8, 9, 6).paired(), "#ff4a4ab0", 2)


def wearing(draw, x, y, scale):
    def wear(c):
        with c.at(x, y, scale, 10):
            draw(c)

    return wear


def halo(c):
    gild(c, ellipse(0, -40, 27, 7, 5), 1.5, 1)


sweat = colored(DROP.moved(33, -24), "#4cc8ff")
tear = colored(DROP.scaled(0.85).moved(-24, 12), "#4cc8ff")
tears = colored(DROP.rotated(-40).moved(37, 6).paired(), "#4cc8ff")
streams = colored(line([(26, 0), (27, 34)], 9).paired(), "#4cc8ff")
kiss = colored(HEART.scaled(0.3).moved(32, 18), "#ff2f55")
snore = colored((text("z", 22, -30, 26) + text("Z", 39, -38, 26)).grown(1.2), "#4c9cff")
query = colored(GLYPHS["help"].scaled(0.4).moved(36, -29), "#4c9cff")
horns = colored(path("M18 -36 Q32 -38 38 -50 Q46 -34 34 -22 Z").paired(), "#e8302a")
party_hat = colored(polygon([(6, -38), (42, -50), (36, -16)]).grown(2), "#ff5fb0")
note = colored(GLYPHS["music"].scaled(0.3).moved(34, 20), "#4c9cff")
crown = wearing(treasure.crown, 8, -37, 0.42)

# In the order of their ids.
FACES = [
    (YELLOW, dots, smile),
    (YELLOW, dots, laugh),
    (YELLOW, happy, laugh),
    (YELLOW, squeezed, laugh),
    (YELLOW, happy, laugh, tears),
    (YELLOW, wink, smile),
    (YELLOW, blush, happy, smile),
    (YELLOW, hearts, laugh),
    (YELLOW, wink, pucker, kiss),
    (YELLOW, shades, smile),
    (YELLOW, dots, tongue_out),
    (YELLOW, squeezed, tongue_out),
    (YELLOW, stars, laugh),
    (YELLOW, dollars, tongue_out),
    (YELLOW, bored, smirk),
    (YELLOW, happy, smile, halo),
    (YELLOW, happy, laugh, party_hat),
    (YELLOW, closed, smirk, crown),
    (YELLOW, patch, gritted),
    (YELLOW, happy, whistle, note),
    (YELLOW, dots, flat),
    (YELLOW, staring(0, -6), flat),
    (YELLOW, staring(4, -3), wobbly, query),
    (YELLOW, staring(0, 0), gasp),
    (YELLOW, blush, staring(0, 2), whistle),
    (YELLOW, happy, gritted, sweat),
    (YELLOW, closed, whistle, snore),
    (YELLOW, bored, sad),
    (YELLOW, dots, worried, sad),
    (YELLOW, dots, worried, sad, tear),
    (YELLOW, streams, closed, wail),
    (YELLOW, squeezed, wobbly, sweat),
    (BLUE, staring(0, 0), worried, wail),
    (YELLOW, crossed, gasp),
    (GREEN, bored, wobbly),
    (YELLOW, dots, frowning, sad),
    (RED, dots, frowning, gritted),
    (PURPLE, horns, dots, frowning, smile),
    (BLUE, squeezed, gritted),
    (YELLOW, blush, closed, pucker),
]


def face(c, color, *features):
    skin = spherical(lighter(color, 0.65), (0.5, color), darker(color, 0.2))
    c.solid(circle(0, 0, 42), skin, darker(color, 0.55), 2.5, 0)
    for feature in features:
        feature(c)


def chat_face(c, recipe):
    emblem(c, lambda layer: face(layer, *recipe), y=SIZE / 2, size=SIZE * 0.93)


for _number, _recipe in enumerate(FACES, start=1):
    picture(f"FriendsChat/emoji/1face/f{_number:03}.png", SIZE, SIZE, _recipe)(chat_face)
