"""How the package is built. A script needs only `job`, and picture scripts not even that: see `paint`."""

from pipeline.jobs import job

__all__ = ["job"]
