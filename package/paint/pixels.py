"""Cairo surfaces as numpy arrays, and the filters that cairo lacks."""

import cairo
import numpy as np
from PIL import Image


def view(surface):
    """The surface's own bytes: rows of alpha values, or rows of premultiplied BGRA pixels."""
    surface.flush()
    rows = np.frombuffer(surface.get_data(), np.uint8).reshape(surface.get_height(), surface.get_stride())
    if surface.get_format() == cairo.FORMAT_A8:
        return rows[:, : surface.get_width()]
    return rows.reshape(surface.get_height(), -1, 4)


def to_mask(values):
    """An alpha surface from values between 0 and 1."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, values.shape[1], values.shape[0])
    view(surface)[:] = np.clip(values, 0, 1) * 255 + 0.5
    surface.mark_dirty()
    return surface


def to_image(surface):
    surface.flush()
    size = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def _box_blur(values, radius):
    """Along the first axis. A fractional radius gives the outermost pair of samples a part of the weight."""
    whole, length = int(radius), len(values)
    padded = np.pad(values, [(whole + 1, whole + 1)] + [(0, 0)] * (values.ndim - 1), mode="edge")
    sums = np.cumsum(padded, axis=0, dtype=np.float32)
    inner = sums[2 * whole + 1 : -1] - sums[:length]
    return (inner + (radius - whole) * (padded[:length] + padded[-length:])) / (2 * radius + 1)


def blurred(values, sigma):
    """Three box blurs each way come close to a Gaussian."""
    radius = (np.sqrt(4 * sigma * sigma + 1) - 1) / 2
    values = values.astype(np.float32)
    for _ in range(2):
        for _ in range(3):
            values = _box_blur(values, float(radius))
        values = values.swapaxes(0, 1)
    return values
