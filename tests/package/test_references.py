"""Every picture that an XML file, a layout or a particle file names must be in the built package."""

import re
import sys
from pathlib import Path

PICTURE = re.compile(r'[">]([\w/.-]+\.(?:png|jpg))["<]')


def main(package):
    # A sheet's frames are its keys, so they count as present wherever they are named.
    texts = {path: path.read_text() for path in package.rglob("*") if path.suffix in (".xml", ".json", ".plist")}
    frames = {name for text in texts.values() for name in re.findall(r"<key>(.*?)</key>", text)}
    missing = [
        f"{path.relative_to(package)} names {name}, which is missing"
        for path, text in texts.items()
        for name in sorted(set(PICTURE.findall(text)) - frames)
        if not (package / name).is_file()
    ]
    return "\n".join(missing) or None if texts else f"{package} has not been built"


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
