"""What the chat box and the speech bubbles need beyond the kit."""

from art.ui import buttons, panels
from art.ui.style import COLORS
from paint import circle, darker, picture, polygon, rect, vertical

picture("FriendsChat/shurukuang.png", 96, 56)(panels.input_field)


def answer_button(c, text, color):
    buttons.slab(c, COLORS[color], 14)
    c.text(text, c.width / 2, c.height / 2 - 3, 22, outline=darker(COLORS[color], 0.66))


picture("FriendsChat/btn_agree.png", 124, 48, "Accept", "green")(answer_button)
picture("FriendsChat/btn_refuse.png", 124, 48, "Decline", "orange")(answer_button)


@picture("FriendsChat/emoji/page_change_box.png", 30, 30)
def page_mark(c):
    c.solid(circle(15, 15, 8), "#062257", outline="#5fb4f5", bevel=0)


@picture("FriendsChat/emoji/page_change_dot.png", 30, 30)
def page_dot(c):
    c.solid(circle(15, 15, 8), vertical("#fff3a6", "#ffb81f"), outline="#7a4300", bevel=0)


@picture("FriendsChat/bubble.png", 300, 104)
def bubble(c):
    """Dark, for pale text that reaches nearly to the rim. The tail is 15 high."""
    shape = rect(0, 0, 300, 89, 12) + polygon([(134, 86), (166, 86), (150, 104)])
    c.fill(shape, vertical("#fff3a6", "#f5a623"))
    c.fill(shape.grown(-2), vertical("#10458f", "#082a66"))
