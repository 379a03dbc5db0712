"""Runs the real package builder on a few tiny scripts, with a cache of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "package/build.py"

SHEET = """
from paint import Canvas, rect, sheet

@sheet("bars.plist")
def bars():
    for n in range(1, 9):
        c = Canvas(40, 30)
        c.fill(rect(n, 2 * n, 3 * n, 9), (n / 8, 0, 0))
        yield f"bar{n}.png", c
"""


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def write(self, path, text):
        file = self.root / "sources" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def script(self, path, output, value="'made'", imports=""):
        """A script of one job, which prints the name of its output whenever it runs."""
        body = f"print('running {output}', flush=True)\n    return {{'{output}': {value}}}"
        return self.write(path, f"{imports}\nfrom pipeline import job\n@job\ndef make():\n    {body}\n")

    def build(self, status=0):
        command = [sys.executable, BUILDER, self.out, "--sources", self.root / "sources"]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.root / "cache")}
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stdout + result.stderr

    def test_reruns_only_what_a_change_reaches(self):
        self.write("art/deep/word.py", "WORD = 'old'")
        self.write("art/deep/relay.py", "from .word import WORD")
        self.script("art/user.py", "user.txt", "relay.WORD", "from art.deep import relay")
        self.script("sound/other.py", "other.txt")
        self.build()

        self.write("art/deep/word.py", "WORD = 'new'")
        self.assertNotIn("running other.txt", self.build())
        self.assertEqual((self.out / "user.txt").read_text(), "new")

        shutil.rmtree(self.out)
        self.assertNotIn("running", self.build())
        self.assertEqual((self.out / "other.txt").read_text(), "made")

    def test_removes_its_stale_files_and_no_others(self):
        sources = [self.script("art/a.py", "a.txt"), self.write("files/b.xml", "<b/>")]
        self.build()
        (self.out / "mine.txt").touch()
        for source in sources:
            source.unlink()
        self.build()
        self.assertEqual([path.name for path in self.out.glob("[!.]*.*")], ["mine.txt"])

    def test_two_makers_of_one_path_are_an_error(self):
        self.script("art/a.py", "same.txt")
        self.script("art/b.py", "same.txt")
        self.assertIn("same.txt is made by both art.a and art.b", self.build(status=1))

    def test_a_failed_job_is_not_cached_and_costs_no_files(self):
        self.script("art/a.py", "a.txt")
        self.build()
        self.script("art/a.py", "a.txt", "1 / 0")
        for _ in range(2):
            self.assertIn("ZeroDivisionError", self.build(status=1))
        self.assertEqual((self.out / "a.txt").read_text(), "made")

    def test_a_sheet_says_where_its_trimmed_frames_lie(self):
        self.write("art/bars.py", SHEET)
        self.build()
        listing = (self.out / "bars.plist").read_text()
        with Image.open(self.out / "bars.png") as page:
            for n in range(1, 9):
                x, y, *rest = map(int, listing.split(f"bar{n}.png</key><string>")[1].split("<")[0].split())
                self.assertEqual(rest, [3 * n, 9, n, 2 * n, 40, 30])
                [(_, (red, _, _, opacity))] = page.crop((x, y, x + 3 * n, y + 9)).getcolors()
                self.assertAlmostEqual(red, 255 * n / 8, delta=1.5)
                self.assertEqual(opacity, 255)


if __name__ == "__main__":
    unittest.main()
