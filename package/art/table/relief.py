"""Makes flat shapes look round.

A shape is blown up like a cushion (its height is the square root of the solution of Poisson's equation, which turns a
disc into a ball) and lit by one lamp. The result is a veil of shade and shine to lay over any colours and patterns.
"""

from functools import lru_cache

import cairo
import numpy as np

LAMP = np.array([0.10, -0.42, 0.90])
SHADE_TINT = np.array([0.12, 0.02, 0.22])
MARGIN = 4


def surface_of(pixels):
    """A cairo surface of premultiplied RGBA values from 0 to 1."""
    data = np.ascontiguousarray((np.clip(pixels[..., [2, 1, 0, 3]], 0, 1) * 255 + 0.5).astype(np.uint8))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, data.shape[1], data.shape[0])


def _neighbour_mean(field):
    p = np.pad(field, 1)
    return (p[:-2, 1:-1] + p[2:, 1:-1] + p[1:-1, :-2] + p[1:-1, 2:]) * 0.25


def _inflate(mask):
    """Solves on a grid of half the size first, so that a few rounds are enough on this one."""
    height, width = mask.shape
    field = np.zeros_like(mask)
    if min(height, width) > 12:
        even = np.pad(mask, ((0, height % 2), (0, width % 2)))
        coarse = _inflate((even[::2, ::2] + even[1::2, ::2] + even[::2, 1::2] + even[1::2, 1::2]) / 4)
        field = 4 * coarse.repeat(2, 0).repeat(2, 1)[:height, :width]
    for _ in range(36):
        field = (0.1 * field + 0.9 * (_neighbour_mean(field) + 0.25)) * mask
    return field


@lru_cache(maxsize=256)
def veil(outline, depth, gloss):
    """The shade and shine of an outline (a tuple of points), as a pattern in the outline's coordinates."""
    points = np.array(outline)
    low, extent = points.min(0), np.maximum(np.ptp(points, axis=0), 1)
    zoom = min(2.0, 110 / np.sqrt(extent.prod()))
    width, height = (int(v) // 4 * 4 + 4 + 2 * MARGIN for v in extent * zoom)
    matrix = cairo.Matrix(zoom, 0, 0, zoom, MARGIN - low[0] * zoom, MARGIN - low[1] * zoom)

    stencil = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    c = cairo.Context(stencil)
    c.set_matrix(matrix)
    for point in outline:
        c.line_to(*point)
    c.fill()
    field = _inflate(np.frombuffer(stencil.get_data(), np.uint8).reshape(height, width).astype(np.float32) / 255)

    spread = field
    for _ in range(4):
        spread = 0.3 * spread + 0.7 * _neighbour_mean(spread)
    slope_y, slope_x = np.gradient(spread)
    normal = np.dstack([-slope_x * depth, -slope_y * depth, np.sqrt(field) + 1e-4])
    facing = (normal / np.linalg.norm(normal, axis=2, keepdims=True)) @ (LAMP / np.linalg.norm(LAMP))

    dark = (np.clip(0.90 - facing, 0, 1) ** 1.3 * 0.66)[..., None]
    lit = np.clip(facing, 0, 1)[..., None]
    shine = gloss * (0.22 * lit ** 9 + 0.55 * lit ** 70)
    pattern = cairo.SurfacePattern(surface_of(np.dstack([dark * SHADE_TINT + shine, dark + shine])))
    pattern.set_matrix(matrix)
    pattern.set_filter(cairo.FILTER_BILINEAR)
    return pattern
