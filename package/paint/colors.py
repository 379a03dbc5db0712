"""Colours and gradients.

A colour is "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a tuple of three or four numbers from 0 to 1. The stops of a
gradient are colours, spread evenly, or (offset, colour) pairs. A paint is a colour, a gradient or a cairo pattern.
"""

import cairo


def rgba(color):
    if isinstance(color, str):
        digits = color[1:] if len(color) > 5 else "".join(digit * 2 for digit in color[1:])
        color = [byte / 255 for byte in bytes.fromhex(digits)]
    return (*color, 1.0)[:4]


def mix(first, second, share=0.5):
    return tuple(a + (b - a) * share for a, b in zip(rgba(first), rgba(second)))


def alpha(color, opacity):
    return (*rgba(color)[:3], opacity)


def lighter(color, share=0.3):
    return mix(color, (1, 1, 1, rgba(color)[3]), share)


def darker(color, share=0.3):
    """The weaker channels fall fastest, so that a shade stays rich rather than turning grey."""
    *channels, opacity = rgba(color)
    strongest = max(*channels, 0.01)
    return (*(value * (1 - share) * (value / strongest) ** (share * 1.6) for value in channels), opacity)


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        offset, color = stop if len(stop) == 2 else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *rgba(color))
    return gradient


def linear(x0, y0, x1, y1, *stops):
    return _with_stops(cairo.LinearGradient(x0, y0, x1, y1), stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


def vertical(*stops):
    """From the top to the bottom of whatever shape it fills."""
    return lambda left, top, right, bottom: linear(0, top, 0, bottom, *stops)


def horizontal(*stops):
    """From the left to the right of whatever shape it fills."""
    return lambda left, top, right, bottom: linear(left, 0, right, 0, *stops)


def spherical(*stops):
    """Like a ball lit from the upper left, fitted to whatever shape it fills."""

    def fit(left, top, right, bottom):
        width, height = right - left, bottom - top
        return radial(left + width * 0.38, top + height * 0.28, max(width, height) * 0.8, *stops)

    return fit


def pattern(paint, shape):
    """The cairo pattern that fills the shape with the paint."""
    if isinstance(paint, cairo.Pattern):
        return paint
    return paint(*shape.bounds()) if callable(paint) else cairo.SolidPattern(*rgba(paint))
