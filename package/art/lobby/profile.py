"""The dialogs that show a player: their reef pictures, buttons and fields, and the items to throw."""

from art.common.items import ITEMS
from art.lobby import mascots, reef
from art.lobby.backgrounds import blue_fish, swimmer
from art.ui import buttons, panels
from art.ui.glyphs import GLYPHS, glyph
from art.ui.icons import ICONS
from art.ui.style import COLORS, candy, emblem, gild, sparkle
from paint import circle, darker, ellipse, picture, polygon, radial, rect, vertical

for _path in ("module/common/zitidiban.png", "FriendsChat/edit_box.png"):
    picture(_path, 96, 42)(panels.input_field)
picture("module/common/bg1.png", 156, 50, "#ffa416", 0.6)(buttons.tab)
picture("module/common/bg2.png", 156, 50, "#1c62bd", 0.15)(buttons.tab)


def aquarium(c, inhabitants):
    """A window on the sea that fills the canvas. The inhabitants are drawn from the middle of the sand."""
    pane = rect(2, 2, c.width - 4, c.height - 5, 16)
    panels.well(c)
    with c.inside(pane):
        c.fill(pane, vertical("#17a5e0", "#0c62bc", "#083c8c"))
        for x in range(20, c.width + 60, 95):
            ray = polygon([(x, 0), (x + 30, 0), (x - 5, c.height * 0.8), (x - 65, c.height * 0.8)])
            c.fill(ray, vertical("#d8fbff38", "#d8fbff00"), 4)
        c.fill(ellipse(c.width / 2, c.height + 4, c.width * 0.8, 32), vertical("#f7dfa0", "#b98f58"))
        with c.at(c.width / 2, c.height - 14):
            inhabitants(c)
    c.inner_shadow(pane, "#000820b0")


def _corner(c):
    reef.kelp(c, -58, 0, 105, "#1fbf8a")
    reef.sea_fan(c, 56, -4, 62)
    reef.staghorn(c, -30, 2, 48)
    reef.starfish(c, 26, 0, 26)
    for x, y, radius in [(22, -70, 4), (14, -88, 5), (24, -108, 6)]:
        reef.bubble(c, x, y, radius)


def _banks(c):
    """Leaves the middle free, for buttons."""
    edge = c.width / 2
    reef.kelp(c, 34 - edge, 6, 125, "#1fbf8a")
    reef.staghorn(c, 84 - edge, 6, 64)
    reef.kelp(c, edge - 28, 6, 110, "#4fd45a")
    reef.sponge(c, edge - 70, 6, 48)
    reef.starfish(c, 140 - edge, 0, 28)


def _garden(c):
    edge = c.width / 2
    reef.sea_fan(c, edge - 100, 4, 70)
    _banks(c)
    reef.clam(c, edge * 0.2, 2, 42)
    swimmer(c, mascots.reef_fish, -edge * 0.36, -76, 34, -8)
    swimmer(c, blue_fish, -edge * 0.06, -44, 18, -4)
    swimmer(c, mascots.turtle, edge * 0.32, -84, 36, 8, flip=True)


picture("FriendsChat/profile/column.png", 188, 476, _corner)(aquarium)
picture("FriendsChat/profile/column_short.png", 180, 376, _corner)(aquarium)
picture("FriendsChat/profile/reef.png", 614, 152, _garden)(aquarium)
picture("FriendsChat/profile/reef_short.png", 452, 156, _banks)(aquarium)
picture("FriendsChat/profile/shelf.png", 614, 152, "#082a66")(panels.well)


def labelled_button(c, text, color, symbol):
    ink = darker(COLORS[color], 0.66)
    buttons.slab(c, COLORS[color], 16)
    glyph(c, symbol, 28, c.height / 2 - 4, 26, ink)
    c.text(text, c.width / 2 + 16, c.height / 2 - 3, 19, outline=ink)


picture("FriendsChat/btn_add_friend.png", 166, 56, "Add friend", "green", "add_friend")(labelled_button)
picture("FriendsChat/btn_del_friend.png", 166, 56, "Unfriend", "red", "delete")(labelled_button)
picture("FriendsChat/profile/password.png", 200, 56, "Password", "blue", "lock")(labelled_button)
picture("FriendsChat/profile/mail.png", 200, 56, "Add e-mail", "green", "mail")(labelled_button)
picture("FriendsChat/maiBineded.png", 200, 56, "E-mail saved", "purple", "check")(labelled_button)


@picture("FriendsChat/img_pitchup.png", 64, 64)
def gender_mark(c):
    gild(c, circle(32, 32, 26, 3.5), 1, 1)
    candy(c, GLYPHS["check"].scaled(0.24).moved(51, 50), "#6be62e", 1.5, 1)


def item_button(c, item):
    panels.tile(c, "#fffaea", "#ffd98c", vertical("#f0c879", "#c98f3a"))
    emblem(c, ITEMS[item], c.width / 2, c.height / 2 + 2, 64)


def item_name(c, name):
    c.text(name, 5, c.height / 2, 18, "#6b3403", "#fffaea", align=0)


for _item, _name in {6: "Flower", 7: "Misfire", 8: "Slipper"}.items():
    picture(f"FriendsChat/profile/item{_item}.png", 150, 110, _item)(item_button)
    picture(f"FriendsChat/profile/item{_item}_name.png", 80, 26, _name)(item_name)


def form_emblem(c, icon):
    x, y = c.width / 2, c.height / 2
    c.fill(circle(x, y, y), radial(x, y, y, "#9ff6ffb0", "#9ff6ff00"))
    emblem(c, ICONS[icon], x, y, 150)
    for dx, dy, radius in [(-92, -48, 13), (88, -66, 10), (98, 40, 14)]:
        sparkle(c, x + dx, y + dy, radius)


for _icon in ("lock", "phone", "mail"):
    picture(f"FriendsChat/profile/{_icon}_emblem.png", 240, 220, _icon)(form_emblem)
