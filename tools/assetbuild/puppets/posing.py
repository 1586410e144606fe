"""Plays back a built skeleton, as the game does."""

import math

AT_REST = {"move": [0, 0], "rotate": 0, "scale": [1, 1], "colour": [1, 1, 1, 1]}
EASES = {
    "linear": lambda u: u,
    "in": lambda u: u * u,
    "out": lambda u: 1 - (1 - u) ** 2,
    "smooth": lambda u: u * u * (3 - 2 * u),
    "hold": lambda u: 0,
}


def _value(keys, time):
    for (start, low, *ease), (end, high, *_) in zip(keys, keys[1:]):
        if time < end:
            if isinstance(low, str):
                return low
            share = EASES[ease[0] if ease else "linear"]((time - start) / (end - start))
            if isinstance(low, list):
                return [a + (b - a) * share for a, b in zip(low, high)]
            return low + (high - low) * share
    return keys[-1][1]


def sample(tracks, time):
    """The driven values, by (bone or slot, channel)."""
    return {
        (track.get("bone") or track["slot"], track["channel"]): _value(track["keys"], time)
        for track in tracks
        if time >= track["keys"][0][0]
    }


def apply(matrix, point):
    a, b, c, d, x, y = matrix
    return a * point[0] + c * point[1] + x, b * point[0] + d * point[1] + y


def matrices(bones, values):
    """Each bone's space in the figure's, as SVG's six numbers but with y up."""
    found = {}
    for bone in bones:
        name = bone["name"]
        move, turn, (wide, tall) = (
            values.get((name, channel), AT_REST[channel]) for channel in ("move", "rotate", "scale")
        )
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        parent = found[bone["parent"]] if "parent" in bone else (1, 0, 0, 1, 0, 0)
        linear = (*parent[:4], 0, 0)
        found[name] = (
            *apply(linear, (wide * cos, -wide * sin)),
            *apply(linear, (tall * sin, tall * cos)),
            *apply(parent, [at + by for at, by in zip(bone["at"], move)]),
        )
    return found
