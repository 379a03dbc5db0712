"""The full-screen pictures: splash, main screen, room list and loading screen."""

from art.lobby import logo, mascots, reef, water
from art.lobby.shore import WATERLINE, shore
from art.lobby.water import HEIGHT, WIDTH
from art.ui import treasure
from art.ui.style import emblem
from paint import ellipse, picture, radial, vertical


def hoard(c, x, y, scale):
    with c.at(x, y, scale):
        c.fill(ellipse(0, 0, 78, 12), "#3a3a4070", 4)
        with c.at(0, -44, rotate=-5):
            treasure.chest(c)
        treasure.coin_heap(c, -42, 2, 56, 3, 8)
        treasure.coin_heap(c, 44, 4, 40, 2, 8)


def swimmer(c, draw, x, y, size, tilt, flip=False):
    with c.at(x, y, rotate=tilt, flip=flip):
        emblem(c, draw, 0, 0, size)


def blue_fish(c):
    mascots.reef_fish(c, "#ffd21f", "#2f7bff", "#14286b")


@picture("hall/scene/hallBg.png", WIDTH, HEIGHT)
def main_screen(c):
    c.fill(c.all, vertical((0.3, "#2fd6ee"), (0.52, "#129be0"), (0.8, "#0b68c4")))
    c.fill(c.all, radial(640, WATERLINE, 480, "#c8fff890", "#9ff6ff00"))
    water.ridge(c, 550, 250, "#1084d0", 3)
    water.ridge(c, 585, 170, "#0b66b8", 1.5)
    water.shoal(c, 400, 450, 22, "#0a5cb090")
    water.shoal(c, 900, 420, 16, "#0a62b870", 0.8)
    water.rays(c, 640, -120, 860, 0.34)
    water.motes(c, WATERLINE)
    water.vignette(c, "#052a78", 0.6)
    shore(c)
    water.seabed(c)
    hoard(c, 880, 628, 1.25)
    reef.clam(c, 400, 632, 72)
    swimmer(c, mascots.reef_fish, 250, 352, 50, -10)
    swimmer(c, blue_fish, 372, 455, 26, -6)
    swimmer(c, mascots.turtle, 1045, 345, 66, 10, flip=True)
    water.bubbles(c, 300, 520, 230)
    water.bubbles(c, 1010, 520, 220)


@picture("hall/scene/roomHallBg.png", WIDTH, HEIGHT)
def room_list(c):
    # Hazy, so that the cards stand out.
    water.open_sea(c)
    water.vignette(c, "#04206a", 0.8)
    water.seabed(c, haze="#0b5cb840")


@picture("hall/scene/splash.png", WIDTH, HEIGHT)
def splash(c):
    water.open_sea(c)
    water.vignette(c, "#04206a", 0.7)
    water.seabed(c)
    hoard(c, 640, 680, 1.5)
    water.bubbles(c, 250, 430, 330)
    water.bubbles(c, 1060, 440, 350)
    swimmer(c, mascots.shark, 1120, 130, 85, -12, flip=True)
    swimmer(c, mascots.turtle, 150, 150, 80, -8)
    swimmer(c, mascots.reef_fish, 440, 535, 55, -14)
    swimmer(c, blue_fish, 840, 530, 40, 12, flip=True)
    with c.at(WIDTH / 2 - logo.WIDTH * 0.65, 90, 1.3):
        logo.logo(c)


@picture("games/loading/loadingback.png", WIDTH, HEIGHT)
def loading_screen(c):
    water.open_sea(c)
    water.seabed(c, haze="#0b5cb830")
    # The percentage and the tip are white text in the lower half.
    c.fill(c.all, vertical((0.35, "#04206a00"), (0.8, "#04206aa8")))
    water.vignette(c, "#04206a", 0.5)
    swimmer(c, mascots.shark, 1100, 190, 90, 6, flip=True)
    swimmer(c, mascots.whale_king, 180, 190, 85, -8)
    with c.at(WIDTH / 2 - logo.WIDTH * 0.45, 28, 0.9):
        logo.logo(c)
