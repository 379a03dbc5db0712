"""The sea bed as arrays of pixels. Everything is a function of map coordinates, so any window of a map matches."""

import cairo
import numpy as np

from art.table.curves import TAU
from paint import pixels, rgba

LATTICE = 256


class Window:
    """The coordinates of a canvas's pixels, whose left edge lies at `left` on the map."""

    def __init__(self, width, height, left=0, step=1.0):
        self.x = (np.arange(width, dtype=np.float32) * step + left)[None, :]
        self.y = (np.arange(height, dtype=np.float32) * step)[:, None]

    def noise(self, size, seed, octaves=1):
        """Smooth values from -1 to 1, in patches about `size` across."""
        values = np.random.default_rng(seed).uniform(-1, 1, (LATTICE, LATTICE)).astype(np.float32)
        for axis, position in enumerate((self.y[:, 0] / size, self.x[0] / size)):
            cell = np.floor(position).astype(int)
            share = np.expand_dims(ease(position - np.floor(position)), 1 - axis)
            before, after = (values.take(cell + step, axis, mode="wrap") for step in (0, 1))
            values = before + (after - before) * share
        return values if octaves == 1 else 0.7 * values + 0.42 * self.noise(size / 2.1, seed + 1, octaves - 1)

    def cracks(self, size, seed, warp=0.25, phase=0.0):
        """The distance, in cells, to the borders of an irregular honeycomb whose cells circle once with `phase`."""
        u = self.x / size + warp * self.noise(size * 0.6, seed)
        v = self.y / size + warp * self.noise(size * 0.6, seed + 7)
        across, down = np.random.default_rng(seed).uniform(0, TAU, (2, 32 * 32)).astype(np.float32) + TAU * phase
        centre_u, centre_v = 0.5 + 0.36 * np.sin(across), 0.5 + 0.36 * np.sin(down)
        column, row = np.floor(u).astype(np.int32), np.floor(v).astype(np.int32)
        u, v = u - np.floor(u), v - np.floor(v)
        nearest = second = np.float32(9)
        for du in (-1, 0, 1):
            for dv in (-1, 0, 1):
                cell = ((row + dv) & 31) * 32 + ((column + du) & 31)
                distance = (du + centre_u[cell] - u) ** 2 + (dv + centre_v[cell] - v) ** 2
                nearest, second = np.minimum(nearest, distance), np.minimum(second, np.maximum(nearest, distance))
        return np.sqrt(second) - np.sqrt(nearest)

    @property
    def from_middle(self):
        """0 in the middle of the map and about 1 at its edges."""
        return (np.abs(self.x / 640 - 1) ** 2.6 + np.abs(self.y / 360 - 1) ** 2.6) ** (1 / 2.6)


def ease(values):
    values = np.clip(values, 0, 1)
    return values * values * (3 - 2 * values)


def wash(c, color, cover, operator=cairo.OPERATOR_OVER):
    """Lays a colour over the whole canvas, as strongly as `cover` says for each pixel."""
    with c.at():
        c.ctx.identity_matrix()
        c.ctx.set_operator(operator)
        c.ctx.set_source_rgba(*rgba(color))
        c.ctx.mask_surface(pixels.to_mask(cover))


def shine(c, color, cover):
    wash(c, color, cover, cairo.OPERATOR_ADD)


def dim(c, color, cover):
    """Filters the light through a colour, which darkens the picture without greying it."""
    wash(c, color, cover, cairo.OPERATOR_MULTIPLY)


def emboss(c, height, light, shade):
    """Lights a height field from the upper left."""
    down, across = np.gradient(height)
    facing = 0.45 * across + 0.89 * down
    wash(c, light, facing)
    wash(c, shade, -facing)


def basin(c, w, seed, bright, middle, deep):
    """Light falls in the middle, and the water deepens towards the edges."""
    depth = w.from_middle + 0.2 * w.noise(260, seed, 3)
    wash(c, bright, np.ones_like(depth))
    wash(c, middle, ease(depth / 0.8))
    wash(c, deep, ease((depth - 0.5) / 0.75))


def sand(c, w, seed, light, shade, slant=0.5):
    crest = (w.y + slant * w.x) / 5.2 + 8 * w.noise(170, seed + 20) + 1.8 * w.noise(52, seed + 21)
    ripples = (np.sin(crest) + 0.25 * np.sin(2 * crest)) * ease(0.6 + 1.1 * w.noise(210, seed + 22))
    emboss(c, 0.75 * ripples + 11 * w.noise(150, seed + 23, 2) + 0.1 * w.noise(1.7, seed + 24), light, shade)


def slabs(c, w, seed, light, shade, size=120):
    """Cracked bedrock. Returns the distance to the cracks."""
    cracks = w.cracks(size, seed + 30, 0.1)
    strength = 0.35 + 0.65 * ease(w.from_middle)
    emboss(c, 1.7 * ease(cracks * 7) * strength + 1.5 * w.noise(36, seed + 31, 4), light, shade)
    wash(c, shade, 0.6 * (1 - ease(cracks * 16)) * strength)
    return cracks


def caustics(w, seed, size, phase=0.0):
    """The net of light that waves throw on the ground, from 0 to 1."""
    cracks = w.cracks(size, seed, 0.24, phase)
    return 0.65 * np.exp(-cracks * 15) + 0.35 * np.exp(-cracks * 4.5)


def sunbeams(c, w, seed, color, strength):
    angle = np.arctan2(w.x - 120, w.y + 620)
    fans = np.sin(angle * 23 + seed) + 0.7 * np.sin(angle * 41 + seed * 2) + 0.4 * np.sin(angle * 83 + seed * 3)
    shine(c, color, strength * ease(fans / 2.2 + 0.15) * (1 - w.y / 860) ** 1.6)
