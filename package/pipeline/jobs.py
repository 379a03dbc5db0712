"""A job is a function that makes some files of the package. Scripts declare theirs while being imported."""

import sys
from collections import defaultdict

declared = defaultdict(list)


def job(make):
    """Declares `make()`, which returns {path in the package: bytes or text}. Jobs run in parallel."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    declared[frame.f_globals["__name__"]].append(make)
    return make
