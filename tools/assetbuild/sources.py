"""Reading source files and running converters, with failures that name the file."""

import json
import subprocess
from contextlib import contextmanager


class SourceError(Exception):
    """A source cannot be built. Raised as SourceError(file, reason)."""

    def __str__(self):
        source, reason = self.args
        return f"{source}: {reason}"


@contextmanager
def blaming(source):
    """Reports whatever goes wrong in the block as a fault of `source`."""
    try:
        yield
    except SourceError:
        raise
    except KeyError as error:
        raise SourceError(source, f"missing or unknown name {error}") from error
    except Exception as error:
        raise SourceError(source, str(error) or type(error).__name__) from error


def read_text(path):
    with blaming(path):
        return path.read_text(encoding="utf-8")


def read_json(path):
    with blaming(path):
        return json.loads(read_text(path))


def json_bytes(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def pipe(command, data):
    """Runs a converter on `data` and returns its output."""
    result = subprocess.run(command, input=data, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
