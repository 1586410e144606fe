"""Film strips of a built puppet, drawn from its skeleton, atlas and sheet alone."""

import base64

from .. import svg
from . import posing

FRAME_WIDTH, FRAME_HEIGHT, GROUND = 370, 470, 440


def _definitions(listing, sheet):
    (_, _, width, height, density), *cuts = (line.split() for line in listing.splitlines())
    data = base64.b64encode(sheet).decode()
    markup = f'<image id="sheet" width="{width}" height="{height}" href="data:image/png;base64,{data}"/>'
    for _, name, x, y, w, h, pin_x, pin_y in cuts:
        markup += (
            f'<g id="cut-{name}" transform="scale({1 / float(density)} {-1 / float(density)})">'
            f'<svg x="{-float(pin_x)}" y="{-float(pin_y)}" width="{w}" height="{h}"'
            f' viewBox="{x} {y} {w} {h}"><use href="#sheet"/></svg></g>'
        )
    return f"<defs>{markup}</defs>"


def _frame(skeleton, animation, time):
    values = posing.sample(animation["tracks"], time)
    spaces = posing.matrices(skeleton["bones"], values)
    for slot in skeleton["slots"]:
        picture = values.get((slot["name"], "picture"), slot.get("picture"))
        opacity = values.get((slot["name"], "colour"), posing.AT_REST["colour"])[3]
        if picture and opacity:
            matrix = " ".join(map(str, spaces[slot["bone"]]))
            yield f'<use href="#cut-{picture}" transform="matrix({matrix})" opacity="{opacity}"/>'


def strip(skeleton, animation, listing, sheet, frames, zoom):
    """Evenly spaced frames, the nearest of which is moved onto each event. Returns a PNG."""
    times = [animation["length"] * i / frames for i in range(frames)]
    for event in animation["events"]:
        times[min(round(event["time"] / animation["length"] * frames), frames - 1)] = event["time"]
    width = FRAME_WIDTH * frames
    body = f'<path d="M0 {GROUND} H{width}" stroke="#fff" opacity="0.4"/>'
    for i, time in enumerate(times):
        body += f'<g transform="translate({FRAME_WIDTH * (i + 0.45)} {GROUND}) scale(1 -1)">'
        body += "".join(_frame(skeleton, animation, time)) + "</g>"
    return svg.to_png(svg.document(width, FRAME_HEIGHT, _definitions(listing, sheet) + body), zoom)
