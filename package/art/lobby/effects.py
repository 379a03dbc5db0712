"""The lobby's particles: rising bubbles, and the shimmer on the richest room."""

from art.lobby.reef import bubble
from art.ui.style import sparkle
from paint import particles, picture

picture("hall/scene/bubble.png", 64, 64, 32, 32, 30)(bubble)
particles(
    "hall/scene/paopaoEffect.plist",
    picture="hall/scene/bubble.png",
    count=26,
    duration=-1,
    life=(5, 1),
    speed=(55, 20),
    angle=(90, 10),
    spread=(640, 20),
    gravity=(0, 6),
    startSize=(12, 7),
    endSize=(26, 12),
    startColor=(1, 1, 1, 0.9),
    endColor=(1, 1, 1, 0),
)

picture("tools/effect/sparkle.png", 64, 64, 32, 32, 31, "#ffe98a")(sparkle)
particles(
    "tools/effect/shanguang.plist",
    picture="tools/effect/sparkle.png",
    count=12,
    duration=-1,
    life=(1.2, 0.4),
    speed=(10, 6),
    angle=(90, 40),
    spread=(120, 150),
    spin=(0, 60),
    startSize=(8, 4),
    endSize=(44, 14),
    startColor=(1, 1, 0.85, 1),
    endColor=(1, 0.85, 0.4, 0),
    additive=1,
)
