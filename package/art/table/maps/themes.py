"""The nine seas: their colours, their ground, what grows at their edges and their landmarks."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from art.table.maps import ground, life, relics

CORAL = ("#ff6f91", "#ff9a3c", "#c870ff", "#ffd84a", "#ff5a5a", "#ff88d8")
WEED = ("#48c850", "#88d840", "#20b080")
SHELL = ("#ffb0a0", "#ffd8a0", "#f0b0e8")
WOOD = "#a87040"
MARBLE = "#c8e4dc"


@dataclass
class Theme:
    water: tuple  # bright, middle, deep
    rock: str
    moss: str
    growth: list  # (what, colours, how many)
    floor: Callable = ground.sand
    stone: Callable = None  # what the reef is built of, if not boulders
    sunk: tuple = ()  # landmarks in the haze: (what, colour, x, y, degrees, scale)
    landmarks: tuple = ()  # and in front of the reef
    sun: float = 1.0
    motes: str = "#d8fcff"


def _lava_floor(c, w, seed, light, shade):
    cracks = ground.slabs(c, w, seed, light, shade, 135)
    heat = ground.ease((w.from_middle + 0.4 * w.noise(200, seed) - 0.42) * 2.2)
    ground.shine(c, "#ff4010", 0.6 * heat * np.exp(-cracks * 11))
    ground.shine(c, "#ffd060", heat * np.exp(-cracks * 55))


LAGOON = Theme(
    ("#3cc4c8", "#1494b8", "#085088"), "#6888b0", "#70d890",
    [(life.plate_coral, CORAL, 12), (life.sea_fan, CORAL, 12), (life.sea_grass, WEED, 16),
     (life.brain_coral, CORAL, 10),
     (life.staghorn, CORAL, 20), (life.sponges, CORAL, 9), (life.anemone, CORAL, 11), (life.polyps, CORAL, 10),
     (life.starfish, CORAL[:2], 7)])

KELP_FOREST = Theme(
    ("#38b098", "#127c78", "#053c4c"), "#588880", "#a0d848",
    [(life.plate_coral, ("#e0a848", "#90c860"), 8), (life.kelp, WEED + ("#c0c838",), 40), (life.sea_grass, WEED, 24),
     (life.sponges, ("#ffb040",), 7), (life.urchin, ("#a858e0",), 14), (life.starfish, CORAL[:2], 9)],
    sun=1.3, motes="#f0ffb0")

SHIPWRECK = Theme(
    ("#3898d0", "#1864a8", "#082c64"), "#587098", "#50b8a0",
    [(life.kelp, WEED[2:], 9), (life.sea_fan, ("#ff7868", "#ffb050"), 12), (life.sea_grass, WEED, 16),
     (life.brain_coral, ("#e0c070",), 6), (life.sponges, ("#b878f0", "#ffb050"), 9), (relics.barrel, (WOOD,), 6),
     (life.polyps, CORAL[:3], 8), (life.starfish, CORAL[:2], 6)],
    sunk=((relics.barrel, WOOD, 560, 520, 40, 0.9), (relics.anchor, "#8898b0", 930, 230, 50, 1.3)),
    landmarks=((relics.wreck, WOOD, 130, 590, -24, 1.0), (life.sea_grass, WEED[0], 40, 560, -50, 1.2),
               (life.anemone, CORAL[0], 250, 650, 0, 0.9)))

TEMPLE = Theme(
    ("#40b4c0", "#187c9c", "#0a3c68"), "#78a0a8", "#68c878",
    [(relics.column, (MARBLE,), 9), (life.sea_grass, WEED, 24), (life.sea_fan, ("#ff7898",), 8),
     (relics.amphora, ("#e08850",), 8), (life.staghorn, ("#ffd060", "#ff8870"), 9), (life.polyps, CORAL[:3], 7)],
    sunk=((relics.mosaic, MARBLE, 640, 360, 0, 1.0),),
    landmarks=tuple((relics.pedestal, MARBLE, x, y, x % 17, 1.15) for x in (150, 1130) for y in (160, 560))
    + ((relics.column, MARBLE, 110, 370, 70, 1.5), (relics.column, MARBLE, 1180, 350, -115, 1.4)))

CRYSTAL_CAVE = Theme(
    ("#5c68c8", "#383890", "#140c44"), "#585098", "#8878e8",
    [(life.plate_coral, ("#7868e8", "#4890e0"), 9), (life.polyps, ("#f078d8", "#60c8f8"), 12),
     (life.crystals, ("#48d8ff", "#d070ff", "#ff70c0", "#70a0ff"), 40)],
    floor=ground.slabs, sun=0.5, motes="#f0c8ff")

VOLCANO = Theme(
    ("#3c5878", "#2c3050", "#180c24"), "#504058", "#c05030",
    [(life.sea_fan, ("#f04830", "#ff9030"), 12), (relics.vent, ("#ff6018",), 12),
     (life.sponges, ("#e85838", "#e8c8a8"), 12),
     (life.urchin, ("#e03848",), 8), (life.lamp_weed, ("#ffa030",), 8)],
    floor=_lava_floor, landmarks=((relics.vent, "#ff6018", 90, 170, 0, 2.0),
                                  (relics.vent, "#ff6018", 1190, 540, 0, 2.2)),
    sun=0.25, motes="#ffa040")

ICE_SHELF = Theme(
    ("#48a8dc", "#2070b8", "#103c88"), "#88ccf4", None,
    [(life.staghorn, ("#e0f0ff", "#c8c0ff"), 10), (life.crystals, ("#98e4ff",), 18), (life.starfish, ("#ff8878",), 6)],
    floor=ground.slabs, stone=relics.ice, sun=1.2, motes="#ffffff")

ABYSS = Theme(
    ("#145484", "#0a2c5c", "#030c28"), "#28406c", "#20a8b8",
    [(life.plate_coral, ("#2878c8", "#6848d0"), 12), (life.sea_fan, ("#20c8e0", "#8860ff"), 12),
     (life.anemone, ("#20e0c8", "#f050d0", "#5088ff"), 16), (life.lamp_weed, ("#40ffd8", "#60b0ff", "#ff70e0"), 30)],
    sun=0.3, motes="#60ffe8")

TREASURE_COVE = Theme(
    ("#40b0b8", "#18789c", "#0c3464"), "#98786c", "#c8c058",
    [(life.sea_grass, WEED, 16), (life.staghorn, ("#ff5a5a", "#ff8fa8"), 12), (life.sea_fan, ("#c870ff",), 7),
     (relics.amphora, ("#e8a838",), 5), (relics.gold, ("#ff3d6e", "#29d5ff", "#50e868"), 22), (life.scallop, SHELL, 9)],
    landmarks=((relics.gold, "#29d5ff", 140, 250, 0, 1.5), (relics.chest, "#b4541f", 125, 195, -14, 1.35),
               (relics.gold, "#ff3d6e", 1140, 540, 0, 1.5), (relics.chest, "#8c3c58", 1160, 490, 16, 1.25),
               (relics.anchor, "#d8a848", 1170, 190, 30, 1.0)),
    motes="#fff0a0")

THEMES = [LAGOON, KELP_FOREST, SHIPWRECK, TEMPLE, CRYSTAL_CAVE, VOLCANO, ICE_SHELF, ABYSS, TREASURE_COVE]
