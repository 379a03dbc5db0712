"""Declares the files that a script makes. The formats are described in the package's README.

`picture`, `sheet` and `digit_map` are decorators; in a loop, bind arguments with `picture(path, w, h, colour)(draw)`.
"""

import io
import json
import math
from xml.sax.saxutils import escape

from PIL import Image

from paint.canvas import Canvas
from pipeline import job

SHEET_PADDING = 2
SHEET_LIMIT = 4096


def _encoded(image, path):
    data = io.BytesIO()
    if path.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=93, subsampling=0)
    else:
        image.save(data, "PNG", compress_level=2)
    return data.getvalue()


def _plist(entries):
    def words(value):
        values = value if isinstance(value, (tuple, list)) else [value]
        return " ".join(word if isinstance(word, str) else f"{word:g}" for word in values)

    rows = [f"  <key>{escape(key)}</key><string>{escape(words(value))}</string>\n" for key, value in entries.items()]
    return f"<plist><dict>\n{''.join(rows)}</dict></plist>\n"


def _declaring(make):
    """A decorator that declares `make(function)` as a job and leaves the function as it is."""

    def declare(function):
        job(lambda: make(function))
        return function

    return declare


def picture(path, width, height, *arguments):
    """Decorates `draw(canvas, *arguments)`. The path ends in .png or .jpg."""

    def make(draw):
        canvas = Canvas(width, height)
        draw(canvas, *arguments)
        return {path: _encoded(canvas.image(), path)}

    return _declaring(make)


def digit_map(path, characters, width, height, *arguments):
    """Decorates `draw(canvas, character, *arguments)`, which fills one cell of a row of equal cells."""

    def make(draw):
        row = Canvas(width * len(characters), height)
        for index, character in enumerate(characters):
            cell = Canvas(width, height)
            draw(cell, character, *arguments)
            row.place(cell, index * width)
        return {path: _encoded(row.image(), path)}

    return _declaring(make)


def _shelve(sizes):
    """Packs {name: (width, height)} in rows, tallest first. Returns the corners and the size of the whole."""
    cells = {name: (width + SHEET_PADDING, height + SHEET_PADDING) for name, (width, height) in sizes.items()}
    square = int(math.sqrt(sum(width * height for width, height in cells.values())) * 1.1)
    row_width = max(min(square, SHEET_LIMIT), *(width + SHEET_PADDING for width, _ in cells.values()))
    corners, x, y, bottom = {}, SHEET_PADDING, SHEET_PADDING, 0
    for name, (width, height) in sorted(cells.items(), key=lambda cell: -cell[1][1]):
        if x + width > row_width:
            x, y = SHEET_PADDING, bottom
        corners[name] = x, y
        x, bottom = x + width, max(bottom, y + height)
    return corners, (max(corners[name][0] + width for name, (width, _) in cells.items()), bottom)


def sheet(path, *arguments, trim=True):
    """Decorates `frames(*arguments)`, which yields (frame name, canvas). Makes the .plist `path` and its .png."""

    def make(frames):
        images = {name: canvas.image() for name, canvas in frames(*arguments)}
        boxes = {
            name: trim and image.getchannel("A").getbbox() or (0, 0, *image.size) for name, image in images.items()
        }
        parts = {name: image.crop(boxes[name]) for name, image in images.items()}
        looks = {name: (part.size, part.tobytes()) for name, part in parts.items()}  # Equal frames share a place.
        corners, size = _shelve({look: look[0] for look in looks.values()})
        if max(size) > SHEET_LIMIT:
            raise ValueError(f"{path} would be {size[0]} x {size[1]}: split it")
        page, entries = Image.new("RGBA", size), {}
        for name, part in parts.items():
            page.paste(part, corners[looks[name]])
            whole = images[name].size
            entries[name] = (*corners[looks[name]], *part.size)
            entries[name] += (*boxes[name][:2], *whole) if part.size != whole else ()
        return {path: _plist(entries), path.removesuffix(".plist") + ".png": _encoded(page, ".png")}

    return _declaring(make)


def particles(path, **keys):
    """A particle file. A value is a word, a number or a tuple of numbers."""
    job(lambda: {path: _plist(keys)})


def armature(path, description):
    job(lambda: {path: json.dumps(description)})
