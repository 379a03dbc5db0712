"""Declares pictures that are drawn around their middle, alone or as the numbered frames of an animation."""

from paint import Canvas, armature, picture


def _from_middle(c, draw, *arguments):
    with c.at(c.width / 2, c.height / 2):
        draw(c, *arguments)


def frame(width, height, draw, *arguments):
    """A canvas for a sheet."""
    c = Canvas(width, height)
    _from_middle(c, draw, *arguments)
    return c


def sprite(path, width, height, *arguments):
    """Like `picture`, with the origin in the middle."""

    def declare(draw):
        picture(path, width, height, draw, *arguments)(_from_middle)
        return draw

    return declare


def timeline(prefix, count, loop=False):
    """Yields each frame's name and its time from 0 to 1. The game loops from the second frame to the last."""
    for index in range(count):
        yield f"{prefix}{index + 1}.png", index / (count - 1) if loop else (index + 1) / count


def animation(prefix, count, width, height, loop=False):
    """Decorates `draw(canvas, time)`, and makes a file of each frame."""

    def declare(draw):
        for path, time in timeline(prefix, count, loop):
            sprite(path, width, height, time)(draw)
        return draw

    return declare


def puppet(path, picture_name, keys, loop):
    """An armature of one bone, named after its file."""
    name = path.split("/")[-1].split(".")[0]
    armature(path, {"name": name, "bones": [{"name": "body", "picture": picture_name}],
                    "movements": {"play": {"loop": loop, "keys": {"body": keys}}}})


def ramp(time, start, end):
    """0 before `start`, 1 after `end`."""
    return max(0.0, min(1.0, (time - start) / (end - start)))


def slowing(time):
    return 1 - (1 - time) ** 3
