"""The sign-in's coins and the rankings' marks."""

from art.ui import panels, treasure
from art.ui.glyphs import GLYPHS
from art.ui.style import INK, candy, emblem
from paint import digit_map, picture, vertical

picture("FriendsChat/coinCard.png", 56, 56, treasure.coin)(emblem)
picture("module/Signin/taken.png", 96, 96, "#04163fa0", 14)(panels.well)
picture("tools/textbox.png", 96, 35)(panels.input_field)

for _rank in (1, 2, 3):
    picture(f"module/RankingList/huangguan{_rank}.png", 72, 72, lambda c, rank=_rank: treasure.medal(c, rank))(emblem)


@picture("module/RankingList/weishangbang.png", 96, 56)
def not_ranked(c):
    c.text("Not", 48, 16, 21, outline=INK)
    c.text("ranked", 48, 39, 21, outline=INK)


@digit_map("module/common/juneishuzi4.png", "0123456789", 31, 38)
def place_digit(c, character):
    c.text(character, 15.5, 18, 37, vertical("#fff", "#8fdcff"), INK, 2.6)


@digit_map("module/RankingList/digits.png", "0123456789", 18, 28)
def score_digit(c, character):
    c.text(character, 9, 14, 28, vertical("#c24a00", "#7d2400"), outline=None)


def sex_mark(c, name, color):
    candy(c, GLYPHS[name].scaled(0.32).moved(18, 18), color, 1.5, 1)


picture("module/common/nan.png", 36, 36, "male", "#1f9cff")(sex_mark)
picture("module/common/nv.png", 36, 36, "female", "#ff5c9e")(sex_mark)
