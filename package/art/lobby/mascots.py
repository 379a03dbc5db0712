"""The lobby's characters, seen from the side. Each faces right and is about 220 wide, centred on the origin."""

from art.ui import treasure
from art.ui.style import shaded, sparkle
from paint import alpha, circle, darker, ellipse, lighter, line, path, polygon, spherical, union, vertical


def _flesh(c, shape, color, roundness=4):
    c.solid(shape, shaded(color), darker(color, 0.62), 2.2, 0)
    _round_off(c, shape, color, roundness)


def _round_off(c, shape, color, roundness):
    c.bevel(shape, roundness, "#ffffff90", alpha(darker(color, 0.55), 0.55))


def _eye(c, x, y, radius, iris, ink):
    with c.at(x, y, radius / 10):
        c.solid(ellipse(0, 0, 9, 10.5), vertical("#cfdcf0", (0.35, "#fff")), ink, 1.1, 0)
        c.fill(ellipse(2, 0.5, 6.2, 7.4), vertical(darker(iris, 0.5), lighter(iris, 0.2)))
        c.fill(ellipse(2.4, 0.3, 4, 5), "#0a0c24")
        c.fill(circle(0, -3, 2.4) + circle(4.6, 3.4, 1.1), "#fff")


def _fin(c, outline, root, tips, color, edge):
    fin = path(outline)
    c.solid(fin, edge, darker(edge, 0.5), 2, 0)
    with c.inside(fin):
        c.fill(fin.scaled(0.86, about=root), shaded(color))
        c.fill(union(line([root, tip], 1.4) for tip in tips), alpha(darker(color, 0.5), 0.35))


def reef_fish(c, color="#ff7d14", stripe="#ffffff", edge="#3a1c28"):
    ink = darker(color, 0.65)
    _fin(
        c,
        "M-52 0 C-70 -18 -84 -42 -100 -34 C-114 -18 -114 22 -98 36 C-82 42 -70 16 -52 6 Z",
        (-52, 2),
        [(-112, y) for y in range(-36, 40, 18)],
        color,
        edge,
    )
    _fin(
        c,
        "M40 -44 C30 -82 -8 -76 -16 -54 C-34 -68 -58 -48 -50 -16 Z",
        (-4, -20),
        [(x, -80) for x in range(-70, 40, 20)],
        color,
        edge,
    )
    _fin(c, "M-8 38 C-16 68 -52 56 -46 20 Z", (-22, 24), [(-50, 50), (-34, 60), (-18, 60)], color, edge)
    _fin(c, "M36 42 C34 72 6 76 6 44 Z", (22, 40), [(10, 70), (24, 70)], color, edge)
    body = path("M92 4 C90 -34 56 -56 18 -54 C-20 -52 -44 -24 -66 -12 L-66 16 C-40 28 -18 52 22 52 C60 52 92 34 92 4 Z")
    c.solid(body, vertical(darker(color, 0.05), (0.5, color), lighter(color, 0.45)), ink, 2.4, 0)
    with c.inside(body):
        for band, width in [
            ("M42 -60 Q16 -4 42 58", 17),
            ("M-10 -60 Q-22 -24 -8 -2 Q-22 24 -12 58", 18),
            ("M-54 -30 Q-62 0 -54 36", 9),
        ]:
            c.solid(path(band, width), stripe, edge, 2.6, 0)
        c.fill(ellipse(26, -38, 34, 7), "#ffffff80", 3)
    _round_off(c, body, color, 8)
    _fin(c, "M20 12 C4 0 -22 8 -20 24 C-14 40 12 36 20 20 Z", (20, 16), [(-22, 12), (-20, 26), (-8, 38)], color, edge)
    mouth = path("M58 15 Q74 22 90 14 Q84 35 70 32 Q61 28 58 15 Z")
    c.solid(mouth, "#7a1020", ink, 1.2, 0)
    c.fill(mouth & ellipse(71, 33, 11, 7), "#ff7a8c")
    _eye(c, 62, -12, 16, "#22a7d8", ink)
    c.fill(path("M52 -34 Q61 -40 70 -35", 2.6), ink)


def turtle(c):
    skin, ink = "#7fdc4e", "#1d5410"
    _flesh(
        c,
        path("M30 22 C52 30 68 50 66 70 C44 66 22 48 14 28 Z")
        + path("M-60 14 C-84 8 -102 14 -108 24 C-92 34 -70 32 -54 26 Z"),
        darker(skin, 0.2),
    )
    _flesh(c, path("M-76 14 Q-10 62 52 12 Z"), "#ffe08a")
    head = path("M34 0 C46 -8 48 -16 50 -28 C54 -62 100 -62 108 -32 C120 -20 114 4 88 6 C72 10 60 22 40 24 Z")
    _flesh(c, head, skin, 6)
    shell = path("M-80 12 C-76 -70 40 -78 50 8 Q-14 30 -80 12 Z")
    c.solid(shell, "#6b3410", "#41200a", 2.4, 0)
    with c.inside(shell):
        plate = polygon([(-9, -15), (9, -15), (17, 0), (9, 15), (-9, 15), (-17, 0)])
        for column in range(-2, 3):
            for row in range(3):
                scute = plate.moved(-14 + column * 29, 6 - row * 33 + column % 2 * 16 + column * column).grown(0.5)
                c.solid(scute, spherical("#ffc257", "#d9761c", "#a84c10"), bevel=1.5)
        c.fill(ellipse(-22, -38, 32, 8).rotated(-10, (-22, -38)), "#ffffff80", 3)
    _round_off(c, shell, "#b4541f", 7)
    _flesh(c, path("M-80 12 Q-14 32 49 8", 11), "#f5b447", 2)
    for flipper in (
        "M-44 28 C-46 48 -66 60 -86 58 C-82 42 -72 28 -60 24 Z",
        "M30 24 C34 58 -4 84 -40 82 C-24 62 -10 42 4 26 Z",
    ):
        _flesh(c, path(flipper), skin)
    spots = [
        (10, 44, 5),
        (-4, 58, 4),
        (-17, 70, 3),
        (14, 56, 2.5),
        (-62, 42, 3.5),
        (58, -2, 3.5),
        (60, -38, 3),
        (69, -47, 2.4),
    ]
    c.fill(union(circle(*spot) for spot in spots), "#2f941f90")
    c.fill(path("M80 -9 Q96 1 112 -12", 2.6) + circle(106, -26, 1.6), ink)
    c.fill(ellipse(72, -10, 7, 4), "#ff8a7a90", 1.5)
    _eye(c, 83, -30, 13.5, "#a8621c", ink)


def shark(c):
    color, ink = "#5d93dc", "#152a5c"
    fins = path("M22 -44 C8 -70 -12 -86 -32 -88 C-24 -70 -24 -52 -30 -34 Z") + path(
        "M44 40 Q44 66 28 80 Q18 60 16 44 Z"
    )
    fins += path(
        "M-76 -6 C-84 -34 -98 -54 -118 -62 C-112 -38 -108 -18 -100 -2 C-108 10 -112 24 -112 38 C-96 32 -84 22 -74 10 Z"
    )
    _flesh(c, fins + path("M-44 24 L-60 46 L-26 36 Z"), darker(color, 0.12), 3)
    body = path(
        "M116 -16 C96 -46 50 -56 12 -50 C-30 -44 -56 -16 -88 -8 L-86 8 C-52 22 -24 52 26 52 C72 52 104 22 116 -4 Q119 -10 116 -16 Z"
    )
    c.solid(body, vertical(darker(color, 0.15), lighter(color, 0.35)), ink, 2.4, 0)
    with c.inside(body):
        c.fill(path("M122 -10 C90 2 60 -4 32 4 C0 22 -50 10 -90 4 L-90 60 L122 60 Z"), vertical("#fff", "#cfe2f7"), 1)
        c.fill(ellipse(36, -39, 44, 5), "#ffffff80", 3)
    _round_off(c, body, color, 7)
    mouth = path("M40 6 Q74 18 106 5 Q92 38 68 37 Q46 32 40 6 Z")
    c.solid(mouth, "#6b0f26", ink, 2, 0)
    with c.inside(mouth):
        c.fill(ellipse(68, 35, 18, 9), "#f0607a")
        upper = [
            polygon([(x - 6, y - 6), (x + 6, y - 6), (x, y + 10)])
            for x, y in [(48, 9), (59, 12), (70, 13), (81, 12), (92, 10), (101, 6)]
        ]
        lower = [
            polygon([(x - 5, y + 4), (x + 5, y + 4), (x, y - 8)]) for x, y in [(54, 30), (65, 36), (76, 36), (87, 30)]
        ]
        c.fill(union(upper + lower), "#fff")
    c.fill(
        union(path("M0 -14 Q-6 -2 -1 10", 2.2).moved(x, -4) for x in (2, 11, 20)) + ellipse(105, -17, 2.6, 1.6),
        alpha(ink, 0.7),
    )
    _flesh(c, path("M12 24 C4 54 -20 74 -44 76 C-34 58 -26 40 -20 24 Q-4 16 12 24 Z"), color, 3)
    _eye(c, 66, -19, 12, "#f5a414", ink)
    c.fill(polygon([(52, -36), (80, -34), (79, -23)]), color)
    c.fill(line([(53, -34), (79, -24)], 4.5), ink)


def whale_king(c):
    color, ink = "#ffbf1f", "#6b3403"
    _flesh(
        c,
        path(
            "M-80 -24 C-104 -26 -120 -42 -120 -64 C-102 -64 -88 -58 -80 -46 C-74 -60 -60 -68 -42 -68 C-42 -46 -56 -28 -72 -24 Z"
        ),
        color,
    )
    body = path(
        "M110 6 C110 -36 78 -54 38 -54 C-8 -54 -26 -12 -50 -8 C-64 -6 -68 -20 -68 -34 L-86 -32 C-94 24 -46 62 26 62 C76 62 110 44 110 6 Z"
    )
    c.solid(body, vertical("#ffe45c", (0.45, color), "#ef850c"), ink, 2.4, 0)
    with c.inside(body):
        belly = path("M114 10 Q80 28 50 16 C20 40 -30 42 -76 22 L-76 70 L114 70 Z")
        c.fill(belly, vertical("#fffbe0", "#ffdf94"))
        c.fill(union(path("M112 14 Q70 44 -30 36", 1.6).moved(0, drop) for drop in (9, 18, 27)) & belly, "#d9962e")
        c.fill(ellipse(42, -40, 40, 7), "#ffffffb0", 3)
        c.fill(union(circle(*spot) for spot in [(4, -22, 5), (-10, -8, 3.6), (16, -10, 3), (-26, 4, 2.8)]), "#fff4b8b0")
    _round_off(c, body, color, 8)
    c.fill(path("M109 12 Q80 28 52 16", 3) + path("M49 20 Q50 14 55 12", 2.6), ink)
    c.fill(ellipse(42, 8, 9, 5), "#ff5a3c90", 2)
    _flesh(c, path("M22 32 C20 60 -4 78 -30 76 C-24 58 -16 42 -6 30 Q8 24 22 32 Z"), color)
    _eye(c, 64, -10, 14, "#1f8cf0", ink)
    with c.at(42, -72, 0.72, 6):
        treasure.crown(c)
    sparkle(c, 92, -36, 14)
