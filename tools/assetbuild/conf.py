"""Hand-written configuration: checked for syntax, then copied to conf/."""

from xml.etree import ElementTree

from .runner import Job
from .sources import blaming, read_json, read_text


def jobs(assets):
    for path in sorted((assets / "conf").rglob("*")):
        if path.suffix == ".json":
            read_json(path)
        elif path.suffix == ".plist":
            with blaming(path):
                ElementTree.fromstring(read_text(path))
        else:
            continue
        yield Job.of_bytes(path.relative_to(assets).as_posix(), path, path.read_bytes())
