"""What lies above the waterline on the main screen."""

import math
import random

from art.lobby.water import WIDTH, light_net
from paint import circle, ellipse, line, linear, path, picture, polygon, radial, rect, smooth, union, vertical

HORIZON = 196
WATERLINE = 228


def cloud(c, x, y, size):
    puffs = [(-70, -10, 20), (-38, -22, 30), (2, -34, 38), (42, -20, 28), (72, -9, 18)]
    with c.at(x, y, size):
        c.fill(ellipse(0, 2, 104, 11), "#dff1ff", 1.5)
        for across, up, radius in sorted(puffs, key=lambda puff: puff[1]):
            puff = circle(across, up, radius) & rect(-120, -90, 240, 97)
            c.fill(puff, linear(0, up - radius, 0, 10, "#fff", (0.55, "#fff"), "#dcefff"), 1)


@picture("hall/scene/sky_back.png", 760, 130)
def clouds(c):
    for x, y, size in [(110, 116, 0.8), (400, 100, 0.5), (630, 120, 0.65)]:
        cloud(c, x, y, size)


def palm(c, x, y, size, lean):
    with c.at(x, y, size / 100):
        c.fill(path(f"M-5 0 Q-2 -50 {lean - 3} -90 L{lean + 3} -90 Q5 -50 6 0 Z"), vertical("#c98a48", "#8a5426"))
        for angle, flip in [(angle, flip) for angle in (-48, -12, 26) for flip in (False, True)]:
            with c.at(lean, -90, 1, -angle if flip else angle, flip):
                c.fill(path("M0 0 Q26 -26 56 10 L44 3 L42 9 L32 -1 L28 5 L20 -2 Z"), vertical("#7fe04a", "#158a3c"))


def island(c, x, size):
    with c.at(x, HORIZON + 10, size):
        c.fill(ellipse(0, 2, 150, 7), "#b6fff0b0", 2)
        c.fill(path("M-130 2 Q-60 -22 0 -20 Q70 -20 130 2 Q0 9 -130 2 Z"), vertical("#fff3c4", "#efc77c"))
        for across, radius in [(-38, 16), (44, 15), (-12, 23), (20, 19)]:
            c.fill(ellipse(across, -15, radius * 1.3, radius) & rect(-90, -60, 180, 51), vertical("#7fdc50", "#128040"))
        palm(c, -26, -10, 66, -22)
        palm(c, 14, -10, 80, 18)


def _swell(y, height, phase):
    return [
        (x, y + height * math.sin(x / 85 + phase) + height * 0.5 * math.sin(x / 37)) for x in range(-20, WIDTH + 21, 10)
    ]


def shore(c):
    """Paints over the top of an underwater scene."""
    chance, crest = random.Random(1), _swell(WATERLINE, 5, 0)
    light_net(
        c,
        WATERLINE - 10,
        WATERLINE + 90,
        WATERLINE + 190,
        linear(0, WATERLINE, 0, WATERLINE + 90, "#ffffffb0", "#ffffff00"),
    )
    with c.inside(polygon([(-20, 0), *crest, (WIDTH + 20, 0)])):
        c.fill(rect(0, 0, WIDTH, HORIZON), vertical("#2b9bf4", (0.65, "#8fdcff"), "#eafcff"))
        c.fill(c.all, radial(640, 150, 420, "#fffbdcf0", "#fffbdc00"))
        for x, size in [(60, 0.55), (370, 0.4), (930, 0.5), (1250, 0.4)]:
            cloud(c, x, HORIZON, size)
        c.fill(rect(0, HORIZON, WIDTH, 50), vertical("#1a9be0", "#3fe0ea"))
        glints = [(chance.uniform(0, WIDTH), chance.uniform(HORIZON + 3, WATERLINE)) for _ in range(90)]
        c.fill(union(line([(x, y), (x + chance.uniform(6, 26), y)], 1.3) for x, y in glints), "#ffffff80")
        island(c, 190, 1)
        island(c, 1110, 0.72)
    c.fill(polygon(crest + _swell(WATERLINE + 13, 5, 1)[::-1]), "#d8ffff70", 1)
    c.fill(smooth(crest, 3.5), "#ffffffe8", 0.7)
