"""The shared colours, and the gradients and filters that every picture may refer to."""

from .sources import blaming, read_json


class Colour(str):
    """Reads as its base colour; `light` and `dark` are the ends of its ramp."""

    def __new__(cls, shades):
        light, base, dark = [shades] * 3 if isinstance(shades, str) else shades
        colour = super().__new__(cls, base)
        colour.light, colour.base, colour.dark = light, base, dark
        return colour


def load(path):
    with blaming(path):
        return {name: Colour(shades) for name, shades in read_json(path).items()}


def _channels(colour):
    digits = colour.lstrip("#")
    return bytes.fromhex("".join(d * 2 for d in digits) if len(digits) == 3 else digits)


def mix(first, second, t):
    t = min(max(t, 0), 1)
    pairs = zip(_channels(first), _channels(second))
    return "#" + bytes(round(a + (b - a) * t) for a, b in pairs).hex()


def _gradient(kind, name, geometry, stops):
    body = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
        for offset, colour, opacity in stops
    )
    return f'<{kind}Gradient id="{name}" {geometry}>{body}</{kind}Gradient>'


def _filter(name, margin, body):
    size = 100 + 2 * margin
    return (
        f'<filter id="{name}" x="-{margin}%" y="-{margin}%" width="{size}%" height="{size}%"'
        f' color-interpolation-filters="sRGB">{body}</filter>'
    )


def definitions(palette):
    """The markup of every shared definition, by its id."""
    downward = 'x1="0" y1="0" x2="0" y2="1"'
    shared = {
        "gloss": _gradient("linear", "gloss", downward, [(0, "#fff", 0.85), (1, "#fff", 0)]),
        "shadow": _filter(
            "shadow",
            40,
            '<feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dy="2.5" result="cast"/>'
            f'<feFlood flood-color="{palette["ink"]}" flood-opacity="0.5"/>'
            '<feComposite in2="cast" operator="in"/>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        ),
    }
    for radius in (2, 4, 8, 16):
        name = f"blur{radius}"
        shared[name] = _filter(name, 100, f'<feGaussianBlur stdDeviation="{radius}"/>')
    for name, colour in palette.items():
        ramp = [(0, colour.light, 1), (0.5, colour, 1), (1, colour.dark, 1)]
        glow = [(0, colour.light, 1), (0.35, colour, 0.6), (0.7, colour, 0.16), (1, colour, 0)]
        ball = 'cx="0.36" cy="0.3" r="0.78"'
        shared[name] = _gradient("linear", name, downward, ramp)
        shared[f"{name}-ball"] = _gradient("radial", f"{name}-ball", ball, ramp)
        shared[f"{name}-glow"] = _gradient("radial", f"{name}-glow", "", glow)
    return shared
