"""The surface that a script draws on. Its cairo context, `ctx`, is there for whatever the methods do not cover."""

import math
from contextlib import contextmanager

import cairo
import numpy as np

from paint import pixels, shapes
from paint.colors import alpha, pattern, vertical

# Where the light comes from: above, and a little to the left.
LIGHT = (-0.45, -0.89)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)

    @classmethod
    def of(cls, image):
        """A canvas that holds a Pillow picture."""
        canvas = cls(*image.size)
        pixels.view(canvas.surface)[:] = np.asarray(image.convert("RGBA").convert("RGBa"))[..., [2, 1, 0, 3]]
        canvas.surface.mark_dirty()
        return canvas

    @property
    def all(self):
        return shapes.rect(0, 0, self.width, self.height)

    def image(self):
        return pixels.to_image(self.surface)

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0, flip=False):
        """Draws the block about a new origin. Outlines, blurs and bevels scale with it."""
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(rotate))
        self.ctx.scale(-scale if flip else scale, scale)
        yield
        self.ctx.restore()

    @contextmanager
    def inside(self, shape):
        """Keeps what the block draws within the shape."""
        with self._near(shape):
            self.ctx.push_group()
            yield
            self.ctx.pop_group_to_source()
            self.ctx.mask(shape.coverage(self.ctx))

    @contextmanager
    def layer(self, opacity=1, blur=0, tint=None, shadow=None, add=False):
        """Yields a canvas with the same origin, which is then laid over this one as a whole.

        `tint` is a paint washed over it, `shadow` is (colour, blur, dy), and `add` adds light instead of covering.
        """
        layer = Canvas(self.width, self.height)
        layer.ctx.set_matrix(self.ctx.get_matrix())
        yield layer
        scale = shapes.scale_of(self.ctx.get_matrix())
        if tint:
            layer.ctx.set_operator(cairo.OPERATOR_ATOP)
            layer.ctx.set_source(pattern(tint, self.all))
            layer.ctx.paint()
        if blur:
            data = pixels.view(layer.surface)
            data[:] = pixels.blurred(data, blur * scale).clip(0, 255) + 0.5
            layer.surface.mark_dirty()
        if shadow:
            color, softness, dy = shadow
            cover = pixels.view(layer.surface)[..., 3] / 255
            self._stamp(pixels.blurred(cover, softness * scale), (0, dy * scale), pattern(color, self.all))
        with self.at():
            self.ctx.identity_matrix()
            self.ctx.set_operator(cairo.OPERATOR_ADD if add else cairo.OPERATOR_OVER)
            self.ctx.set_source_surface(layer.surface)
            self.ctx.paint_with_alpha(opacity)

    def place(self, other, x=0, y=0, opacity=1):
        """Paints another canvas with its top left at x, y."""
        self.ctx.set_source_surface(other.surface, x, y)
        self.ctx.paint_with_alpha(opacity)

    def fill(self, shape, paint, blur=0):
        if blur:
            cover, corner = self._rasterise(shape, blur)
            self._stamp(cover, corner, pattern(paint, shape))
            return
        with self._near(shape):
            self.ctx.set_source(pattern(paint, shape))
            self.ctx.mask(shape.coverage(self.ctx))

    def shadow(self, shape, color="#00102a80", blur=3, dy=3):
        self.fill(shape.moved(0, dy), color, blur)

    def glow(self, shape, color, blur=8):
        self.fill(shape.grown(blur / 2), color, blur)

    def inner_shadow(self, shape, color="#00102a99", blur=3, dy=2):
        """Sinks the shape into the surface; with a light colour and no offset, lights its rim."""
        with self.inside(shape):
            left, top, right, bottom = shape.grown(blur * 3 + abs(dy)).bounds()
            self.fill(shapes.rect(left, top, right - left, bottom - top) - shape.moved(0, dy), color, blur)

    def bevel(self, shape, size=2, light="#ffffffc0", shade="#00000060"):
        """Rounds the shape's edge: lit where it faces the light, shaded where it faces away."""
        height, corner = self._rasterise(shape, size)
        if min(height.shape) < 2:
            return
        down, across = np.gradient(height)
        facing = -(across * LIGHT[0] + down * LIGHT[1]) * size * shapes.scale_of(self.ctx.get_matrix()) * 2.5
        with self.inside(shape):
            self._stamp(facing, corner, pattern(light, shape))
            self._stamp(-facing, corner, pattern(shade, shape))

    def gloss(self, shape, strength=0.55, inset=2, depth=0.48):
        """A wet highlight over the top `depth` of the shape."""
        left, top, right, bottom = shape.bounds()
        shine = shapes.ellipse((left + right) / 2, top, (right - left) * 0.8, (bottom - top) * depth)
        fade = vertical(alpha("#fff", strength), (depth, alpha("#fff", strength * 0.15)))
        self.fill(shape.grown(-inset) & shine, fade)

    def solid(self, shape, paint, outline=None, width=2, bevel=2, gloss=0):
        """An object with some body: outlined, filled, bevelled and perhaps glossy."""
        if outline:
            self.fill(shape.grown(width), outline)
        self.fill(shape, paint)
        if bevel:
            self.bevel(shape, bevel)
        if gloss:
            self.gloss(shape, gloss)

    def text(self, string, x, y, size, paint="#fff", outline="#0a2a5c", width=None, align=0.5):
        """Chunky outlined lettering in the game's font."""
        letters = shapes.text(string, x, y, size, align, spacing=size * 0.02).grown(size * 0.022)
        if outline:
            edge = letters.grown(size * 0.08 if width is None else width)
            self.fill(edge + edge.moved(0, size * 0.04), outline)
        self.fill(letters, paint)

    def _box(self, shape, margin):
        """The whole pixels around the shape, going no further than the margin beyond the canvas."""
        left, top, right, bottom = shapes.transformed_bounds(shape.bounds(), self.ctx.get_matrix())
        left, top = math.floor(max(left, 0) - margin), math.floor(max(top, 0) - margin)
        right, bottom = math.ceil(min(right, self.width) + margin), math.ceil(min(bottom, self.height) + margin)
        return left, top, max(right - left, 1), max(bottom - top, 1)

    @contextmanager
    def _near(self, shape):
        """Clips to the shape's surroundings, which keeps cairo's temporary groups small."""
        box, matrix = self._box(shape, 1), self.ctx.get_matrix()
        with self.at():
            self.ctx.identity_matrix()
            self.ctx.rectangle(*box)
            self.ctx.clip()
            self.ctx.set_matrix(matrix)
            yield

    def _rasterise(self, shape, blur):
        """The blurred shape as values from 0 to 1, and the pixel at which they begin."""
        sigma = blur * shapes.scale_of(self.ctx.get_matrix())
        left, top, width, height = self._box(shape, sigma * 3 + 2)
        surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
        context = cairo.Context(surface)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_matrix(self.ctx.get_matrix() * cairo.Matrix(x0=-left, y0=-top))
        shape.cover(context, 0)
        return pixels.blurred(pixels.view(surface), sigma) / 255, (left, top)

    def _stamp(self, cover, corner, source):
        with self.at():
            self.ctx.set_source(source)
            self.ctx.identity_matrix()
            self.ctx.mask_surface(pixels.to_mask(cover), *corner)
