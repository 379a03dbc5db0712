"""Shapes are immutable areas. Combine them with + (union), - (difference) and & (intersection)."""

import math
import re
from functools import reduce

import cairo

FONT = "Quicksand"


def _scratch():
    """Unbounded, because cairo drops letters that lie outside a surface."""
    return cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))


class Shape:
    """`cover(context, growth)` paints the area, grown by so much, in opaque black. `bounds()` encloses it."""

    def __init__(self, cover, bounds):
        self.cover = cover
        self.bounds = bounds

    @staticmethod
    def traced(trace, width=None):
        """The inside of the path that `trace(context)` makes or, given a width, a round-ended line along it."""
        scratch = _scratch()
        scratch.scale(16, 16)  # Cairo rounds to 1/256 of a pixel.
        trace(scratch)
        outline, extents = scratch.copy_path(), scratch.path_extents()

        def cover(context, growth):
            context.save()
            context.append_path(outline)
            if width is None:
                context.fill_preserve()
                if growth < 0:
                    context.set_operator(cairo.OPERATOR_DEST_OUT)
            context.set_line_width(abs(growth) * 2 if width is None else max(width + growth * 2, 0))
            context.stroke()
            context.restore()

        return Shape(cover, lambda: _padded(extents, (width or 0) / 2))

    def grown(self, amount):
        """Fatter all round, or thinner for a negative amount."""
        return Shape(
            lambda context, growth: self.cover(context, growth + amount), lambda: _padded(self.bounds(), amount)
        )

    def rim(self, width):
        """A band just inside the edge."""
        return self - self.grown(-width)

    def moved(self, dx, dy):
        return self._transformed(cairo.Matrix(x0=dx, y0=dy))

    def scaled(self, sx, sy=None, about=(0, 0)):
        return self._transformed(cairo.Matrix(xx=sx, yy=sx if sy is None else sy), about)

    def rotated(self, degrees, about=(0, 0)):
        return self._transformed(cairo.Matrix.init_rotate(math.radians(degrees)), about)

    def mirrored(self, x=0):
        return self.scaled(-1, 1, (x, 0))

    def paired(self, x=0):
        """Together with its mirror image."""
        return self + self.mirrored(x)

    def __add__(self, other):
        return union([self, other])

    def __sub__(self, other):
        return self._masked(other, cairo.OPERATOR_DEST_OUT, -1)

    def __and__(self, other):
        return self._masked(other, cairo.OPERATOR_DEST_IN, 1)

    def coverage(self, context, growth=0):
        """The area as a cairo pattern to mask with."""
        context.push_group_with_content(cairo.CONTENT_ALPHA)
        context.set_operator(cairo.OPERATOR_OVER)
        context.set_source_rgb(0, 0, 0)
        self.cover(context, growth)
        return context.pop_group()

    def _masked(self, other, operator, growth_sign):
        def cover(context, growth):
            context.push_group_with_content(cairo.CONTENT_ALPHA)
            self.cover(context, growth)
            context.set_source(other.coverage(context, growth * growth_sign))
            context.set_operator(operator)
            context.paint()
            context.mask(context.pop_group())

        return Shape(cover, self.bounds)

    def _transformed(self, matrix, about=(0, 0)):
        x, y = about
        matrix = cairo.Matrix(x0=-x, y0=-y) * matrix * cairo.Matrix(x0=x, y0=y)

        def cover(context, growth):
            context.save()
            context.transform(matrix)
            self.cover(context, growth / scale_of(matrix))
            context.restore()

        return Shape(cover, lambda: transformed_bounds(self.bounds(), matrix))


def _padded(bounds, margin):
    left, top, right, bottom = bounds
    return left - margin, top - margin, right + margin, bottom + margin


def scale_of(matrix):
    return math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx))


def transformed_bounds(bounds, matrix):
    xs, ys = zip(*(matrix.transform_point(x, y) for x in bounds[::2] for y in bounds[1::2]))
    return min(xs), min(ys), max(xs), max(ys)


def union(shapes):
    shapes = list(shapes)

    def cover(context, growth):
        for shape in shapes:
            if growth < 0:  # Shrinking erases, which must not reach the other shapes.
                context.mask(shape.coverage(context, growth))
            else:
                shape.cover(context, growth)

    def enclose(a, b):
        return min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3])

    return Shape(cover, lambda: reduce(enclose, (shape.bounds() for shape in shapes)))


def ellipse(x, y, rx, ry, width=None):
    def trace(context):
        context.save()
        context.translate(x, y)
        context.scale(max(rx, 0.01), max(ry, 0.01))
        context.arc(0, 0, 1, 0, math.tau)
        context.close_path()
        context.restore()

    return Shape.traced(trace, width)


def circle(x, y, radius, width=None):
    return ellipse(x, y, radius, radius, width)


def arc(x, y, radius, start, end, width):
    """Clockwise from `start` to `end`, where 0 points right."""
    return Shape.traced(lambda context: context.arc(x, y, radius, math.radians(start), math.radians(end)), width)


def rect(x, y, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius

    def trace(context):
        for quarter, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            context.arc(*centre, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        context.close_path()

    return Shape.traced(trace)


def _through(points, closed):
    def trace(context):
        for point in points:
            context.line_to(*point)
        if closed:
            context.close_path()

    return trace


def polygon(points):
    return Shape.traced(_through(points, closed=True))


def line(points, width):
    return Shape.traced(_through(points, closed=False), width)


def star(x, y, outer, inner, points=5):
    corners = [((outer, inner)[step % 2], step * math.pi / points) for step in range(points * 2)]
    return polygon([(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in corners])


def smooth(points, width=None):
    """A closed curve through the points or, given a width, an open line. A point given twice is a corner."""
    points = list(points)
    ring = [points[-1], *points, *points[:2]] if width is None else [points[0], *points, points[-1]]

    def trace(context):
        context.move_to(*ring[1])
        for before, start, end, after in zip(ring, ring[1:], ring[2:], ring[3:]):
            if start != end:
                leaving = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
                arriving = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
                context.curve_to(*leaving, *arriving, *end)

    return Shape.traced(trace, width)


def path(data, width=None):
    """SVG path data, with the absolute commands M, L, Q, C and Z."""

    def trace(context):
        for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
            numbers = [float(number) for number in re.findall(r"-?[\d.]+", arguments)]
            if command == "Z":
                context.close_path()
                continue
            count = {"M": 2, "L": 2, "Q": 4, "C": 6}[command]
            for start in range(0, len(numbers), count):
                values = numbers[start : start + count]
                if command == "Q":
                    ends, control = [*context.get_current_point(), *values[2:]], values[:2] * 2
                    values = [(end + 2 * pull) / 3 for end, pull in zip(ends, control)] + values[2:]
                {"M": context.move_to, "L": context.line_to}.get(command, context.curve_to)(*values)

    return Shape.traced(trace, width)


def text(string, x, y, size, align=0.5, spacing=0):
    """Letters in the game's font, capitals centred on `y`. `align` is 0 to start at `x`, and 1 to end there."""

    def trace(context):
        context.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        context.set_font_size(size)
        advances = [context.text_extents(letter).x_advance + spacing for letter in string]
        pen = x - (sum(advances) - spacing) * align
        for letter, advance in zip(string, advances):
            context.move_to(pen, y + size * 0.35)
            context.text_path(letter)
            pen += advance

    return Shape.traced(trace)
