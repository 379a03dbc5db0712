"""Every file or frame that the game's code or a file of the built package names must be in that package."""

import re
import sys
from pathlib import Path

GAME = Path(__file__).parents[2] / "game"
# Whole names only: not the ends that the code adds to a stem, such as "0.png".
NAME = re.compile(r'[">]([A-Za-z][\w/.-]*\.(?:png|jpg|plist|json|ExportJson|xml|mp3|ogg))["<]')


def read(folder, *suffixes):
    return {path: path.read_text() for path in folder.rglob("*") if path.suffix in suffixes}


def main(package):
    packaged = read(package, ".xml", ".json", ".plist")
    if not packaged:
        return f"{package} has not been built"
    # A sheet's frames are its keys, so they count as present wherever they are named.
    frames = {name for text in packaged.values() for name in re.findall(r"<key>(.*?)</key>", text)}
    missing = [
        f"{path} names {name}, which is missing"
        for path, text in (packaged | read(GAME, ".h", ".cpp")).items()
        for name in sorted(set(NAME.findall(text)) - frames)
        if not (package / name).is_file()
    ]
    return "\n".join(missing) or None


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
