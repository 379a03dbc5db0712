#!/usr/bin/python3
"""Builds the app package: copies files/ and the fonts, and renders what art/ and sound/ declare."""

import argparse
import os
import sys
from pathlib import Path

# The jobs already fill every core, and the source tree stays clean.
os.environ["OPENBLAS_NUM_THREADS"] = "1"
sys.dont_write_bytecode = True

from pipeline.cache import Cache
from pipeline.install import install
from pipeline.scripts import fingerprint_scripts

SOURCES = Path(__file__).resolve().parent
FONTS = {
    "fonts/main.ttf": Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"),
    "fonts/fallback.ttc": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}


def files_below(folder):
    return {path.relative_to(folder).as_posix(): path for path in folder.rglob("*") if path.is_file()}


def build(sources, destination, cache):
    """Brings the destination up to date as far as possible, and returns what went wrong."""
    scripts = fingerprint_scripts(sources, cache)
    stale = {name: key for name, key in scripts.items() if not cache.holds(key)}
    errors = []
    if stale:
        from pipeline.render import render  # Slow to import, and most runs have nothing to render.

        errors += render(sources, stale, cache)
        cache.forget_unused()

    offers = {"the fonts": FONTS, "files/": files_below(sources / "files")}
    offers.update({name: files_below(cache.entry(key)) for name, key in scripts.items()})
    contents, makers = {}, {}
    for maker, files in offers.items():
        for path, source in files.items():
            if path in contents:
                errors.append(f"{path} is made by both {makers[path]} and {maker}")
            contents[path], makers[path] = source, maker
    install(contents, destination, remove_stale=not errors)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("destination", type=Path, nargs="?", default=SOURCES.parent / "build/package")
    parser.add_argument("--sources", type=Path, default=SOURCES, help="the folder of files/, art/ and sound/")
    arguments = parser.parse_args()
    try:
        errors = build(arguments.sources, arguments.destination, Cache.of_user())
    except (OSError, SyntaxError) as error:
        errors = [error]
    for error in errors:
        print(f"package: error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
