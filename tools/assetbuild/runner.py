"""Runs jobs in parallel and remembers their results by content hash."""

import ast
import functools
import hashlib
import inspect
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

from .sources import blaming


@dataclass(frozen=True)
class Job:
    """One built file: `make(*args)` returns its bytes.

    `make` is a module-level function that reads nothing but `args` (plain values, not file names),
    so the arguments and the function's code are all that decide whether it must run again.
    """

    output: str
    source: Path | str  # named when the job fails
    make: Callable[..., bytes]
    args: tuple
    picture_id: Optional[int] = None  # set for a picture that goes into a container
    family: str = ""  # pictures of one family share containers

    @classmethod
    def of_bytes(cls, output, source, data):
        """A job for contents that are cheap enough to compute on every build."""
        return cls(output, source, _unchanged, (data,))


def _unchanged(data):
    return data


@functools.cache
def _imported_files(file):
    """The files of this package that `file` imports."""
    found = []
    for node in ast.walk(ast.parse(file.read_bytes())):
        if isinstance(node, ast.ImportFrom) and node.level:
            base = file.parents[node.level - 1].joinpath(*(node.module or "").split("."))
            found += [base.with_suffix(".py")] + [base / f"{name.name}.py" for name in node.names]
    return [path for path in found if path.is_file()]


@functools.cache
def _code_digest(function):
    files = [Path(inspect.getfile(function))]
    for file in files:
        files += [imported for imported in _imported_files(file) if imported not in files]
    return hashlib.sha256(b"".join(file.read_bytes() for file in files)).hexdigest()


def _key(job):
    recipe = repr((_code_digest(job.make), job.make.__qualname__, job.args))
    return hashlib.sha256(recipe.encode()).hexdigest()


def _make(job, entry):
    with blaming(job.source):
        data = job.make(*job.args)
    # An interrupted build must not leave half a result under a valid key.
    partial = entry.with_suffix(".partial")
    partial.write_bytes(data)
    partial.replace(entry)


def run(jobs, cache, workers):
    """Returns each job's bytes, in order, and how many of them had to be made."""
    cache.mkdir(parents=True, exist_ok=True)
    entries = [cache / _key(job) for job in jobs]
    missing = {entry: job for entry, job in zip(entries, jobs) if not entry.exists()}
    if missing:
        with ProcessPoolExecutor(workers) as pool:
            list(pool.map(_make, missing.values(), missing.keys()))
    for stale in set(cache.iterdir()) - set(entries):
        stale.unlink()
    return [entry.read_bytes() for entry in entries], len(missing)
