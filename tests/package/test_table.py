"""The table's pictures and sounds in the built package, against what the game expects of them."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

PACKAGE = Path(sys.argv.pop(1))
RESOURCES = (Path(__file__).parents[2] / "game/games/fish/view/ResourceConfig.h").read_text()
LARGEST_TEXTURE = 2048  # on the oldest phones


def frame_counts(table):
    return [int(count) for count in re.search(table + r"\[\w+\] = \{(.*?)\}", RESOURCES, re.S)[1].split(",")]


def frames_of(sheet):
    """{name: the whole frame's pixels}"""
    page, frames = Image.open(sheet.with_suffix(".png")), {}
    for name, numbers in re.findall(r"<key>(.*?)</key><string>(.*?)</string>", sheet.read_text()):
        x, y, width, height, *trim = map(int, numbers.split())
        whole = Image.new("RGBA", trim[2:] or (width, height))
        whole.paste(page.crop((x, y, x + width, y + height)), tuple(trim[:2]) or (0, 0))
        frames[name] = np.asarray(whole).astype(int)
    return frames


class TablePackage(unittest.TestCase):
    def test_every_fish_swims_in_a_closed_loop_and_dies(self):
        counts = zip(frame_counts("szFishFrameNum"), frame_counts("szFishScareFrameNum"))
        for number, (swimming, dying) in enumerate(counts, 1):
            with self.subTest(fish=number):
                sheet = PACKAGE / f"games/fish/fish/fish{number:02}.plist"
                with Image.open(sheet.with_suffix(".png")) as page:
                    self.assertLessEqual(max(page.size), LARGEST_TEXTURE)
                frames = frames_of(sheet)
                loop = [frames[f"FISH_{number}_{i:02}.png"] for i in range(2, swimming + 1)]
                death = [frames[f"FISH_SCARE_{number}_{i:02}.png"] for i in range(1, dying + 1)]
                self.assertEqual({frame.shape for frame in loop + death}, {frames[f"FISH_{number}_01.png"].shape})
                closing, *steps = (np.abs(loop[i] - loop[i - 1])[..., 3].mean() for i in range(len(loop)))
                self.assertGreater(min(closing, *steps), 0)
                self.assertLess(closing, 1.3 * max(steps))

    def test_no_sound_is_silent_clips_or_clicks_when_it_loops(self):
        decoders = {".mp3": lambda sound: ["lame", "--decode", "-t", sound, "-"],
                    ".ogg": lambda sound: ["oggdec", "--quiet", "--raw", "-o", "-", sound]}
        sounds = [sound for sound in (PACKAGE / "sounds").rglob("*") if sound.suffix in decoders]
        self.assertEqual({sound.suffix for sound in sounds}, set(decoders))
        for sound in sounds:
            with self.subTest(sound=sound.name):
                decoded = subprocess.run(decoders[sound.suffix](sound), capture_output=True, check=True)
                samples = np.frombuffer(decoded.stdout, "<i2") / 32768
                self.assertTrue(0.1 < np.abs(samples).max() < 0.95)
                self.assertLess(abs(samples[0] - samples[-1]), 0.02)


if __name__ == "__main__":
    unittest.main()
