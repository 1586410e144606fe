"""Reads a drawing whose top-level groups are the jointed parts of a figure."""

import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

SVG = "http://www.w3.org/2000/svg"
ElementTree.register_namespace("", SVG)

# Every figure has these: one at its feet, and one at its middle to tumble about.
ROOT, BODY = "root", "body"
BODY_HEIGHT = 130

_PLACEMENT = re.compile(r"translate\((\S+) (\S+)\) rotate\((\S+)\)")


class Part(NamedTuple):
    name: str
    parent: str  # empty for a variant
    variant_of: str  # the part whose picture this one can replace
    joint: tuple  # in the figure's space, y up
    turn: float
    sway: float
    hidden: bool
    markup: str


class Figure(NamedTuple):
    parts: list  # back to front
    view: tuple  # the viewBox
    definitions: str

    def jointed(self):
        return {part.name: part for part in self.parts if part.parent}

    def joints(self):
        own = {name: part.joint for name, part in self.jointed().items()}
        return {ROOT: (0, 0), BODY: (0, BODY_HEIGHT)} | own

    def parents(self):
        """Each bone's parent, with parents listed before their children."""
        ordered, waiting = {ROOT: "", BODY: ROOT}, self.jointed()
        while waiting:
            ready = [name for name, part in waiting.items() if part.parent in ordered]
            if not ready:
                name, part = min(waiting.items())
                raise ValueError(f"'{name}' hangs on '{part.parent}', which is not attached")
            ordered |= {name: waiting.pop(name).parent for name in ready}
        return ordered


def heading(start, end):
    """Degrees clockwise from straight up, 0 to 360."""
    return math.degrees(math.atan2(end[0] - start[0], end[1] - start[1])) % 360


def _markup(element):
    return ElementTree.tostring(element, encoding="unicode")


def _part(group):
    name = group.attrib["id"]
    placement = _PLACEMENT.fullmatch(group.get("transform", ""))
    parent, variant_of = group.get("data-parent", ""), group.get("data-variant-of", "")
    if not placement or not (parent or variant_of):
        raise ValueError(f"'{name}' is neither a part nor a variant")
    x, y, turn = map(float, placement.groups())
    hidden = group.attrib.pop("display", "") == "none"
    sway = float(group.get("data-sway", 0))
    return Part(name, parent, variant_of, (x, -y), turn, sway, hidden, _markup(group))


def read(drawing):
    root = ElementTree.fromstring(drawing)
    return Figure(
        [_part(group) for group in root.findall(f"{{{SVG}}}g")],
        tuple(map(int, root.attrib["viewBox"].split())),
        "".join(map(_markup, root.findall(f"{{{SVG}}}defs"))),
    )
