"""Makes a folder hold a given set of files, copying only those that changed."""

import fcntl
import json
import shutil

RECORD = ".installed"


def stamp(path):
    status = path.stat()
    return [str(path), status.st_size, status.st_mtime_ns]


def install(contents, destination, remove_stale):
    """`contents` is {path in the destination: source file}. Only files that an earlier run put there are removed."""
    destination.mkdir(parents=True, exist_ok=True)
    with (destination / RECORD).open("a+") as record:
        fcntl.flock(record, fcntl.LOCK_EX)
        record.seek(0)
        try:
            installed = json.load(record)
        except ValueError:
            installed = {}

        if remove_stale:
            for path in installed.keys() - contents.keys():
                (destination / path).unlink(missing_ok=True)
                del installed[path]
        for path, source in contents.items():
            target = destination / path
            if not target.exists() or installed.get(path) != stamp(source) + stamp(target):
                target.parent.mkdir(parents=True, exist_ok=True)
                # A running game keeps the file that it has open.
                target.unlink(missing_ok=True)
                shutil.copyfile(source, target)
                installed[path] = stamp(source) + stamp(target)

        record.truncate(0)
        record.write(json.dumps(installed))
