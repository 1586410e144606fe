"""One note of an instrument: the sum of its layers, as assets/sound/README.md describes them."""

import functools
import math
import random
from dataclasses import dataclass
from itertools import accumulate

from .signals import RATE, filtered, mix_into, samples

_TABLE_SIZE = 4096
_HIGHEST_HARMONIC_HZ = 11000
_RING_OUT = 6  # decay times until a struck note is inaudible
_HARMONICS = {
    "sine": [1],
    "saw": [1 / n for n in range(1, 41)],
    "square": [n % 2 / n for n in range(1, 41)],
}


@dataclass
class Layer:
    wave: object = "sine"  # a name, or the strengths of the harmonics
    level: float = 1
    ratio: float = 1
    delay: float = 0
    attack: float = 0.003
    decay: float = 0.2
    sustain: float = 0
    release: float = 0
    bend: tuple = ()
    vibrato: tuple = ()
    fm: tuple = ()
    filter: tuple = ()
    crackle: float = 0


@functools.cache
def _wave_table(harmonics):
    turn = math.tau / _TABLE_SIZE
    return [
        sum(strength * math.sin(n * i * turn) for n, strength in enumerate(harmonics, 1))
        for i in range(_TABLE_SIZE)
    ]


def _phases(layer, hz, times):
    """The oscillator's position at each sample, in cycles."""
    semitones = [0] * len(times)
    if layer.bend:
        offset, seconds = layer.bend
        semitones = [offset * math.exp(-t / seconds) for t in times]
    if layer.vibrato:
        speed, depth = layer.vibrato
        # A player lets the vibrato grow after the note has started.
        swing = (depth * min(t * 3, 1) * math.sin(math.tau * speed * t) for t in times)
        semitones = [a + b for a, b in zip(semitones, swing)]
    phases = list(accumulate(hz / RATE * 2 ** (offset / 12) for offset in semitones))
    if layer.fm:
        ratio, index, seconds = layer.fm
        phases = [
            phase + index / math.tau * math.exp(-t / seconds) * math.sin(math.tau * ratio * phase)
            for phase, t in zip(phases, times)
        ]
    return phases


def _oscillator(layer, hz, times, dice):
    if layer.wave == "noise":
        return [2 * dice.random() - 1 for _ in times]
    harmonics = _HARMONICS[layer.wave] if isinstance(layer.wave, str) else layer.wave
    table = _wave_table(tuple(harmonics[: max(1, int(_HIGHEST_HARMONIC_HZ / hz))]))
    return [table[int(phase * _TABLE_SIZE) % _TABLE_SIZE] for phase in _phases(layer, hz, times)]


def _crackled(signal, bursts_per_second, dice):
    out, strength, fade = [], 1.0, math.exp(-1.5 * bursts_per_second / RATE)
    for sample in signal:
        if dice.random() < bursts_per_second / RATE:
            strength = 0.4 + dice.random()
        strength *= fade
        out.append(sample * strength)
    return out


def _layer(layer, hz, held, dice):
    # Without a release the layer is struck: it rings out however long the note is.
    end = held + layer.release if layer.release else layer.attack + _RING_OUT * layer.decay
    fade = layer.release or layer.decay
    times = [i / RATE for i in range(samples(end))]
    signal = _oscillator(layer, hz * layer.ratio, times, dice)
    if layer.crackle:
        signal = _crackled(signal, layer.crackle, dice)
    if layer.filter:
        signal = filtered(signal, *layer.filter)
    attack, decay, sustain = layer.attack, layer.decay, layer.sustain
    return [
        sample
        * (t / attack if t < attack else sustain + (1 - sustain) * math.exp((attack - t) / decay))
        * (1 if t < end - fade else ((end - t) / fade) ** 2)
        for sample, t in zip(signal, times)
    ]


def note(layers, pitch, seconds):
    """The instrument playing MIDI note `pitch`, held for `seconds`."""
    hz, dice, signal = 440 * 2 ** ((pitch - 69) / 12), random.Random(pitch), []
    for layer in (Layer(**settings) for settings in layers):
        mix_into(signal, _layer(layer, hz, seconds, dice), samples(layer.delay), layer.level)
    return signal
