"""The players' titles: a banner, and the lettering that is laid over it. `config/title.xml` gives the levels."""

from art.ui.panels import gold_frame
from art.ui.style import shaded
from paint import darker, picture, polygon

WIDTH, HEIGHT = 144, 40

TITLES = [
    ("Deckhand", "#4cb83c"),
    ("Angler", "#18b8a8"),
    ("Sailor", "#1f9cff"),
    ("Harpooner", "#4a62e8"),
    ("First Mate", "#a455f5"),
    ("Captain", "#e8489c"),
    ("Admiral", "#f5403c"),
    ("Sea King", "#ff8a14"),
]


def banner(c, color):
    plate = polygon([(8, 19), (19, 8), (WIDTH - 19, 8), (WIDTH - 8, 19), (WIDTH - 19, 30), (19, 30)]).grown(5)
    c.shadow(plate, blur=1, dy=2)
    c.gloss(gold_frame(c, plate, 2.5, shaded(color)), 0.3)


def lettering(c, title, color):
    c.text(title, WIDTH / 2, 18.5, 18, outline=darker(color, 0.65), width=1.8)


for _number, (_title, _color) in enumerate(TITLES, start=1):
    picture(f"common/title/bg{_number}.png", WIDTH, HEIGHT, _color)(banner)
    picture(f"common/title/title{_number}.png", WIDTH, HEIGHT, _title, _color)(lettering)
