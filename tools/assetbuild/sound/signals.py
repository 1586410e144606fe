"""Operations on signals, which are lists of samples between -1 and 1."""

import math

RATE = 32000

_ECHO_SECONDS = (0.0313, 0.0389, 0.0467, 0.0571)
_DIFFUSION_SECONDS = (0.0127, 0.0051, 0.0017)
_REVERB_SECONDS = 1.5


def samples(seconds):
    return round(seconds * RATE)


def mix_into(target, signal, start, gain=1):
    """Adds `signal` to `target`, which grows as needed."""
    end = start + len(signal)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = [a + b * gain for a, b in zip(target[start:end], signal)]


def filtered(signal, kind, start_hz, end_hz=None, seconds=1, q=0.7):
    """A state-variable filter whose cutoff sweeps from `start_hz` to `end_hz` over `seconds`."""
    damping, block = 1 / q, 32
    of_input, of_band, of_low = {
        "lowpass": (0, 0, 1),
        "bandpass": (0, damping, 0),
        "highpass": (1, -damping, -1),
    }[kind]
    ratio = (end_hz or start_hz) / start_hz
    out, first, second = [], 0.0, 0.0
    for start in range(0, len(signal), block):
        g = math.tan(math.pi * start_hz * ratio ** min(start / RATE / seconds, 1) / RATE)
        scale = 1 / (1 + g * (g + damping))
        for sample in signal[start : start + block]:
            band = scale * (first + g * (sample - second))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            out.append(of_input * sample + of_band * band + of_low * low)
    return out


def without_bass(signal):
    """A gentle cut below 150 Hz, much quicker than `filtered`."""
    low, share = 0.0, math.tau * 150 / RATE
    return [sample - (low := low + share * (sample - low)) for sample in signal]


def _echoing(signal, delay, feedback):
    """Each repeat is a little duller than the last, as in a real room."""
    out = [0.0] * (delay + 1)
    half = feedback / 2
    for start in range(0, len(signal), delay):
        earlier = zip(signal[start : start + delay], out[start : start + delay], out[start + 1 :])
        out += [sample + half * (a + b) for sample, a, b in earlier]
    return out[: len(signal)]


def _diffused(signal, delay, gain=0.6):
    out, held = [], [0.0] * delay
    for start in range(0, len(signal), delay):
        fed = [sample + gain * old for sample, old in zip(signal[start : start + delay], held)]
        out += [old - gain * new for new, old in zip(fed, held)]
        held = fed
    return out


def reverberation(signal):
    """The room's answer alone, without the direct sound."""
    signal = without_bass(signal) + [0.0] * samples(_REVERB_SECONDS)
    echoes = [
        _echoing(signal, samples(seconds), 0.001 ** (seconds / _REVERB_SECONDS))
        for seconds in _ECHO_SECONDS
    ]
    wet = [sum(repeats) / len(repeats) for repeats in zip(*echoes)]
    for seconds in _DIFFUSION_SECONDS:
        wet = _diffused(wet, samples(seconds))
    return wet


def loudness(signal, seconds):
    """Decibels of the loudest stretch, discounting the bass that small speakers lose."""
    power = [sample * sample for sample in without_bass(signal)]
    window = samples(seconds)
    loudest = max(sum(power[at : at + window]) for at in range(0, len(power), window // 4))
    return 10 * math.log10(loudest / window)
