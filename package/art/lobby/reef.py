"""Reef life seen from the side. Each thing stands on x, y and is about `size` tall."""

import math
import random

from art.ui.style import candy
from paint import alpha, circle, darker, ellipse, horizontal, lighter, line, linear, path, radial, smooth, spherical
from paint import star, union, vertical


def _towards(x, y, degrees, distance):
    """The point at a distance in a direction, where 0 degrees is straight up."""
    return x + distance * math.sin(math.radians(degrees)), y - distance * math.cos(math.radians(degrees))


def _chance(x, y):
    return random.Random(f"{x} {y}")


def boulder(x, y, width, height):
    chance = _chance(x, y)
    outline = [_towards(0, 0, angle, chance.uniform(0.86, 1.08)) for angle in range(-100, 101, 25)]
    return smooth([(x + dx * width / 2, y + dy * height) for dx, dy in [*outline, (0, 0.24)]])


def rock(c, x, y, width, height, color="#5468b8"):
    chance, body = _chance(x, y), boulder(x, y, width, height)
    c.fill(ellipse(x, y + height * 0.18, width * 0.6, height * 0.16), "#06204c80", 8)
    c.fill(body, vertical(lighter(color, 0.2), color, darker(color, 0.55)))
    with c.inside(body):
        for _ in range(7):
            lump = boulder(
                x + chance.uniform(-0.45, 0.45) * width,
                y - chance.uniform(-0.1, 0.5) * height,
                width * 0.5,
                height * 0.42,
            )
            c.fill(lump.moved(3, -3), alpha(darker(color, 0.6), 0.3), 4)
            c.fill(
                lump,
                vertical(
                    alpha(lighter(color, 0.25), 0.75), (0.7, alpha(darker(color, 0.3), 0.5)), alpha(darker(color), 0)
                ),
            )
        for _ in range(int(width / 12)):
            radius = chance.uniform(1.5, 5)
            pit = ellipse(x + chance.uniform(-0.5, 0.5) * width, y - chance.random() * height, radius * 1.4, radius)
            c.fill(pit.moved(0, 1.2), "#ffffff28")
            c.fill(pit, alpha(darker(color, 0.5), 0.5))
        c.fill(body - body.moved(0, height * 0.13), "#5df0c090", 5)
    c.bevel(body, 3, "#c8fff0a0", "#04144080")


def kelp(c, x, y, size, color="#2fcf6e", blades=5):
    chance = _chance(x, y)
    for blade in range(blades):
        lean, phase = chance.uniform(-0.28, 0.28), chance.uniform(0, math.tau)
        length, tone = size * chance.uniform(0.6, 1), darker(color, 0.35 * (1 - blade / blades))
        spine, left, right = [], [], []
        for step in range(17):
            t = step / 16
            px, py = x + length * t * (lean + 0.07 * math.sin(t * 9 + phase)), y - length * t
            half = (5 + size * 0.025) * math.sin(math.pi * (0.08 + 0.92 * t)) ** 0.7 if step < 16 else 0
            spine.append((px, py))
            left.append((px - half, py))
            right.append((px + half, py))
        leaf = smooth(left + right[::-1])
        c.fill(leaf, vertical(lighter(tone, 0.35), tone, darker(tone, 0.55)))
        c.fill(smooth(spine + right[::-1]), alpha(darker(tone, 0.5), 0.35))
        c.fill(smooth(spine[:-1], 1.2), alpha(lighter(tone, 0.6), 0.5))


def _branches(chance, x, y, angle, length, width, depth, fork):
    end = _towards(x, y, angle * 0.8, length)
    yield smooth([(x, y), _towards(x, y, angle, length / 2), end], width)
    if depth:
        for side in (-1, 1):
            turn = angle * 0.8 + side * fork * chance.uniform(0.6, 1.3)
            yield from _branches(chance, *end, turn, length * chance.uniform(0.6, 0.92), width * 0.8, depth - 1, fork)


def staghorn(c, x, y, size, color="#ff5d7e"):
    chance = _chance(x, y)
    for angle, shade in [(-48, 0.2), (48, 0.2), (0, 0)]:
        tone = darker(color, shade)
        body = union(_branches(chance, x, y, angle, size * 0.32, size * 0.105, 3, 36))
        c.fill(body.grown(1), darker(tone, 0.45))
        c.fill(body, radial(x, y, size, darker(tone, 0.45), (0.55, tone), lighter(tone, 0.55)))
        c.bevel(body, size * 0.016, "#ffffff90", alpha(darker(tone, 0.6), 0.6))


def sea_fan(c, x, y, size, color="#c45cff"):
    chance = _chance(x, y)
    veins = union(
        vein
        for angle in (-62, -22, 22, 62)
        for vein in _branches(chance, x, y, angle, size * 0.28, size * 0.035, 5, 24)
    )
    c.fill(veins.grown(size * 0.04), radial(x, y, size, alpha(darker(color, 0.5), 0.6), alpha(color, 0.55)))
    c.fill(veins, radial(x, y, size, darker(color, 0.4), color, lighter(color, 0.6)))


def sponge(c, x, y, size, color="#ff9a2e"):
    for angle, height in [(-6, 1), (16, 0.82), (-26, 0.66), (34, 0.5), (2, 0.5)]:
        with c.at(x + angle * size / 160, y, size / 100, angle * 0.7):
            top = -100 * height
            tube = path(f"M-6 0 C-16 {top / 2} -15 {top * 0.8} -12 {top} L12 {top} C15 {top * 0.8} 16 {top / 2} 6 0 Z")
            c.solid(
                tube, horizontal(color, (0.3, lighter(color, 0.3)), darker(color, 0.35)), darker(color, 0.5), 0.8, 0
            )
            c.fill(tube, vertical(alpha(darker(color, 0.7), 0), alpha(darker(color, 0.7), 0.6)))
            c.solid(ellipse(0, top, 13, 6), lighter(color, 0.45), darker(color, 0.4), 0.6, 1)
            c.fill(ellipse(0, top, 9, 3.4), vertical(darker(color, 0.75), darker(color, 0.35)))


def dome_coral(c, x, y, size, color="#ffd23e"):
    chance = _chance(x, y)
    c.fill(boulder(x, y, size * 1.7, size * 0.9), darker(color, 0.55))
    for ring in (1, 0.78, 0.55, 0.3, 0.08):
        count = int(ring * 11) + 1
        for index in range(count + 1):
            dx, dy = _towards(0, 0, -95 + 190 * index / count, ring * size * 0.85)
            tone = darker(color, 0.22 * (1 + dy / size))
            polyp = circle(x + dx, y + dy, size * chance.uniform(0.13, 0.17))
            c.fill(polyp, spherical(lighter(tone, 0.55), (0.45, tone), darker(tone, 0.45)))


def anemone(c, x, y, size, color="#ff7ad9"):
    chance = _chance(x, y)
    for reach, shade in [(1, 0.25), (0.78, 0.1), (0.52, 0)]:
        for angle in range(-75, 76, 13):
            length, root = size * reach * chance.uniform(0.8, 1), (x + angle * size / 330, y)
            tip = _towards(*root, angle + chance.uniform(-5, 22), length)
            arm = smooth([root, _towards(*root, angle * 0.7, length * 0.55), tip], size * 0.09) + circle(
                *tip, size * 0.06
            )
            c.solid(
                arm,
                linear(*root, *tip, darker(color, 0.5), darker(color, shade), lighter(color, 0.7)),
                alpha(darker(color, 0.5), 0.6),
                0.7,
                0,
            )


def starfish(c, x, y, size, color="#ff6a3c"):
    with c.at(x, y, size / 50):
        body = star(0, 0, 24, 8).grown(4).rotated(x).scaled(1, 0.65)
        c.shadow(body, blur=2)
        candy(c, body, color, 0.8)
        dots = union(circle(0, -far, 1.5).rotated(arm * 72 + x) for arm in range(5) for far in (6, 13, 20))
        c.fill(dots.scaled(1, 0.65), "#fff3d0")


def clam(c, x, y, size, color="#ff9ecb"):
    with c.at(x, y, size / 100):
        c.fill(ellipse(0, 4, 62, 12), "#06204c80", 5)
        for angle in (-66, 66, -44, 44, -22, 22, 0):
            rib = (
                path("M0 0 L-16 -68 C-16 -90 16 -90 16 -68 Z").scaled(1 - abs(angle) / 330).rotated(angle).moved(0, -12)
            )
            c.solid(rib, radial(0, -16, 90, darker(color, 0.4), color, lighter(color, 0.7)), darker(color, 0.35), 1.2)
        candy(c, path("M-58 -20 Q0 -36 58 -20 Q46 8 0 8 Q-46 8 -58 -20 Z"), color, 1.2)
        c.fill(ellipse(0, -19, 50, 9), vertical(darker(color, 0.35), lighter(color, 0.4)))
        c.glow(circle(0, -34, 19), "#ffffffc0", 9)
        c.fill(circle(0, -34, 19), spherical("#fff", (0.4, "#f6f4ff"), "#a7a6e6"))


def bubble(c, x, y, radius):
    with c.at(x, y, radius / 20):
        c.fill(circle(0, 0, 20), radial(0, 0, 20, "#ffffff08", (0.7, "#c8f4ff20"), (0.93, "#e6fbff90"), "#ffffffd0"))
        c.fill(ellipse(0, -12, 6, 3.4).rotated(-35), "#ffffffe8")
        c.fill(line([(6, 13), (11, 9)], 2), "#ffffff80")


def garden(c):
    """A bank of rocks and corals that leans on the left edge, standing on the origin. About 430 wide and 480 tall."""
    kelp(c, 40, -120, 335, "#1fbf8a", 6)
    sea_fan(c, 150, -150, 175)
    rock(c, 20, -60, 330, 190)
    sponge(c, 52, -190, 125)
    staghorn(c, 235, -55, 170)
    kelp(c, 345, -25, 150, "#8be03a")
    rock(c, 215, -10, 250, 85, "#6a63c4")
    anemone(c, 120, -62, 85)
    dome_coral(c, 30, -30, 66)
    dome_coral(c, 305, -14, 38, "#35e0d0")


def grove(c):
    """A companion to `garden`, with other species."""
    kelp(c, 95, -120, 340, "#4fd45a", 5)
    staghorn(c, 40, -190, 200, "#ff8a3c")
    rock(c, 10, -55, 300, 170, "#4f6fc0")
    sea_fan(c, 235, -50, 150, "#ff4f86")
    sponge(c, 140, -70, 150, "#b06bff")
    rock(c, 170, -5, 290, 85, "#5d5fbf")
    anemone(c, 300, -14, 62, "#56e6ff")
    dome_coral(c, 60, -40, 58, "#ff7fa8")
    kelp(c, 190, 5, 110, "#a4e838")
