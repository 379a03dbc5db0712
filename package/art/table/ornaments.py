"""What is drawn behind a fish and shows around it: ornaments, and the auras of the special kinds. Also the cloud."""

import math

from art.table.brush import around, ball, both_sides, bubble, dot, fill, patterned, stroke, twinkle
from art.table.bursts import flung
from art.table.curves import TAU, polar, ribbon, spiked, spline, symmetric
from art.table.frames import sprite
from art.ui.style import GOLD, GOLD_INK, SILVER, candy
from paint import alpha, arc, circle, ellipse, horizontal, lighter, linear, path, radial, star, union

ORNAMENT_SIZE = (176, 176)
SPECTACLES_SIZE = (240, 176)


def ornament(name, *arguments, size=ORNAMENT_SIZE):
    def declare(draw):
        sprite(f"tools/{name}.png", *size, draw, arguments)(_with_shadow)
        return draw

    return declare


def _with_shadow(c, draw, arguments):
    with c.layer(shadow=("#00102a80", 3, 2)) as layer:
        draw(layer, *arguments)


@ornament("glasses", "#f5403c", "#c0f4ffa0", size=SPECTACLES_SIZE)
@ornament("SunGlasses", "#ffb912", "#201850e8", size=SPECTACLES_SIZE)
def spectacles(c, color, glass):
    """The lenses are ahead of the snout, where the fish does not hide them."""
    with c.at(80, 0, rotate=90):
        lenses = circle(34, 0, 26).paired()
        c.solid(lenses, glass, bevel=0, gloss=0.7)
        arms = path("M60 4 Q66 50 44 84", 5).paired()
        candy(c, circle(34, 0, 26, 7).paired() + path("M-9 -6 Q0 -15 9 -6", 6) + arms, color, 1.8, 1.5)


@ornament("Buoy")
def life_ring(c):
    ring = circle(0, 0, 55, 26)
    c.solid(circle(0, 0, 74, 3), "#f0d8a0", "#6b4a20", 1, 0)
    c.solid(ring, "#ffffff", "#58141c", 1.8, 0)
    with c.inside(ring):
        for _ in around(c, 4):
            fill(c, [(0, 0), polar(90, 0.4), polar(90, 1.17)], "#f5403c")
    c.bevel(ring, 5, "#ffffffc0", "#30104080")
    for _ in around(c, 4):
        stroke(c, [(43, 0), (75, 0)], "#c8a060", 5)


@ornament("Flower")
def hibiscus(c):
    for _ in around(c, 5, TAU / 10):
        candy(c, path("M20 0 Q56 -26 82 0 Q56 26 20 0 Z"), "#4ccd25", 1.5)
    for _ in around(c, 5):
        petal = symmetric([(72, 0), (73, 16), (56, 33), (26, 22), (0, 0)])
        with patterned(c, petal, radial(0, 0, 76, "#ffe060", "#ff4888", "#ffb0d0"), "#8c1448", 1.4, 0.5, 0.3):
            for y in (-18, -6, 6, 18):
                stroke(c, [(0, 0), (58, y)], "#c8185860", 1.4)


@ornament("KingCrown", GOLD, GOLD_INK, "#ff3558", 10)
@ornament("Crown", SILVER, "#34446c", "#22c0ff", 7)
def crown_from_above(c, metal, ink, jewel, points):
    c.solid(star(0, 0, 76, 48, points) - circle(0, 0, 40), metal, ink, 2)
    c.solid(circle(0, 0, 44, 9), metal, ink, 1.5)
    for x, y in spiked(0, 0, 74, 0, points)[::2]:
        ball(c, x, y, 5.5, "#ffffff", ink)
        ball(c, x * 0.76, y * 0.76, 4.5, jewel, ink)


@ornament("AcousticWave")
def sound_waves(c):
    for i in range(4):
        waves = arc(0, 0, 42 + 12 * i, -52, 52, 6 - i) + arc(0, 0, 42 + 12 * i, 128, 232, 6 - i)
        c.glow(waves.rotated(90), "#30e0ff", 2)
        c.fill(waves.rotated(90), "#e8ffff")


@ornament("Laser")
def laser_star(c):
    c.glow(star(0, 0, 80, 22, 8), "#ff30a0", 3)
    c.fill(star(0, 0, 78, 14, 8) + circle(0, 0, 52, 2.5), "#ffe8f8")


@ornament("Cloak")
def cloak(c):
    cloth = symmetric([(34, 0), (28, 26), (-14, 48), (-62, 66), (-62, 66), (-66, 40), (-78, 22), (-74, 0)])
    with patterned(c, cloth, "#e82840", "#58081c", 1.8, 0.6, 0.3):
        for y in (-52, -24, 0, 24, 52):
            fill(c, [(26, y * 0.2), (-80, y - 5), (-80, y + 5)], "#70082860")
        stroke(c, cloth, "#ffd83e", 8, closed=True)


@sprite("tools/Clouds.png", 180, 132)
def cloud(c):
    puffs = [(-52, 6, 28), (-30, -22, 28), (8, -28, 29), (42, -14, 27), (56, 10, 25), (30, 28, 26), (-14, 28, 28),
             (0, 0, 34)]
    whole = union(circle(*puff) for puff in puffs)
    c.shadow(whole)
    c.fill(whole.grown(1.8), "#5878b8")
    for x, y, radius in puffs:
        dot(c, x, y, radius, radial(x - 4, y - radius * 0.4, radius * 1.5, "#ffffff", (0.55, "#f4faff"), "#a8c4f0"))
    c.text("?", 0, 0, 52, GOLD, GOLD_INK)


def halo(c, color, petals):
    """A wheel of light, which the game spins."""
    with c.at(scale=c.width / 200):
        dot(c, 0, 0, 100, radial(0, 0, 100, alpha(color, 0), (0.5, alpha(color, 0.1)), (0.72, alpha(color, 0.5)),
                                 alpha(color, 0)))
        lines = circle(0, 0, 78, 3.5) + circle(0, 0, 60, 2)
        lines += union(path("M80 -9 Q88 -6 96 0 Q88 6 80 9 Z").rotated(360 * i / petals) for i in range(petals))
        c.glow(lines, color, 2)
        c.fill(lines, lighter(color, 0.62))
        for _ in around(c, petals, math.pi / petals):
            twinkle(c, 69, 0, 8, color)


def bow_wave(c):
    """The blue light that the great shark pushes ahead of it."""
    c.fill(ellipse(70, 0, 170, 82), horizontal("#20a0ff00", "#20b8ffa0", "#70f0ffe0"), blur=12)
    for _ in both_sides(c):
        for nose, spread, width in ((258, 96, 4.5), (232, 124, 2.5)):
            wake = spline([(nose, 0), (nose - 46, spread * 0.58), (nose - 180, spread), (nose - 380, spread * 1.04)],
                          False)
            fill(c, ribbon(wake, lambda t: width * math.sin(math.pi * t ** 0.5)),
                 linear(nose - 380, 0, nose, 0, "#40c0ff00", "#90f0ffb0", "#ffffff"))
    for x, y, size in flung(1, 26, 200):
        bubble(c, x, y * 0.6, 7 * size)


# By kind of fish: the path, the size, the drawing and its arguments.
AURAS = {
    15: ("games/fish/tools/fishEffect2.png", 64, 64, halo, "#ffc020", 8),
    16: ("games/fish/tools/fishEffect4.png", 176, 176, halo, "#ff58d0", 10),
    21: ("games/fish/tools/lanjingtexiaotu.png", 540, 280, bow_wave),
    22: ("games/fish/tools/fishEffect1.png", 260, 260, halo, "#ffa810", 14),
    23: ("games/fish/tools/fishEffect3.png", 310, 310, halo, "#40d8ff", 18),
}

for name, width, height, drawing, *rest in AURAS.values():
    sprite(name, width, height, *rest)(drawing)
