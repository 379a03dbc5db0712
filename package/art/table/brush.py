"""Quick strokes on a canvas, for pictures made of thousands of them: fish, coral, sparks.

Where `paint` has shapes, these take plain lists of points (see `curves`), and angles are in radians.
"""

import math
from contextlib import contextmanager

from art.table import relief
from art.table.curves import TAU, evenly, oval, spiked
from paint import alpha, darker, lighter, linear, mix, radial
from paint.colors import pattern


def across(half_width, *colors):
    """A gradient from the x axis out to both sides."""
    return linear(0, -half_width, 0, half_width, *reversed(colors[1:]), *colors)


def trace(c, points, closed=True):
    c.ctx.new_path()
    for point in points:
        c.ctx.line_to(*point)
    if closed:
        c.ctx.close_path()


def stroke(c, points, paint, width, closed=False):
    trace(c, points, closed)
    c.ctx.set_source(pattern(paint, None))
    c.ctx.set_line_width(width)
    c.ctx.stroke()


def fill(c, outline, paint, ink=None, width=1.0):
    """Fills an outline; `ink` draws a border of that width around it."""
    if ink:
        stroke(c, outline, ink, 2 * width, closed=True)
    trace(c, outline)
    c.ctx.set_source(pattern(paint, None))
    c.ctx.fill()


def dot(c, x, y, radius, paint):
    c.ctx.new_path()
    c.ctx.arc(x, y, max(radius, 0), 0, TAU)
    c.ctx.set_source(pattern(paint, None))
    c.ctx.fill()


def hoop(c, x, y, radius, paint, width):
    stroke(c, oval(x, y, radius, count=72), paint, width, closed=True)


def glow(c, x, y, radius, color, opacity=1.0):
    dot(c, x, y, radius, radial(x, y, radius, *(alpha(color, opacity * a) for a in (1, 0.72, 0.36, 0.12, 0))))


def ball(c, x, y, radius, color, ink=None):
    if ink:
        dot(c, x, y, radius + max(0.7, radius * 0.1), ink)
    shades = lighter(color, 0.75), color, darker(color, 0.12), darker(color, 0.5)
    dot(c, x, y, radius, radial(x - radius * 0.3, y - radius * 0.38, radius * 1.5, *shades))


def bubble(c, x, y, radius, opacity=1.0):
    dot(c, x, y, radius, radial(x, y, radius, *(alpha("#e6fcff", a * opacity) for a in (0.04, 0.06, 0.14, 0.6))))
    dot(c, x - radius * 0.35, y - radius * 0.4, radius * 0.22, alpha("#ffffff", 0.9 * opacity))


def twinkle(c, x, y, radius, color="#fff6c0", opacity=1.0):
    glow(c, x, y, radius * 0.8, color, opacity * 0.7)
    fill(c, spiked(x, y, radius, radius * 0.2, 4), alpha("#ffffff", opacity))


@contextmanager
def placed(c, x=0, y=0, angle=0, scale=1, scale_y=None):
    c.ctx.save()
    c.ctx.translate(x, y)
    c.ctx.rotate(angle)
    c.ctx.scale(scale or 1e-3, (scale if scale_y is None else scale_y) or 1e-3)
    yield
    c.ctx.restore()


@contextmanager
def inside(c, outline):
    c.ctx.save()
    trace(c, outline)
    c.ctx.clip()
    yield
    c.ctx.restore()


@contextmanager
def faded(c, opacity):
    c.ctx.push_group()
    yield
    c.ctx.pop_group_to_source()
    c.ctx.paint_with_alpha(max(0, min(1, opacity)))


def both_sides(c):
    """Runs a loop's body twice, the second time mirrored in the x axis."""
    for side in (1, -1):
        with placed(c, scale_y=side):
            yield side


def around(c, count, turn=0.0):
    """Runs a loop's body `count` times, turned about the origin by equal steps."""
    for i in range(count):
        with placed(c, angle=turn + TAU * i / count):
            yield i


@contextmanager
def patterned(c, outline, paint, ink=None, width=1.0, depth=1.0, gloss=0.6):
    """A rounded, lit body. What the `with` block draws becomes its skin."""
    fill(c, outline, paint, ink, width)
    with inside(c, outline):
        yield
        c.ctx.set_source(relief.veil(tuple(outline), depth, gloss))
        c.ctx.paint()


def rounded(c, outline, paint, ink=None, width=1.0, depth=1.0, gloss=0.6):
    with patterned(c, outline, paint, ink, width, depth, gloss):
        pass


def tube(c, spine, start, end, color, tip=None, ink=None, width=1.0):
    """A round limb that tapers from radius `start` to `end`: a tentacle, a twig of coral."""
    length = sum(math.dist(a, b) for a, b in zip(spine, spine[1:]))
    points = evenly(spine, max(3, int(length / max(0.7, min(start, end) * 0.55))))
    beads = [(x, y, i / (len(points) - 1)) for i, (x, y) in enumerate(points)]
    if ink:
        for x, y, t in beads:
            dot(c, x, y, start + (end - start) * t + width, ink)
    for size, lift, tone in ((1, 0, -0.3), (0.8, 0.13, -0.1), (0.58, 0.26, 0.04), (0.28, 0.4, 0.3)):
        for x, y, t in beads:
            radius, base = start + (end - start) * t, mix(color, tip or color, t)
            shade = lighter(base, tone) if tone > 0 else darker(base, -tone)
            dot(c, x - radius * lift * 0.4, y - radius * lift, radius * size, shade)
