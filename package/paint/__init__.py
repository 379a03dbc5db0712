"""A small drawing library over cairo. Y points down, and angles are clockwise degrees.

    @picture("coin.png", 64, 64)
    def coin(c):
        face = circle(32, 32, 26)
        c.shadow(face)
        c.solid(face, vertical("#ffe56b", "#f29a12"), outline="#7a4300")
        c.text("1", 32, 32, 30)
"""

from paint.canvas import Canvas
from paint.colors import alpha, darker, horizontal, lighter, linear, mix, radial, rgba, spherical, vertical
from paint.outputs import armature, digit_map, particles, picture, sheet
from paint.shapes import Shape, arc, circle, ellipse, line, path, polygon, rect, smooth, star, text, union
