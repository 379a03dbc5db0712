"""Imports out-of-date scripts and runs their jobs on every core."""

import importlib
import multiprocessing
import sys
import time
import traceback
from concurrent.futures import ProcessPoolExecutor

from pipeline.jobs import declared


def run_job(script, index, folder):
    """Runs in a worker. Returns the error, if any."""
    try:
        for path, data in declared[script][index]().items():
            target = folder / path
            target.parent.mkdir(parents=True, exist_ok=True)
            with target.open("xb") as file:
                file.write(data.encode() if isinstance(data, str) else data)
    except FileExistsError:
        return f"{path} is made twice by {script}"
    except Exception:
        return f"{script} failed\n{traceback.format_exc()}"
    return None


def render(sources, scripts, cache):
    """Puts the output of {script: key} into the cache, and returns the errors of the scripts that failed."""
    started = time.monotonic()
    sys.path.insert(0, str(sources))
    errors, loaded = [], []
    for script in scripts:
        try:
            importlib.import_module(script)
            loaded.append(script)
        except Exception:
            errors.append(f"{script} failed\n{traceback.format_exc()}")

    # Forked workers inherit the jobs, which are closures and could not be sent to them.
    with cache.drafts() as drafts, ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        running = {
            script: [pool.submit(run_job, script, index, drafts / script) for index in range(len(declared[script]))]
            for script in loaded
        }
        for script, jobs in running.items():
            failures = [job.result() for job in jobs if job.result()]
            if failures:
                errors.append(failures[0])
            else:
                cache.publish(scripts[script], drafts / script)
    print(f"package: ran {sum(map(len, running.values()))} jobs in {time.monotonic() - started:.1f} s")
    return errors
