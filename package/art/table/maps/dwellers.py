"""Armatures of plants and animals that sway on the sea bed. The maps can load them to liven up their pictures."""

import random

from art.table.frames import frame
from art.table.maps import life
from paint import armature, sheet

# The armature's name, what it shows and its colour.
DWELLERS = [
    ("Y_B01_Biology01", life.anemone, "#ff6f91"),
    ("Y_B02_Biology01", life.kelp, "#48c850"),
    ("Y_B02_Biology02", life.sea_grass, "#88d840"),
    ("Y_B02_Biology03", life.kelp, "#c0c838"),
    ("Y_B02_Biology04", life.urchin, "#a858e0"),
    ("Y_B02_Biology05", life.starfish, "#ff9a3c"),
    ("Y_B02_Biology06", life.sea_grass, "#20b080"),
    ("Y_B03_Biology03", life.sea_fan, "#ff7868"),
    ("Y_B03_Biology05", life.anemone, "#c870ff"),
    ("Y_B03_Biology07", life.sponges, "#ffb050"),
    ("Y_B03_Biology010", life.staghorn, "#ffd84a"),
]


def _parts(name, what, color):
    yield f"{name}_stone.png", frame(120, 120, _upright, life.pebbles, "#6888b0")
    yield f"{name}_body.png", frame(300, 300, _upright, what, color)


def _upright(c, what, color):
    with c.at(scale=0.75, rotate=-90):
        what(c, random.Random(color), color)


def _swaying(name):
    sway = [[seconds, 0, 0, degrees, scale, 1] for seconds, degrees,
            scale in ((0, -7, 1), (1.6, 7, 1.05), (3.2, -7, 1))]
    bones = [{"name": "stone", "picture": f"{name}_stone.png"},
             {"name": "body", "parent": "stone", "picture": f"{name}_body.png"}]
    return {"name": name, "bones": bones, "movements": {"sway": {"loop": True, "keys": {"body": sway}}}}


for dweller in DWELLERS:
    stem = f"map/{dweller[0]}/{dweller[0]}"
    sheet(f"{stem}0.plist", *dweller)(_parts)
    armature(f"{stem}.ExportJson", _swaying(dweller[0]))
