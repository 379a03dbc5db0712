"""Outlines as lists of (x, y) points, which are easy to mirror, bend and light."""

import math

import numpy as np

TAU = math.tau


def spline(points, closed=True, steps=8):
    """A Catmull-Rom curve through the points. A point given twice makes a corner."""
    p = np.array(points, float)
    padded = np.vstack([p[-1:], p, p[:2]]) if closed else np.vstack([p[:1], p, p[-1:]])
    a, b, c, d = (padded[i:len(padded) - 3 + i, None] for i in range(4))
    t = np.linspace(0, 1, steps, endpoint=False)[None, :, None]
    curve = b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
    curve = np.where(np.all(b == c, axis=2, keepdims=True), b, curve).reshape(-1, 2)
    return [tuple(point) for point in (curve if closed else np.vstack([curve, p[-1:]])).tolist()]


def mirrored(half):
    """Completes half an outline about the x axis. End points on the axis are not repeated."""
    other = [(x, -y) for x, y in reversed(half)]
    return list(half) + other[half[-1][1] == 0:len(other) - (half[0][1] == 0)]


def symmetric(half):
    return spline(mirrored(half))


def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def oval(x, y, rx, ry=None, count=40):
    return [(x + rx * math.cos(TAU * i / count), y + (ry or rx) * math.sin(TAU * i / count)) for i in range(count)]


def spiked(x, y, outer, inner, spikes, turn=-TAU / 4):
    return [polar(inner if i % 2 else outer, turn + TAU * i / (2 * spikes), x, y) for i in range(2 * spikes)]


def blob(rng, x, y, rx, ry, roughness=0.18, corners=8):
    """An irregular round shape: a stone, a patch of colour."""
    reach = [1 + rng.uniform(-roughness, roughness) for _ in range(corners)]
    angles = [TAU * (i + rng.uniform(-0.25, 0.25)) / corners for i in range(corners)]
    return spline([(x + rx * r * math.cos(a), y + ry * r * math.sin(a)) for r, a in zip(reach, angles)], steps=5)


def evenly(curve, count):
    """Points at equal distances along a curve, its two ends included."""
    p = np.array(curve)
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(p, axis=0).T))])
    at = np.linspace(0, along[-1], count)
    return list(zip(np.interp(at, along, p[:, 0]).tolist(), np.interp(at, along, p[:, 1]).tolist()))


def walk(x, y, length, heading, steps=24):
    """The track of a pen whose direction is heading(t), t running from 0 to 1."""
    track = [(x, y)]
    for i in range(steps):
        track.append(polar(length / steps, heading(i / steps), *track[-1]))
    return track


def ribbon(spine, width):
    """The outline around a spine whose half width is width(t), t running from 0 to 1."""
    p = np.array(spine)
    direction = np.gradient(p, axis=0)
    normal = direction[:, ::-1] * (1, -1) / (np.hypot(*direction.T)[:, None] + 1e-9)
    offset = normal * np.array([[width(t)] for t in np.linspace(0, 1, len(p))])
    return [tuple(point) for point in np.vstack([p + offset, (p - offset)[::-1]]).tolist()]


def between(a, b, t):
    return tuple(u + (v - u) * t for u, v in zip(a, b))
