"""The table's menu bars, the task popup and the novice guide."""

from art.common import items
from art.lobby import logo
from art.ui import buttons, panels
from art.ui.glyphs import glyph
from art.ui.icons import ICONS, on_orb
from art.ui.style import COLORS, INK, button, candy, emblem, gild
from paint import Canvas, circle, picture, polygon, radial, rect, sheet, vertical

ENTRY = 96, 100


def entry(c, icon, caption, ink="#fff"):
    """An icon over its caption."""
    emblem(c, icon, y=c.height * 0.42, size=c.height * 0.72)
    c.text(caption, c.width / 2, c.height - 13, c.width * 0.19, ink, INK)


def door(c):
    on_orb(c, "exit", COLORS["orange"])


for _name, _icon, _caption in (
    ("autoFire", items.auto_fire, "Auto Fire"),
    ("shop", ICONS["shop"], "Shop"),
    ("friends", ICONS["friends"], "Friends"),
    ("settings", ICONS["settings"], "Settings"),
    ("help", ICONS["help"], "Help"),
    ("feedback", ICONS["feedback"], "Feedback"),
    ("service", ICONS["service"], "Support"),
    ("quit", door, "Leave"),
):
    picture(f"games/menu/{_name}.png", *ENTRY, _icon, _caption)(entry)


@sheet("games/menu/autoFireStates.plist", trim=False)
def auto_fire_states():
    off, on = Canvas(*ENTRY), Canvas(*ENTRY)
    entry(off, items.auto_fire, "Auto Fire")
    on.fill(circle(48, 43, 43), radial(48, 43, 43, "#fffbd0", (0.6, "#ffd83ee0"), "#ffd83e00"))
    entry(on, items.auto_fire, "Firing", "#ffe45c")
    yield "zhidon.png", off
    yield "zidong2.png", on


def floating_entry(c, icon, caption):
    """On an orb, since it stands over the sea and not on a panel."""
    buttons.orb(c, "#1766bf", c.width / 2, 39, 33)
    emblem(c, icon, y=37, size=50)
    c.text(caption, c.width / 2, c.height - 13, 17, "#fff", INK)


for _name, _icon, _caption in (("messages", "chat", "Chat"), ("tasks", "task", "Task"), ("freeCoins", "coins", "Free")):
    picture(f"games/menu/{_name}.png", 80, 88, ICONS[_icon], _caption)(floating_entry)


@picture("games/menu/itemSocket.png", 100, 100)
def item_socket(c):
    """Behind an item's icon, to make it a button."""
    face = panels.gold_frame(c, rect(3, 3, 94, 94, 24), 4, radial(50, 50, 62, "#2a8be6", "#082c70"))
    c.inner_shadow(face, "#001040b0", 3, 2)


@picture("module/common/havemsg.png", 80, 88)
def unread_mark(c):
    """As large as the button that it is centred on. It has no shadow, because several may lie on each other."""
    c.fill(circle(65, 15, 13), "#fff")
    candy(c, circle(65, 15, 9.5), COLORS["red"], 1, 1.5, 0.6)


def handle(c, on_right, symbol):
    """A tab that sticks out from the edge of the screen or of a panel."""
    with c.at(c.width if on_right else 0, 0, flip=on_right):
        tab = rect(-40, 4, c.width + 36, c.height - 11, 26)
        c.shadow(tab, blur=2, dy=2)
        c.inner_shadow(panels.gold_frame(c, tab, 4, vertical("#2a9bf0", "#0f4aa0")), "#45d4ff90", 4, 0)
    glyph(c, symbol, c.width / 2 + (4 if on_right else -4), c.height / 2 - 2, 32)


picture("games/menu/handleLeftOpen.png", 48, 96, False, "right")(handle)
picture("games/menu/handleLeftClose.png", 48, 96, False, "left")(handle)
picture("games/menu/handleRightOpen.png", 48, 96, True, "left")(handle)
picture("games/menu/handleRightClose.png", 48, 96, True, "right")(handle)


@picture("module/common/renwudiban.png", 51, 81)
def task_strip(c):
    """Its rim is thin, because the popup's words begin close to the edge."""
    face = panels.gold_frame(c, rect(1.5, 1.5, c.width - 3, c.height - 3, 14), 3, vertical("#1766bf", "#1152a4"))
    c.inner_shadow(face, "#45d4ff90", 3, 0)


@picture("tools/arrow.png", 64, 64)
def arrow(c):
    """It points down to the right; the guide turns and flips it from there."""
    with c.at(32, 32, rotate=50):
        shape = polygon([(-19, -5), (1, -5), (1, -15), (22, 0), (1, 15), (1, 5), (-19, 5)]).grown(2)
        c.glow(shape, "#ffe45c80", 3)
        gild(c, shape, 2, 1.5)


button("hall/common/fanhui", 72, 72, "check", "green")(buttons.round_button)
picture("loginscene/startPicture.png", logo.WIDTH, logo.HEIGHT)(logo.logo)


@picture("HelloWorld.png", 480, 320)
def shader_sample(c):
    c.fill(c.all, vertical("#27c4ee", "#0b3f9c"))
    with c.at(0, 48, c.width / logo.WIDTH):
        logo.logo(c)
