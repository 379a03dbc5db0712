"""One sheet for each kind of fish, and its portrait for the help screen and the tasks."""

from PIL import Image

from art.table.fish.species import SPECIES, fish_image
from art.table.frames import frame
from art.table.ornaments import AURAS
from paint import Canvas, picture, sheet

PORTRAIT_SIZE = (160, 110)
SMALL_PORTRAIT_SCALE = 1.6


def frames(kind):
    species = SPECIES[kind]
    # Frame 01 shows only once. The loop is 02 to the last, so the last repeats the first.
    loop = species.swim_frames - 1
    for index in range(species.swim_frames):
        yield f"FISH_{kind + 1}_{index + 1:02}.png", Canvas.of(fish_image(kind, index % loop * species.strokes / loop))
    # A caught fish thrashes: every frame is nearly half a stroke on from the one before.
    for index in range(species.dying_frames):
        yield f"FISH_SCARE_{kind + 1}_{index + 1:02}.png", Canvas.of(fish_image(kind, index * 0.45, caught=True))
    # An aura is drawn just before its fish, so it is here too under its path, and costs no draw call.
    if kind in AURAS:
        yield AURAS[kind][0], frame(*AURAS[kind][1:])


def portrait(c, kind):
    fish = fish_image(kind, 0.1, 2 * min(SMALL_PORTRAIT_SCALE, 200 / SPECIES[kind].size[0]), shadow=False)
    fish = fish.crop(fish.getchannel("A").getbbox())
    scale = min(0.5, (c.width - 8) / fish.width, (c.height - 10) / fish.height)
    fish = Canvas.of(fish.resize((round(fish.width * scale), round(fish.height * scale)), Image.LANCZOS))
    with c.layer(shadow=("#00123480", 1.5, 2)) as layer:
        layer.place(fish, (c.width - fish.width) // 2, (c.height - fish.height) // 2 - 1)


for number in range(len(SPECIES)):
    sheet(f"games/fish/fish/fish{number + 1:02}.plist", number)(frames)
    picture(f"common/fish/fish{number}.png", *PORTRAIT_SIZE, number)(portrait)
