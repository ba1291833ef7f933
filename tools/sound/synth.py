"""Oscillators, filters and meters. A sound is an array of samples; a curve is a number, or a list
of values that it glides through."""

import numpy as np

RATE = 44100
FILTER_MEMORY = 8192
random = np.random.default_rng()


def seed(name):
    random.bit_generator.state = np.random.PCG64(list(name.encode())).state


def samples(seconds):
    return round(seconds * RATE)


def clock(count):
    return np.arange(count) / RATE


def curve(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), range(len(values)), values)


def glide(hertz, count):
    return np.exp(curve(np.log(hertz), count))


def decibels(level):
    return 10 ** (level / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def tone(seconds, pitch, partials=(1,), vibrato=(0, 0)):
    count = samples(seconds)
    hertz = glide(pitch, count) * (1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * clock(count)))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return unit(sum(gain * np.sin(n * phase) * (n * hertz < 16000)
                    for n, gain in enumerate(partials, 1)))


def band(sound, centre, octaves):
    """Keeps what lies round a gliding centre frequency."""
    size, hop = 512, 128
    window = np.hanning(size)
    padded = np.pad(sound, size)
    result = np.zeros_like(padded)
    starts = range(0, len(padded) - size, hop)
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 20)
    for start, middle in zip(starts, glide(centre, len(starts))):
        gains = np.exp(-0.5 * (np.log2(hertz / middle) / octaves) ** 2) / np.sqrt(hertz)
        spectrum = np.fft.rfft(padded[start:start + size] * window)
        result[start:start + size] += np.fft.irfft(spectrum * gains) * window
    return unit(result[size:-size])


def noise(seconds, centre, octaves=1.0):
    return band(random.normal(size=samples(seconds)), centre, octaves)


def struck(sound, ring=5):
    """A quick attack, and a decay that is the steeper for a larger `ring`."""
    along = np.linspace(0, 1, len(sound))
    return sound * np.minimum(clock(len(sound)) / 0.0015, 1) * np.exp(-ring * along) * (1 - along**6)


def shaped(sound, *levels):
    return sound * curve([0, *levels, 0], len(sound))


def flutter(sound, hertz, depth=0.6):
    phase = 2 * np.pi * np.cumsum(glide(hertz, len(sound))) / RATE
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase)))


def driven(sound, amount):
    return unit(np.tanh(unit(sound) * amount))


def mix(*layers):
    """A layer is (sound, gain) or (sound, gain, seconds of delay)."""
    placed = [np.pad(sound * gain, (samples(sum(delay)), 0)) for sound, gain, *delay in layers]
    length = max(map(len, placed))
    return sum(np.pad(layer, (0, length - len(layer))) for layer in placed)


def run(sounds, gap):
    return mix(*[(sound, 1, i * gap) for i, sound in enumerate(sounds)])


def scatter(seconds, count, make):
    """Grains at random times, thinning out and fading."""
    places = random.random(count) ** 1.6
    return unit(mix(*[(make(), random.uniform(0.4, 1) * (1 - 0.85 * place), place * seconds)
                      for place in places]))


def fold(sound, count):
    """Makes a loop by laying whatever rings on past its end over its beginning."""
    padding = [(0, -len(sound) % count)] + [(0, 0)] * (sound.ndim - 1)
    return np.pad(sound, padding).reshape(-1, count, *sound.shape[1:]).sum(axis=0)


def reverb(sound, seconds, wet):
    tail = np.pad(struck(noise(seconds, [2500, 900], 1.8), 6), (samples(0.015), 0))
    count = len(sound) + len(tail)
    size = 1 << count.bit_length()
    spectrum = np.fft.rfft(sound, size) * np.fft.rfft(tail / np.linalg.norm(tail), size)
    return mix((sound, 1), (np.fft.irfft(spectrum)[:count], wet * 0.5))


def filtered(sound, gains_at):
    """Filters round the loop, so that a seam stays seamless."""
    size = 1 << (len(sound) + 2 * FILTER_MEMORY).bit_length()
    wrapped = sound[np.arange(-FILTER_MEMORY, size - FILTER_MEMORY) % len(sound)]
    result = np.fft.irfft(np.fft.rfft(wrapped.T) * gains_at(np.fft.rfftfreq(size, 1 / RATE))).T
    return result[FILTER_MEMORY:FILTER_MEMORY + len(sound)]


def without_rumble(sound):
    def high_pass(hertz):
        s = 1j * hertz / 35
        return s**2 / (s**2 + np.sqrt(2) * s + 1)

    return filtered(sound, high_pass)


def loudness(sound, seconds):
    """The level in dB of each stretch of that length, weighted roughly as the ear does."""
    weighted = filtered(sound, lambda f: f / np.hypot(f, 90) * (1 + 0.6 * f**2 / (f**2 + 1700**2)))
    power = (weighted**2).reshape(len(sound), -1).mean(axis=1)
    size = samples(seconds)
    power = np.pad(power, (0, -len(power) % size))
    return 10 * np.log10(power.reshape(-1, size).mean(axis=1) + 1e-12)


def softened(sound, knee=0.55, ceiling=0.85):
    """Rounds off the peaks, leaving the encoder room to overshoot."""
    over = np.maximum(np.abs(sound) - knee, 0)
    return sound - np.sign(sound) * (over - (ceiling - knee) * np.tanh(over / (ceiling - knee)))


def trimmed(sound):
    end = np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())[-1]
    return sound[:end] * np.minimum(clock(end)[::-1] / 0.01, 1)
