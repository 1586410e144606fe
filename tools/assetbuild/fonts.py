"""The game's three faces, all Roboto Condensed, and the licence that goes with them."""

from pathlib import Path

from .runner import Job
from .sources import SourceError, read_text

FONT_FOLDER = Path("/usr/share/fonts")
FACES = {
    "fonts/UTM Dax.ttf": "RobotoCondensed-Regular.ttf",
    "fonts/UTM DaxMedium.ttf": "RobotoCondensed-Medium.ttf",
    "fonts/UTM DaxBold.ttf": "RobotoCondensed-Bold.ttf",
}


def jobs(assets):
    for output, name in FACES.items():
        found = min(FONT_FOLDER.rglob(name), default=None)
        if found is None:
            raise SourceError(name, f"not under {FONT_FOLDER}; install fonts-roboto-unhinted")
        yield Job.of_bytes(output, found, found.read_bytes())
    notice = assets / "fonts/LICENSE.txt"
    yield Job.of_bytes("fonts/LICENSE.txt", notice, read_text(notice).encode())
