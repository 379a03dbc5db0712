"""The play of light on the water. It is stretched over the fish, so it is small and faint."""

import numpy as np

from art.table.curves import TAU
from art.table.maps import ground
from paint import picture

FRAMES = 36
SIZE = (320, 180)


def water(c, phase):
    w = ground.Window(c.width, c.height, step=1280 / c.width)
    patches = ground.ease(0.65 + 0.6 * np.sin(TAU * phase + 4 * w.noise(380, 5)))
    ground.wash(c, "#d8fcff", 0.17 * patches * ground.caustics(w, 3, 150, phase))


# The loop is the pictures from the second to the last, so the last repeats the first.
for index in range(FRAMES):
    picture(f"wave/water_0{index + 1}.png", *SIZE, index / (FRAMES - 1))(water)
