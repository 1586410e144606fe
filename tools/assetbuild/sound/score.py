"""The note language of the scores, as assets/sound/README.md describes it."""

import math
import re
from typing import NamedTuple

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_DRUM_PITCH = 69
_DRUM_STRENGTHS = {"x": 1, "o": 0.45}


class Note(NamedTuple):
    pitch: int
    start: float  # in steps, like the length
    length: float
    strength: float


def progression(score):
    """The notes of each bar's chord."""
    names = " ".join(score.get("progression", [])).split()
    return [score["chords"][name].split() for name in names]


def _pitch(name):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f"'{name}' is not a note")
    return _SEMITONES[match[1]] + _ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def _phrase(track, bar):
    """The track's (symbols, length) pairs. A score with bars must fill each of them exactly."""
    text = track["notes"] if isinstance(track["notes"], str) else " | ".join(track["notes"])
    phrase = []
    for measure in text.split("|"):
        tokens = [token.partition(":") for token in measure.split()]
        entries = [(symbols.split("+"), float(length or 1)) for symbols, _, length in tokens]
        if bar and not math.isclose(sum(length for _, length in entries), bar):
            raise ValueError(f"the bar '{measure.strip()}' is not {bar} steps long")
        phrase += entries
    return phrase


def notes(score, track):
    bar, chords = score.get("bar", 0), progression(score)
    position = (track.get("from", 1) - 1) * bar
    stretch, shift = 1, track.get("transpose", 0)
    for symbols, length in _phrase(track, bar) * track.get("repeat", 1):
        length *= stretch
        for symbol in symbols:
            if symbol in _DRUM_STRENGTHS:
                yield Note(_DRUM_PITCH + shift, position, length, _DRUM_STRENGTHS[symbol])
            elif symbol != ".":
                name = chords[int(position / bar)][int(symbol) - 1] if symbol.isdigit() else symbol
                yield Note(_pitch(name) + shift, position, length, 1)
        position += length
        stretch *= track.get("slowing", 1)
