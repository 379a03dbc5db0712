"""Parts that the fish share. Every fish is drawn straight, from above, around the origin, its head towards +x."""

import math
from dataclasses import dataclass

from art.table.brush import ball, both_sides, dot, fill, glow, inside, placed, rounded, stroke
from art.table.curves import TAU, between, evenly, mirrored, polar, ribbon, spline
from paint import alpha, darker, lighter, linear, radial


@dataclass
class Pose:
    phase: float  # 0 to 1, once round the swimming stroke
    caught: bool = False

    def wave(self, lag=0.0):
        return math.sin(TAU * (self.phase - lag))


def fin(c, root, rim, colors, rays=7, notch=0.07, width=0.8, ripple=0.0, pose=None):
    """A webbed fin: rays fan out from `root` to the curve through `rim`, and the web sags between them."""
    tips = evenly(spline(rim, closed=False), rays)
    if ripple:
        tips = [(x + 0.5 * ripple * pose.wave(i * 1.5 / rays), y + ripple * pose.wave(0.25 + i * 1.5 / rays))
                for i, (x, y) in enumerate(tips)]
    edge = [root, root, tips[0]]
    for a, b in zip(tips, tips[1:]):
        edge += [between(between(a, b, 0.5), root, notch), b]
    outline = spline(edge, steps=4)
    reach = max(math.dist(root, tip) for tip in tips)
    ink = darker(colors[0], 0.62)
    fill(c, outline, radial(*root, reach, *colors))
    with inside(c, outline):
        for tip in tips:
            stroke(c, [root, tip], alpha(ink, 0.34), width * 0.9)
        for a, b in zip(tips, tips[1:]):
            stroke(c, [between(root, a, 0.45), between(a, b, 0.3)], "#ffffff38", width * 1.2)
    stroke(c, outline, ink, width, closed=True)


def paired_fins(c, pose, x, y, rim, colors, beat=0.25, lag=0.0, **look):
    """A fin on each flank, rooted at (x, y); `rim` is measured from the root."""
    for _ in both_sides(c):
        with placed(c, x, y, beat * pose.wave(lag)):
            fin(c, (0, 0), rim, colors, pose=pose, **look)


def tail_fin(c, pose, x, half_rim, colors, **look):
    """A tail rooted at x; `half_rim` runs from the middle of its edge outwards."""
    tip_x, tip_y = half_rim[-1]
    if tip_x < half_rim[0][0]:  # The lobes of a forked tail need a leading edge, or they would be mere spikes.
        half_rim = [*half_rim, (tip_x * 0.55, tip_y * 0.92)]
    with placed(c, x, 0, 0.12 * pose.wave(0.7)):
        fin(c, (0, 0), mirrored(half_rim[::-1]), colors, pose=pose, **look)


def flippers(c, pose, x, y, outline, paint, ink, width=1.6, beat=0.1, lag=0.0):
    """A fleshy fin on each flank, as sharks and turtles have."""
    for _ in both_sides(c):
        with placed(c, x, y, beat * pose.wave(lag)):
            rounded(c, spline(outline), paint, ink, width, depth=0.6, gloss=0.45)


def back_fin(c, pose, front, back, height, color, width=0.7):
    """The dorsal fin, which leans a little to either side as the fish swims."""
    lean = height * (0.75 + 0.35 * pose.wave(0.3))
    peak = (front + (back - front) * 0.88, lean)
    outline = spline([(front, 0), (front, 0), (front + (back - front) * 0.4, lean * 0.72), peak, peak,
                      (front + (back - front) * 0.76, lean * 0.25), (back, -height * 0.08), (back, -height * 0.08),
                      ((front + back) / 2, -height * 0.2)])
    fill(c, [(x - height * 0.12, y + height * 0.22) for x, y in outline], "#06103038")
    fill(c, outline, linear(0, -height * 0.2, 0, lean, lighter(color, 0.35), color, darker(color, 0.25)),
         darker(color, 0.6), width)


def eyes(c, pose, x, y, radius, iris="#182040", ink="#141a38", brow=None):
    """Two eyes that look ahead, crossed out once the fish is caught. A `brow` colour makes them scowl."""
    for side in both_sides(c):
        with placed(c, x, y, scale=radius):
            dot(c, 0, 0, 1 + max(0.14, 0.6 / radius), ink)
            dot(c, 0, 0, 1, radial(0.1, 0, 1.1, "#ffffff", "#ffffff", "#c4d4ec"))
            if pose.caught:
                stroke(c, [(-0.5, -0.5), (0.5, 0.5)], ink, 0.36)
                stroke(c, [(-0.5, 0.5), (0.5, -0.5)], ink, 0.36)
                continue
            dot(c, 0.24, 0.14, 0.68, iris)
            dot(c, 0.28, 0.15, 0.44, "#080a1c")
            dot(c, 0.12, 0.12 - 0.28 * side, 0.22, "#ffffff")
            if brow:
                lid = spline([(1.2, -0.2), (1.2, -0.2), (0.5, -1.05), (-0.7, -1.1), (-1.3, -0.6), (-1.3, -0.6),
                              (-0.1, -0.55)])
                fill(c, lid, brow, ink, 0.13)


def scales(c, front, back, half_width, size, color, width=0.6):
    for column in range(int((front - back) / size) + 1):
        rows = int(half_width / (size * 1.3)) + 1
        for row in range(-rows, rows + 1):
            x, y = front - column * size, (row + column % 2 / 2) * size * 1.3
            stroke(c, [polar(size * 0.72, math.pi + a * 0.3, x, y) for a in range(-4, 5)], color, width)


def band(c, x, half_width, thickness, bow, color, ink=None, width=0.6):
    """A stripe across the body whose middle lies `bow` ahead of its ends."""
    spine = spline([(x - bow, -half_width), (x, 0), (x - bow, half_width)], closed=False)
    fill(c, ribbon(spine, lambda t: thickness / 2), color, ink, width)


def streak(c, points, thickness, color):
    """A brush stroke that comes to a point at both ends."""
    fill(c, ribbon(spline(points, closed=False), lambda t: thickness / 2 * math.sin(math.pi * t) ** 0.7), color)


def gill_slits(c, x, y, length, count, color):
    for _ in both_sides(c):
        for i in range(count):
            at = x - i * length * 0.36
            streak(c, [(at, y), (at - length * 0.2, y + length / 2), (at - length * 0.1, y + length)], length * 0.14,
                   color)


def freckles(c, rng, box, count, radius, color):
    """Spots, the same on both flanks; `box` is (back, front, half width)."""
    spots = []
    for _ in range(count * 6):
        x, y, r = rng.uniform(box[0], box[1]), rng.uniform(radius, box[2]), radius * rng.uniform(0.5, 1)
        if len(spots) < count and all(math.dist((x, y), s[:2]) > 1.5 * (r + s[2]) for s in spots):
            spots.append((x, y, r))
    for _ in both_sides(c):
        for spot in spots:
            dot(c, *spot, color)


def lamp(c, x, y, radius, color):
    glow(c, x, y, radius * 3, color, 0.8)
    ball(c, x, y, radius, lighter(color, 0.45))
