"""What a catch pays: spinning coins, the figures of the amount, the prize wheels and the items that fish drop."""

import math

from art.table.brush import around, ball, fill, glow, placed, twinkle
from art.table.curves import TAU, polar
from art.table.frames import animation, frame, puppet, sprite, timeline
from art.ui import treasure
from art.ui.glyphs import GLYPHS
from art.ui.style import GOLD, GOLD_INK, SILVER, gild
from paint import (alpha, circle, darker, digit_map, ellipse, lighter, particles, radial, rect, sheet, star, text,
                   vertical)

ITEM_CAPTIONS = {
    "drop_phonecard": "Phone Card",
    "drop_trumpet": "Trumpet",
    "drop_light": "Light Cannon",
    "drop_flower": "Flower",
    "drop_misfirecannon": "Misfire",
    "drop_slipper": "Slipper",
    "drop_exchangeTicket": "Ticket",
    "zidongpao": "Auto Fire",
    "suodingpao": "Lock Bullet",
}


def _silver_face(c):
    c.solid(circle(0, 0, 44), SILVER, "#34446c", 3.5, 3)
    c.fill(circle(0, 0, 33), vertical("#8fa6c6", "#dbe7f5"))
    c.solid(GLYPHS["star"].scaled(0.54), "#ffffff", "#687ca4", 2)


def spinning_coin(c, time, face, edge, ink):
    """Half a turn, after which a coin looks the same again. It hurries past its edge and lingers on its face."""
    angle = math.pi * (time + 0.05) - 0.45 * math.sin(TAU * (time + 0.05))
    width, shift = abs(math.cos(angle)), 6 * math.sin(angle) * math.copysign(1, math.cos(angle))
    with c.at(scale=c.height / 104):
        rim = ellipse(shift, 0, 45 * width, 45).paired() + rect(-abs(shift), -45, 2 * abs(shift), 90)
        c.solid(rim, vertical(edge, (0.3, lighter(edge, 0.7)), darker(edge, 0.3)), ink, 3, 0)
        flat = frame(100, 100, face)
        with placed(c, -shift, 0, scale=width, scale_y=1):
            c.place(flat, -50, -50)


def sunburst(c, radius, color, rays=12):
    glow(c, 0, 0, radius * 0.85, color, 0.9)
    for i in around(c, rays):
        reach = radius * (1 - i % 2 * 0.22)
        fill(c, [(0, 0), polar(reach, -1.5 / rays), polar(reach, 1.5 / rays)],
             radial(0, 0, reach, "#ffffff", alpha(lighter(color), 0.85), alpha(color, 0)))


@sheet("tools/coin/coin.plist")
def coin_frames():
    for name, time in timeline("COIN_1_", 11, loop=True):
        yield name, frame(40, 40, spinning_coin, time, _silver_face, "#8fa6c6", "#34446c")
    for name, time in timeline("COIN_2_", 11, loop=True):
        yield name, frame(52, 52, spinning_coin, time, treasure.coin, "#e89410", GOLD_INK)
    yield "shine.png", frame(160, 160, sunburst, 80, "#ffd850")


HOP = [[0, 0, 0, 0, 1, 1], [0.3, 0, 24, 180, 1.15, 1], [0.6, 0, 0, 360, 1, 1]]
puppet("tools/coin1/coin1.ExportJson", "COIN_1_1.png", HOP, loop=True)
puppet("tools/coin10/coin10.ExportJson", "COIN_2_1.png", HOP, loop=True)


def golden_figure(c, character):
    """The game asks for a sign before an amount with '/', the character before '0'."""
    size = min(c.height * 1.08, c.width * 1.3)
    figure = text("+" if character == "/" else character, c.width / 2, c.height * 0.48, size).grown(size * 0.04)
    edge = figure.grown(size * 0.06)
    c.fill(edge + edge.moved(0, size * 0.04), "#5c2400")
    c.solid(figure, GOLD, bevel=size / 45)


digit_map("tools/COIN_COUNT.png", "0123456789", 25, 34)(golden_figure)
digit_map("module/common/juneishuzi.png", "/0123456789", 42, 50)(golden_figure)


def prize_wheel(c, color, points):
    sunburst(c, 116, lighter(color), 2 * points)
    gild(c, star(0, 0, 101, 84, points).grown(2))
    gild(c, circle(0, 0, 86), 1.5)
    for i in around(c, 16):
        tone = lighter(color, 0.4) if i % 2 else color
        fill(c, [(0, 0)] + [polar(73, TAU / 16 * k / 4) for k in range(5)], radial(0, 0, 73, darker(color, 0.6), tone))
        ball(c, 79.5, 0, 3.8, "#ffffff" if i % 2 else color, GOLD_INK)
    c.inner_shadow(circle(0, 0, 73), dy=0)
    c.solid(star(0, 0, 44, 24, 8), darker(color, 0.5), alpha(lighter(color), 0.7), 1.5)


sprite("games/ui/zhuanpandi.png", 232, 232, "#1f8cff", 8)(prize_wheel)
sprite("games/ui/zhuanpandi2.png", 232, 232, "#a445f5", 12)(prize_wheel)
sprite("games/ui/zhuanpandi3.png", 232, 232, "#f5302c", 16)(prize_wheel)


@animation("tools/items/drop/eff_edge_effect03_", 16, 150, 150, loop=True)
def item_glow(c, time):
    with placed(c, angle=time * TAU / 6):
        sunburst(c, 75, "#ffd040")
    for i in range(6):
        twinkle(c, *polar(58, TAU * (i - time) / 6), 7 + 4 * math.sin(TAU * (time + (i - time) / 2)))


def caption(c, words):
    c.text(words, 0, 0, 26, GOLD, "#5c2400")


for stem, words in ITEM_CAPTIONS.items():
    sprite(f"tools/items/drop/{stem}_text.png", 190, 40, words)(caption)


@sprite("games/fish/upLevel/spark.png", 32, 32)
def spark(c):
    twinkle(c, 0, 0, 16, "#ffffff")


particles("games/fish/upLevel/upLvLiZhiEffect.plist", picture="games/fish/upLevel/spark.png", count=70, duration=-1,
          life=(1.3, 0.4), speed=(210, 80), angle=(90, 180), spread=(50, 16), gravity=(0, -130), startSize=(30, 12),
          endSize=(8, 4), spin=(0, 200), startColor=(1, 0.92, 0.5, 1), endColor=(1, 0.5, 0.15, 0), additive=1)
