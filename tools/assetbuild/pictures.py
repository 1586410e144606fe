"""The picture families of assets/art/, each listed in its pictures.json."""

from dataclasses import dataclass
from pathlib import Path

from . import svg
from .packing import PICTURE_COUNT
from .runner import Job
from .sources import SourceError, blaming, read_json

_ENCODERS = {".png": svg.to_png, ".jpg": svg.to_jpeg}
_KEYS = {"id", "path", "svg", "vars", "sheet", "plain"}


@dataclass(frozen=True)
class Picture:
    id: int
    path: str
    listing: Path
    template: str
    variables: dict
    grid: tuple  # (cols, rows) of a sheet, else empty
    plain: bool

    @property
    def family(self):
        return self.listing.parent.name

    def source(self, studio):
        with blaming(self.listing):
            return studio.templates.find(self.template, self.listing)

    def draw(self, studio):
        if self.grid:
            return studio.sheet(self.source(studio), self.variables, *self.grid)
        return studio.picture(self.source(studio), self.variables)


def _picture(entry, listing):
    if unknown := set(entry) - _KEYS:
        raise ValueError(f"unknown key '{min(unknown)}'")
    if entry["id"] not in range(PICTURE_COUNT):
        raise ValueError(f"picture id {entry['id']!r} is not one of 0 to {PICTURE_COUNT - 1}")
    if Path(entry["path"]).suffix not in _ENCODERS:
        raise ValueError(f"{entry['path']} is neither .png nor .jpg")
    sheet = entry.get("sheet")
    return Picture(
        id=entry["id"],
        path=entry["path"],
        listing=listing,
        template=entry["svg"],
        variables=entry.get("vars", {}),
        grid=(sheet["cols"], sheet["rows"]) if sheet else (),
        plain=entry.get("plain", False),
    )


def catalogue(assets):
    """Every listed picture, in id order."""
    found = {}
    for listing in sorted(assets.glob("art/*/pictures.json")):
        with blaming(listing):
            listed = [_picture(entry, listing) for entry in read_json(listing)]
        for picture in listed:
            first = found.setdefault(picture.id, picture)
            if first is not picture:
                raise SourceError(listing, f"picture {picture.id} is already in {first.listing}")
    return [found[picture_id] for picture_id in sorted(found)]


def jobs(assets):
    studio = svg.Studio(assets)
    for picture in catalogue(assets):
        yield Job(
            picture.path,
            picture.source(studio),
            _ENCODERS[Path(picture.path).suffix],
            (picture.draw(studio),),
            picture_id=None if picture.plain else picture.id,
            family=picture.family,
        )
