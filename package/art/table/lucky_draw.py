"""The lucky draw: its sign with chasing lights, and the cards."""

from art.ui.panels import gold_frame, pearl
from art.ui.style import GOLD, GOLD_INK, sparkle
from paint import alpha, circle, picture, polygon, radial, rect, vertical

SIGN = 440, 124
CARD = 164, 220
BULBS = (
    [(x, 23) for x in range(52, 389, 28)]
    + [(411, 43), (411, 75)]
    + [(x, 95) for x in range(388, 51, -28)]
    + [(29, 75), (29, 43)]
)


@picture("module/LuckDraw/title.png", *SIGN)
def sign(c):
    board = rect(14, 11, 412, 96, 44)
    c.shadow(board)
    gold_frame(c, board, 3.5, vertical("#a81c2c", "#6e0f22"))
    face = gold_frame(c, rect(42, 32, 356, 54, 24), 2.5, vertical("#ff6248", "#d82430"))
    c.gloss(face, 0.3)
    for x, y in BULBS:
        c.solid(circle(x, y, 4.5), "#ffcf70", GOLD_INK, 1, bevel=1)
    c.text("Lucky Draw", c.width / 2, 58, 42, vertical("#fff", "#ffe45c"), "#6e0f14")


def lights(c, phase):
    for x, y in BULBS[phase::2]:
        c.fill(circle(x, y, 15), radial(x, y, 15, "#fff7b0", (0.4, "#ffd83eb0"), "#ffd83e00"))
        c.fill(circle(x, y, 5), "#fff")


picture("module/LuckDraw/LuckDrawEffect1.png", *SIGN, 0)(lights)
picture("module/LuckDraw/LuckDrawEffect2.png", *SIGN, 1)(lights)


def card(c, centre, edge, rays):
    """A card in a gold rim, with rays from its middle."""
    body = rect(5, 4, c.width - 10, c.height - 11, 18)
    x, y = c.width / 2, c.height / 2 - 10
    c.shadow(body, blur=2, dy=2)
    face = gold_frame(c, body, 5, radial(x, y, 130, centre, edge))
    with c.inside(face), c.at(x, y):
        for angle in range(0, 360, 30):
            ray = polygon([(0, 0), (150, -19), (150, 19)]).rotated(angle)
            c.fill(ray, radial(0, 0, 125, alpha("#fff", rays), "#ffffff00"))
    return face


@picture("module/LuckDraw/cardBack.png", *CARD)
def card_back(c):
    card(c, "#b866ff", "#47189c", 0.3)
    c.fill(rect(19, 18, c.width - 38, c.height - 39, 9).rim(1.5), "#ffe07ab0")
    for x in (22, c.width - 22):
        for y in (21, c.height - 24):
            pearl(c, x, y, 5)
    c.gloss(gold_frame(c, circle(82, 108, 43), 5, radial(82, 125, 60, "#8a3df0", "#35126b")), 0.3)
    c.text("?", 82, 108, 66, GOLD, GOLD_INK)
    sparkle(c, 122, 56, 11)
    sparkle(c, 43, 162, 8)


def card_face(c, centre, edge, rays, band):
    """The game puts an icon in the middle and an amount on the band."""
    face = card(c, centre, edge, rays)
    c.fill(rect(0, 164, c.width, 56) & face, band)


picture("module/LuckDraw/cjback.png", *CARD, "#6fdcff", "#1550b0", 0.3, "#06225790")(card_face)
picture("module/LuckDraw/cjback2.png", *CARD, "#fff2a0", "#f57a10", 0.8, "#8a2400c0")(card_face)


@picture("module/LuckDraw/fanpaibacksg.png", CARD[0] + 48, CARD[1] + 48)
def highlight(c):
    rim = rect(26, 25, CARD[0] - 4, CARD[1] - 5, 21).rim(5)
    c.glow(rim, "#ffe13c", 7)
    c.fill(rim, "#fffde0")
    sparkle(c, 32, 31, 20)
    sparkle(c, c.width - 32, c.height - 34, 16)
