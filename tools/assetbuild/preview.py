"""Contact sheets, for looking at pictures without running the game."""

import base64
import re
import struct
from concurrent.futures import ThreadPoolExecutor

from . import pictures, svg
from .sources import SourceError, blaming, pipe

SHEET_WIDTH = 1500
GAP = 12
LABEL_HEIGHT = 18
LABEL_WIDTH = 30


def _select(catalogue, name):
    if span := re.fullmatch(r"(\d+)(?:-(\d+))?", name):
        ids = range(int(span[1]), int(span[2] or span[1]) + 1)
        chosen = [picture for picture in catalogue if picture.id in ids]
    else:
        chosen = [picture for picture in catalogue if picture.family == name]
    if not chosen:
        raise SourceError(name, "no such picture or family")
    return chosen


def lay_out(labelled, background):
    """Sets (label, PNG) pairs in rows and returns the sheet as a PNG."""
    cells, x, y, right, bottom = [], GAP, GAP, 0, 0
    for label, png in labelled:
        width, height = struct.unpack(">II", png[16:24])
        if x > GAP and x + width > SHEET_WIDTH:
            x, y = GAP, bottom
        box = f'x="{x}" y="{y + LABEL_HEIGHT}" width="{width}" height="{height}"'
        cells.append(
            f'<text x="{x}" y="{y + 13}" font-size="14" font-family="sans-serif" fill="#fff">'
            f'{label}</text><rect {box} fill="#000" opacity="0.08"/>\n'
            f'<image {box} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>\n'
        )
        x += max(width, LABEL_WIDTH) + GAP
        right, bottom = max(right, x), max(bottom, y + LABEL_HEIGHT + height + GAP)
    sheet = svg.document(right, bottom, "".join(cells))
    return pipe(["rsvg-convert", "--unlimited", "-b", background], sheet.encode())


def contact_sheet(assets, names, zoom, background):
    studio, catalogue = svg.Studio(assets), pictures.catalogue(assets)
    chosen = [picture for name in names for picture in _select(catalogue, name)]

    def render(picture):
        with blaming(picture.source(studio)):
            return picture.id, svg.to_png(picture.draw(studio), zoom)

    with ThreadPoolExecutor(4) as pool:
        return lay_out(pool.map(render, chosen), background)
