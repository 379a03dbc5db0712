"""The ring of bubbles that turns while the game waits for a server."""

from paint import circle, mix, picture, spherical

BUBBLES = 10


@picture("tools/loading.png", 120, 120)
def spinner(c):
    c.fill(circle(60, 60, 58), "#082058e0")  # keeps the bubbles readable over any screen
    for index in range(BUBBLES):
        share = (index + 1) / BUBBLES
        bubble = circle(0, -42, 3 + 8 * share)
        with c.at(60, 60, rotate=share * 360), c.layer(0.3 + 0.7 * share) as layer:
            layer.glow(bubble, "#0a3c8ca0", 2)
            layer.solid(bubble, spherical("#fff", mix("#4cc8ff", "#ffd23a", share**4)), "#0a2a5c", 1.2, 0)
