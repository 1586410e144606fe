"""Trims the parts of a figure and packs them into one sheet."""

import math
import re
from typing import NamedTuple

from .. import svg
from ..sources import pipe
from . import figure as figures

# Parts are measured on a small rendering: design pixels to one of its pixels.
COARSENESS = 2
PADDING = 2
SHEET_WIDTHS = range(256, 1025, 64)


class Cut(NamedTuple):
    part: figures.Part
    left: float  # of the trimmed picture, in the drawing
    top: float
    width: int  # in the sheet
    height: int
    x: int = 0
    y: int = 0


def _window(box, x, y, width, height, markup):
    view = " ".join(map(str, box))
    return f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{view}">{markup}</svg>'


def _coverage(figure):
    """For each part, the rows of its alpha channel."""
    width, height = (side // COARSENESS for side in figure.view[2:])
    column = "".join(
        _window(figure.view, 0, i * height, width, height, part.markup)
        for i, part in enumerate(figure.parts)
    )
    png = svg.to_png(svg.document(width, height * len(figure.parts), column + figure.definitions))
    alpha = re.sub(rb"^P5\s+\d+\s+\d+\s+255\s", b"", pipe(["pngtopnm", "-alpha"], png))
    rows = [alpha[start : start + width] for start in range(0, len(alpha), width)]
    return [rows[start : start + height] for start in range(0, len(rows), height)]


def _trim(part, rows, view, density):
    drawn = [y for y, row in enumerate(rows) if row.strip(b"\0")]
    if not drawn:
        raise ValueError(f"'{part.name}' draws nothing")
    left = min(len(rows[y]) - len(rows[y].lstrip(b"\0")) for y in drawn) - 1
    right = max(len(rows[y].rstrip(b"\0")) for y in drawn) + 1
    top, bottom = drawn[0] - 1, drawn[-1] + 2
    if min(left, top) < 0 or right > len(rows[0]) or bottom > len(rows):
        raise ValueError(f"'{part.name}' reaches the edge of the drawing")
    size = (math.ceil(side * COARSENESS * density) for side in (right - left, bottom - top))
    return Cut(part, view[0] + left * COARSENESS, view[1] + top * COARSENESS, *size)


def _pack(cuts, width):
    """Lets the cuts, tallest first, settle as high as they can. Returns (width, height, cuts)."""
    floor, placed = [PADDING] * width, []
    for cut in sorted(cuts, key=lambda cut: -cut.height):
        span = cut.width + PADDING
        steps = [x for x in range(PADDING + 1, width - span) if floor[x] != floor[x - 1]]
        y, x = min((max(floor[x : x + span]), x) for x in [PADDING, *steps])
        floor[x : x + span] = [y + cut.height + PADDING] * span
        placed.append(cut._replace(x=x, y=y))
    return width, max(floor), placed


def _lay_out(figure, density):
    pairs = zip(figure.parts, _coverage(figure), strict=True)
    cuts = [_trim(part, rows, figure.view, density) for part, rows in pairs]
    needed = max(cut.width for cut in cuts) + 2 * PADDING
    sheets = [_pack(cuts, width) for width in SHEET_WIDTHS if width >= needed]
    return min(sheets, key=lambda sheet: sheet[0] * sheet[1] + max(sheet[:2]) ** 2 / 8)


def listing(drawing, density, sheet_name, stature=1):
    figure = figures.read(drawing)
    width, height, cuts = _lay_out(figure, density)
    joints = figure.joints()
    lines = [f"sheet {sheet_name} {width} {height} {density / stature:g}"]
    for cut in cuts:
        x, y = joints[cut.part.variant_of or cut.part.name]
        pin = f"{(x - cut.left) * density:g} {(-y - cut.top) * density:g}"
        lines.append(f"cut {cut.part.name} {cut.x} {cut.y} {cut.width} {cut.height} {pin}")
    return "\n".join([*lines, ""]).encode()


def sheet(drawing, density):
    figure = figures.read(drawing)
    width, height, cuts = _lay_out(figure, density)
    windows = []
    for cut in cuts:
        box = (cut.left, cut.top, cut.width / density, cut.height / density)
        windows.append(_window(box, cut.x, cut.y, cut.width, cut.height, cut.part.markup))
    return svg.to_png(svg.document(width, height, "".join(windows) + figure.definitions))
