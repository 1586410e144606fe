"""From a score to an MP3: the tracks, the room, an even loudness, the encoder."""

import functools
import math
import random
import sys
import tempfile
from array import array
from itertools import chain
from pathlib import Path

from ..sources import pipe
from . import score as scores
from . import voice
from .signals import RATE, loudness, mix_into, reverberation, samples

# Several effects often sound at once over the music, so all of them leave headroom.
EFFECT_DECIBELS = -19
MUSIC_DECIBELS = -22
CEILING = 0.75
SILENCE = 0.002
ROOM_WIDTH = 0.013  # seconds by which the room's side signal trails its middle


def _perform(score, instruments):
    """The middle and the side signal; a centred track adds nothing to the side."""
    middle, side, dice = [], [], random.Random(0)
    step = score["step"]

    @functools.cache
    def play(instrument, pitch, length):
        return voice.note(instruments[instrument], pitch, length * step)

    for track in score["tracks"]:
        for note in scores.notes(score, track):
            signal = play(track["instrument"], note.pitch, note.length)
            # No player strikes twice with quite the same force.
            gain = track.get("level", 1) * note.strength * dice.uniform(0.88, 1)
            mix_into(middle, signal, samples(note.start * step), gain)
            if pan := track.get("pan"):
                mix_into(side, signal, samples(note.start * step), gain * pan)

    room, share = reverberation(middle), score.get("reverb", 0.3)
    mix_into(middle, room, 0, share * 0.7)
    mix_into(side, room, samples(ROOM_WIDTH), share * 0.5)
    return middle, side


def _looped(channel, length):
    """What rings on past the end is heard over the beginning, so the loop has no seam."""
    loop = [0.0] * length
    for start in range(0, len(channel), length):
        mix_into(loop, channel[start : start + length], 0)
    return loop


def _stereo(middle, side, decibels, seconds):
    """Left and right at the given loudness, with any peak rounded off under the ceiling."""
    gain = 10 ** ((decibels - loudness(middle, seconds)) / 20) / CEILING
    return [
        [CEILING * math.tanh((m + sign * s) * gain) for m, s in zip(middle, side)]
        for sign in (-1, 1)
    ]


def _trimmed(channels):
    end = max(i for channel in channels for i, sample in enumerate(channel) if sample > SILENCE)
    fade = samples(0.02)
    return [
        [sample * min((end - i) / fade, 1) for i, sample in enumerate(channel[:end])]
        for channel in channels
    ]


def render(score, instruments):
    """The left and the right channel. A score with a chord progression is music, and loops."""
    middle, side = _perform(score, instruments)
    if bars := len(scores.progression(score)):
        length = samples(bars * score["bar"] * score["step"])
        return _stereo(_looped(middle, length), _looped(side, length), MUSIC_DECIBELS, 3)
    return _trimmed(_stereo(middle, side, EFFECT_DECIBELS + score.get("decibels", 0), 0.15))


def mp3(score, instruments):
    interleaved = chain.from_iterable(zip(*render(score, instruments)))
    frames = array("h", (int(sample * 32767) for sample in interleaved))
    with tempfile.TemporaryDirectory() as folder:
        # Only into a real file can lame write the header that lets decoders loop without a gap.
        path = Path(folder) / "sound.mp3"
        command = ["lame", "--quiet", "-r", f"--{sys.byteorder}-endian", "-s", str(RATE / 1000)]
        pipe([*command, "-V", "2", "-", str(path)], frames.tobytes())
        return path.read_bytes()
