"""From an SVG template to a finished document, and from that to pixels."""

import math
import random
import re
from xml.etree import ElementTree
from xml.parsers.expat import ErrorString

from . import palette
from .sources import SourceError, blaming, pipe, read_json
from .template import Templates

JPEG_QUALITY = 90

_ID = re.compile(r"""(\sid=["'])([^"']+)""")
_REFERENCE = re.compile(r"""(url\(#|href=["']#)([^)"']+)""")
_PROLOGUE = re.compile(r"<\?xml.*?\?>")


class Studio:
    """Expands templates with the palette and the drawing functions in scope."""

    def __init__(self, assets):
        self.templates = Templates([assets / "art", assets])
        colours = palette.load(assets / "art/palette.json")
        self._shared = palette.definitions(colours)
        self._scope = {
            **{name: value for name, value in vars(math).items() if not name.startswith("_")},
            **colours,
            "math": math,
            "palette": colours,
            "mix": palette.mix,
            "lerp": lambda a, b, t: a + (b - a) * t,
            "clamp": lambda value, low=0, high=1: min(max(value, low), high),
            "rng": random.Random,
        }

    def expand(self, path, variables):
        """The template's text, without the shared definitions."""

        def load_json(name):
            return read_json(self.templates.find(name, path))

        text = self.templates.render(path, self._scope | {"load_json": load_json} | variables)
        return _PROLOGUE.sub("", text).strip()

    def finish(self, drawing, source):
        """Adds the shared definitions that `drawing` uses; any other loose reference is a fault."""
        wanted = sorted({name for _, name in _REFERENCE.findall(drawing)} - _ids(drawing))
        for name in wanted:
            if name not in self._shared:
                raise SourceError(source, f"nothing has the id '{name}'")
        body, end, rest = drawing.rpartition("</svg>")
        if not end:
            return drawing
        return f"{body}<defs>{''.join(self._shared[name] for name in wanted)}</defs>{end}{rest}"

    def picture(self, path, variables):
        drawing = self.expand(path, variables)
        size(drawing, path)
        return self.finish(drawing, path)

    def sheet(self, path, variables, cols, rows):
        """Draws the template once for each cell, row by row from the top."""
        frames, cells = cols * rows, []
        for frame in range(frames):
            timing = {"frame": frame, "frames": frames, "t": frame / frames}
            drawing = self.expand(path, variables | timing)
            width, height = size(drawing, path)
            cells.append(
                f'<svg x="{frame % cols * width}" y="{frame // cols * height}" width="{width}"'
                f' height="{height}">{with_private_ids(drawing, f"frame{frame}-")}</svg>'
            )
        return self.finish(document(cols * width, rows * height, "".join(cells)), path)


def _ids(drawing):
    return {name for _, name in _ID.findall(drawing)}


def with_private_ids(drawing, prefix):
    """Renames the drawing's own ids, so that several drawings can share one document."""
    own = _ids(drawing)

    def rename(match):
        return match[1] + prefix + match[2] if match[2] in own else match[0]

    return _REFERENCE.sub(rename, _ID.sub(rename, drawing))


def document(width, height, body):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
        f' width="{width}" height="{height}">{body}</svg>'
    )


def size(drawing, source):
    """The drawing's width and height. Also checks that it is well-formed."""
    try:
        root = ElementTree.fromstring(drawing)
    except ElementTree.ParseError as error:
        line, column = error.position
        excerpt = drawing.split("\n")[line - 1][max(column - 80, 0) : column + 40].strip()
        raise SourceError(source, f"{ErrorString(error.code)} near: {excerpt}") from error
    with blaming(source):
        return tuple(round(float(root.attrib[side])) for side in ("width", "height"))


def to_png(drawing, zoom=1):
    return pipe(["rsvg-convert", f"--zoom={zoom}"], drawing.encode())


def to_jpeg(drawing):
    pixels = pipe(["pngtopnm"], pipe(["rsvg-convert", "-b", "black"], drawing.encode()))
    # Full colour resolution keeps the dark outlines free of fringes.
    return pipe(["cjpeg", "-quality", str(JPEG_QUALITY), "-sample", "1x1", "-optimize"], pixels)
