"""The whole build: gather the steps' jobs, run them, pack the pictures, update the output."""

from typing import NamedTuple

from . import balance, conf, fighters, fonts, opponents, packing, pictures, runner, sound, texts
from .sources import SourceError

# A step is a module with `jobs(assets)`, which yields runner.Job. Slow steps come first.
STEPS = [
    sound,
    pictures,
    fighters,
    balance,
    opponents,
    texts,
    conf,
    fonts,
]


class Report(NamedTuple):
    made: int
    written: int
    files: int


def build(assets, out, workers, steps=STEPS):
    jobs = [job for step in steps for job in step.jobs(assets)]
    _refuse_clashes(jobs)
    state = out.with_name(out.name + ".cache")
    results, made = runner.run(jobs, state / "results", workers)

    done = list(zip(jobs, results))
    files = {job.output: data for job, data in done if job.picture_id is None}
    files |= packing.pack([(job, data) for job, data in done if job.picture_id is not None])
    return Report(made, _update(out, files, state / "outputs.txt"), len(files))


def _refuse_clashes(jobs):
    owners = {}
    for job in jobs:
        if job.output in owners:
            raise SourceError(job.source, f"{job.output} is also made from {owners[job.output]}")
        owners[job.output] = job.source


def _update(out, files, manifest):
    """Writes the files that changed. Only files of an earlier build are ever removed."""
    earlier = manifest.read_text().splitlines() if manifest.exists() else []
    for name in set(earlier) - set(files):
        (out / name).unlink(missing_ok=True)
    manifest.write_text("\n".join(sorted(files)))

    written = 0
    for name, data in files.items():
        path = out / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
            written += 1
    return written
