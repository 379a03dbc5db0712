"""The user's cache of rendered files: one folder for each version of each script, shared by all build folders.

Entries appear by renaming and never change, so builds may run side by side. The cache can be deleted at will.
"""

import os
import shutil
import tempfile
import time
from contextlib import contextmanager, suppress
from pathlib import Path

SECONDS_KEPT = 7 * 24 * 3600


class Cache:
    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    @classmethod
    def of_user(cls):
        return cls(Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "fishing-package")

    def entry(self, key):
        return self.folder / key

    def holds(self, key):
        """Asking also marks the entry as used."""
        with suppress(FileNotFoundError):
            os.utime(self.entry(key))
            return True
        return False

    @contextmanager
    def drafts(self):
        """A scratch folder whose subfolders can be published."""
        with tempfile.TemporaryDirectory(prefix="draft-", dir=self.folder) as folder:
            yield Path(folder)

    def publish(self, key, draft):
        draft.mkdir(exist_ok=True)
        try:
            draft.rename(self.entry(key))
        except OSError:
            if not self.holds(key):  # Otherwise another build was first, with the same files.
                raise

    def remember(self, key, compute):
        """The list of words that `compute` gives, computed once for each key."""
        if not self.holds(key):
            with self.drafts() as drafts:
                (drafts / key).mkdir()
                (drafts / key / "words").write_text(" ".join(compute()))
                self.publish(key, drafts / key)
        return (self.entry(key) / "words").read_text().split()

    def forget_unused(self):
        for entry in self.folder.iterdir():
            with suppress(FileNotFoundError):
                if entry.stat().st_mtime < time.time() - SECONDS_KEPT:
                    shutil.rmtree(entry)
