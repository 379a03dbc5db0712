"""One-colour symbols, as shapes that fill -50..50."""

from art.ui.style import INK
from paint import arc, circle, ellipse, line, path, picture, polygon, rect, star, text, union, vertical

_chevron = line([(14, -32), (-18, 0), (14, 32)], 20)
_plus = line([(-32, 0), (32, 0)], 21) + line([(0, -32), (0, 32)], 21)
_speaker = polygon([(-42, -13), (-26, -13), (-4, -33), (-4, 33), (-26, 13), (-42, 13)]).grown(4)
_user = circle(0, -21, 21) + path("M-36 40 C-36 -6 36 -6 36 40 Q0 48 -36 40 Z")
_cross = _plus.rotated(45)

BALLOON = ellipse(0, -6, 46, 35) + path("M-28 14 Q-26 32 -38 42 Q-12 40 0 22 Z")
GEAR = circle(0, 0, 34) + union(rect(-10, -46, 20, 92, 6).rotated(angle) for angle in range(0, 180, 45))
HEART = path("M0 42 C-70 -4 -38 -62 0 -24 C38 -62 70 -4 0 42 Z")
CUP = path("M-27 -42 L27 -42 C29 -4 16 8 6 12 L8 28 L-8 28 L-6 12 C-16 8 -29 -4 -27 -42 Z")
CUP_HANDLES = path("M26 -31 L42 -31 Q43 -6 17 -1", 7).paired()

GLYPHS = {
    "back": line([(-6, -30), (-36, 0), (-6, 30)], 19) + line([(-30, 0), (36, 0)], 19),
    "left": _chevron,
    "right": _chevron.mirrored(),
    "up": _chevron.rotated(90),
    "down": _chevron.rotated(-90),
    "plus": _plus,
    "minus": line([(-32, 0), (32, 0)], 21),
    "close": _cross,
    "check": line([(-34, 2), (-11, 26), (35, -26)], 20),
    "menu": union(line([(-32, y), (32, y)], 15) for y in (-28, 0, 28)),
    "exit": line([(2, -37), (-36, -37), (-36, 37), (2, 37)], 13)
    + line([(-8, 0), (38, 0)], 14)
    + line([(22, -19), (41, 0), (22, 19)], 14),
    "refresh": arc(0, 2, 31, 15, 305, 15) + polygon([(38, -38), (38, -8), (8, -12)]).grown(4),
    "search": circle(-9, -9, 26, 13) + line([(14, 14), (36, 36)], 17),
    "sound_on": _speaker + arc(0, 0, 22, -42, 42, 9) + arc(0, 0, 41, -46, 46, 9),
    "sound_off": _speaker + _cross.scaled(0.52).moved(30, 0),
    "music": line([(-13, 26), (-13, -30), (33, -39), (33, 17)], 11)
    + ellipse(-24, 27, 16, 14)
    + ellipse(22, 18, 16, 14),
    "send": polygon([(-42, -2), (38, -36), (20, 36), (-4, 20), (-16, 36), (-19, 10)]).grown(4)
    - line([(-9, 13), (18, -15)], 5),
    "face": circle(0, 0, 44) - ellipse(15, -12, 6, 9).paired() - arc(0, 2, 24, 25, 155, 8),
    "delete": polygon([(-27, -14), (27, -14), (22, 40), (-22, 40)]).grown(4)
    - line([(10, -4), (9, 30)], 7).paired()
    + line([(-34, -29), (34, -29)], 11)
    + rect(-13, -44, 26, 14, 6),
    "backspace": polygon([(-42, 0), (-18, -27), (40, -27), (40, 27), (-18, 27)]).grown(5)
    - _cross.scaled(0.46).moved(9, 0),
    "edit": (rect(-13, -50, 26, 16, 5) + rect(-13, -29, 26, 54) + polygon([(-13, 30), (13, 30), (0, 54)])).rotated(45),
    "mail": rect(-44, -32, 88, 64, 9) - line([(-42, -25), (0, 8), (42, -25)], 7),
    "phone": rect(-28, -46, 56, 92, 11) - rect(-19, -34, 38, 58, 3) - circle(0, 35, 5),
    "lock": rect(-34, -10, 68, 54, 10)
    - circle(0, 11, 8)
    - line([(0, 12), (0, 28)], 7)
    + path("M-20 -10 L-20 -20 C-20 -46 20 -46 20 -20 L20 -10", 11),
    "user": _user,
    "friends": _user.scaled(0.75).moved(21, -6)
    - _user.scaled(0.88).moved(-14, 3).grown(5)
    + _user.scaled(0.88).moved(-14, 3),
    "add_friend": _user.scaled(0.9).moved(-13, 0) + _plus.scaled(0.42).moved(31, -10),
    "male": circle(-10, 10, 24, 13) + line([(9, -9), (33, -33)], 13) + line([(10, -35), (35, -35), (35, -10)], 13),
    "female": circle(0, -17, 23, 13) + line([(0, 8), (0, 42)], 13) + line([(-16, 27), (16, 27)], 12),
    "chat": BALLOON - union(circle(x, -6, 6.5) for x in (-21, 0, 21)),
    "settings": GEAR - circle(0, 0, 15),
    "help": text("?", 0, 0, 108).grown(4),
    "info": circle(0, -32, 12) + line([(0, -2), (0, 34)], 20),
    "service": arc(0, -4, 34, 180, 360, 10)
    + rect(24, -8, 21, 34, 9).paired()
    + path("M35 24 Q33 41 4 40", 7)
    + ellipse(0, 39, 11, 8),
    "shop": line([(-43, -35), (-30, -35), (-18, 18), (30, 18)], 9)
    + polygon([(-26, -23), (42, -23), (33, 5), (-20, 8)]).grown(2)
    + circle(-12, 36, 9)
    + circle(25, 36, 9),
    "ranking": CUP + CUP_HANDLES + rect(-24, 28, 48, 15, 5),
    "gift": rect(-41, -21, 82, 20, 4)
    + rect(-34, 4, 68, 40, 4)
    - rect(-4, -22, 8, 70)
    + path("M0 -23 C10 -54 44 -32 14 -23", 8).paired(),
    "video": rect(-45, -34, 90, 68, 16) - polygon([(-11, -16), (18, 0), (-11, 16)]).grown(2),
    "task": rect(-35, -44, 70, 88, 10) - union(line([(-18, y), (18, y)], 8) for y in (-21, 0, 21)),
    "star": star(0, 3, 42, 20).grown(5),
    "heart": HEART,
}


def glyph(c, name, x, y, size, outline=INK):
    """Draws a white symbol with an outline."""
    shape = GLYPHS[name]
    with c.at(x, y, size / 100):
        c.fill(shape.grown(6) + shape.grown(6).moved(0, 4), outline)
        c.fill(shape, vertical("#fff", "#fff", "#dcefff"))


for _name in GLYPHS:
    picture(f"ui/glyph/{_name}.png", 48, 48, _name, 24, 23, 41)(glyph)
