#!/usr/bin/python3
"""Lays pictures out on one labelled contact sheet, to look at them side by side."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

GAP = 10
LABEL_HEIGHT = 14
LETTER_WIDTH = 6


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path)
    parser.add_argument("pictures", type=Path, nargs="+", help="pictures, or folders of them")
    parser.add_argument("--scale", type=float, default=1)
    parser.add_argument("--width", type=int, default=1600)
    parser.add_argument("--background", default="#14508c")
    arguments = parser.parse_args()

    paths = [path for given in arguments.pictures for path in (sorted(given.rglob("*")) if given.is_dir() else [given])]
    placed, x, y, bottom = [], GAP, GAP, GAP
    for path in paths:
        if path.suffix not in (".png", ".jpg"):
            continue
        image = Image.open(path).convert("RGBA")
        scale = min(arguments.scale, (arguments.width - 2 * GAP) / image.width)
        image = image.resize([max(1, round(side * scale)) for side in image.size], Image.LANCZOS)
        width = max(image.width, len(path.stem) * LETTER_WIDTH)
        if x > GAP and x + width + GAP > arguments.width:
            x, y = GAP, bottom
        placed.append((image, path.stem, x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + LABEL_HEIGHT + GAP)

    page = Image.new("RGBA", (arguments.width, bottom), arguments.background)
    for image, label, x, y in placed:
        page.alpha_composite(image, (x, y))
        ImageDraw.Draw(page).text((x, y + image.height + 2), label)
    page.convert("RGB").save(arguments.output)


if __name__ == "__main__":
    main()
