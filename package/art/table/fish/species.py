"""The 24 kinds of fish, and how a straight drawing becomes a frame of a swimming one."""

import math
from dataclasses import dataclass
from typing import Callable

import numpy as np
from PIL import Image, ImageFilter

from art.table.fish import creatures, giants, reef
from art.table.fish.anatomy import Pose
from paint import Canvas

STRIPS = 24
SHADOW_COLOR = (2, 14, 40)


@dataclass
class Species:
    paint: Callable
    size: tuple
    swim_frames: int
    dying_frames: int
    sway: float  # how far the tail swings, in pixels
    strokes: int = 1  # in one loop of the frames
    fit: float = 1.0  # keeps the fins inside the frame at the widest point of the stroke


SPECIES = [
    Species(reef.red_fish, (80, 20), 7, 7, 2, fit=0.97),
    Species(reef.silver_carp, (40, 40), 5, 4, 2.6, fit=0.97),
    Species(reef.green_carp, (40, 40), 7, 4, 2.6, fit=0.95),
    Species(reef.butterflyfish, (40, 40), 10, 7, 1.8, fit=0.94),
    Species(creatures.octopus, (75, 63), 16, 4, 0, strokes=2, fit=0.93),
    Species(reef.peacock_fish, (80, 80), 9, 4, 3),
    Species(reef.clownfish, (80, 40), 11, 3, 4.5, fit=0.94),
    Species(creatures.big_octopus, (98, 94), 39, 8, 0, strokes=3, fit=0.95),
    Species(reef.small_zebrafish, (80, 80), 6, 4, 4),
    Species(creatures.turtle, (80, 80), 8, 7, 0, fit=0.97),
    Species(creatures.lantern_fish, (320, 160), 8, 3, 12),
    Species(reef.silver_dragon, (84, 48), 9, 5, 5, fit=0.96),
    Species(reef.blue_tang, (108, 68), 9, 5, 6),
    Species(giants.big_zebrafish, (280, 200), 16, 4, 22, fit=0.97),
    Species(giants.swordfish, (512, 256), 16, 3, 32, fit=0.98),
    Species(reef.molly, (115, 65), 9, 5, 6, fit=0.96),
    Species(reef.fighting_fish, (135, 93), 9, 5, 5),
    Species(creatures.ray, (256, 300), 11, 3, 0),
    Species(giants.silver_hammerhead, (450, 300), 16, 4, 34, fit=0.97),
    Species(giants.golden_hammerhead, (450, 300), 16, 4, 34, fit=0.97),
    Species(giants.flying_fish, (397, 211), 9, 4, 18, fit=0.97),
    Species(giants.great_shark, (500, 300), 16, 4, 36, fit=0.96),
    Species(giants.giant_shark, (405, 195), 12, 2, 22, fit=0.97),
    Species(giants.giant_whale, (506, 261), 10, 3, 16, fit=0.96),
]


def _bend(image, sway, phase):
    """Sends a wave from head to tail. The strips turn with the spine, so the body bends instead of shearing."""
    width, height = image.size

    def offset(x):
        behind = 1 - x / width
        return sway * (0.08 + 0.92 * behind ** 2) * math.sin(math.tau * (phase - 0.8 * behind))

    def column(x):
        lean = 0.5 * (offset(x + 0.5) - offset(x - 0.5)) * height / 2
        return (x - lean, -offset(x)), (x + lean, height - offset(x))

    edges = [round(width * i / STRIPS) for i in range(STRIPS + 1)]
    mesh = [((a, 0, b, height), (*column(a)[0], *column(a)[1], *column(b)[1], *column(b)[0]))
            for a, b in zip(edges, edges[1:])]
    return image.transform(image.size, Image.MESH, mesh, Image.BILINEAR)


def _over_shadow(image, softness):
    """The shadow lies almost straight below, because it turns with the fish, and fades out before the frame ends."""
    width, height = image.size
    alpha = image.getchannel("A").transform(image.size, Image.AFFINE, (1, 0, softness * 0.5, 0, 1, -softness * 0.9))
    alpha = np.asarray(alpha.filter(ImageFilter.GaussianBlur(softness)), np.float32)
    fade_x, fade_y = (np.clip(np.minimum(np.arange(n), np.arange(n)[::-1]) / (1.5 * softness), 0, 1)
                      for n in (width, height))
    shadow = Image.new("RGBA", image.size, SHADOW_COLOR)
    # Its faintest fringe is dropped, so that the frames trim closer.
    shadow.putalpha(Image.fromarray((np.clip(alpha * 0.85 - 5, 0, 150) * fade_x * fade_y[:, None]).astype(np.uint8)))
    return Image.alpha_composite(shadow, image)


def fish_image(kind, phase=0.0, scale=1.0, caught=False, shadow=True):
    """A Pillow picture of a kind (0 to 23), head to the right, at a phase (0 to 1) of its swimming stroke."""
    species = SPECIES[kind]
    width, height = (round(side * scale) for side in species.size)
    fineness = 3 if width < 200 else 2
    c = Canvas(width * fineness, height * fineness)
    with c.at(c.width / 2, c.height / 2, scale * fineness * species.fit):
        species.paint(c, Pose(phase, caught))
    image = c.image().convert("RGBa")
    if species.sway:
        image = _bend(image, species.sway * scale * fineness * (1.15 if caught else 1), phase)
    image = image.reduce(fineness).convert("RGBA")
    return _over_shadow(image, 1.7 + min(width, height) / 55) if shadow else image


def draw_fish(c, kind, x, y, scale=1.0, rotate=0, phase=0.0, shadow=True):
    """Puts a fish into another picture, centred on x, y."""
    fish = Canvas.of(fish_image(kind, phase, scale, shadow=shadow))
    with c.at(x, y, rotate=rotate):
        c.place(fish, -fish.width / 2, -fish.height / 2)
