"""The lobby's bars, the notice bar and the progress bars of loading and updating."""

from art.ui.buttons import bar
from art.ui.panels import gold_frame, plate
from art.ui.style import COLORS, gild
from paint import picture, rect, vertical


def screen_edge(c, body_top, rail_top, paint):
    """The same all the way across, so that it stretches to any screen."""
    body, rail = rect(-20, body_top, c.width + 40, c.height - 8), rect(-20, rail_top, c.width + 40, 4)
    c.fill(rail.grown(2), "#00123490", 2)
    c.fill(body, paint)
    gild(c, rail, 1, 0.8)


picture("hall/scene/topBar.png", 1280, 96, 0, 86, vertical("#082a6cf0", (0.8, "#1259b4e0"), "#2b8fe0e0"))(screen_edge)
picture("hall/scene/bottomBar.png", 1280, 84, 8, 6, vertical("#2b8fe0e0", (0.2, "#1259b4e0"), "#082a6cf0"))(screen_edge)
picture("tools/notice.png", 640, 40)(plate)


def gold_track(c):
    track = rect(2, 2, c.width - 4, c.height - 4, c.height)
    c.inner_shadow(gold_frame(c, track, 4, vertical("#041640", "#0c3578")))


picture("games/loading/loadinglineback.png", 600, 48)(gold_track)
picture("games/loading/loadingline.png", 565, 26, COLORS["yellow"], 0)(bar)
picture("tools/downappprogressbg.png", 520, 40)(gold_track)
picture("tools/downappprogress.png", 520, 40, COLORS["green"], 8)(bar)
