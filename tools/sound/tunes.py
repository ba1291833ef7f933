"""Mixes a tune from its score. Every score has the same five tracks and sections of eight bars."""

import re

import numpy as np

from score import Score
from synth import RATE, decibels, fold, loudness, reverb, samples

LEVEL = -24
SECTION_BARS = 8
# For each track: its level under the melody, where it stands from left (-1) to right, its reverb.
TRACKS = {
    "melody": (0, 0.05, 0.45),
    "chords": (-7, -0.45, 0.5),
    "counter": (-7, 0.45, 0.65),
    "bass": (-4.5, 0, 0.05),
    "drums": (-6, 0, 0.15),
}


def levelled(sound, sections):
    """Brings every section to 0 dB while it sounds, as instruments differ widely in strength."""
    gains = []
    for section in np.array_split(sound, sections):
        levels = loudness(section, 0.4)
        sounding = levels[levels > levels.max() - 15]
        level = 10 * np.log10(np.mean(10 ** (sounding / 10)))
        # A section in which the track rests holds only the tail of the one before.
        gains.append(decibels(-level) if len(sounding) > len(levels) / 4 and level > -80 else None)
    starts = [i for i, gain in enumerate(gains) if gain]
    size = len(sound) / sections
    points = [(i * size + offset, gains[j]) for before, i in zip(np.roll(starts, 1), starts)
              for offset, j in ((-0.1 * RATE, before), (0, i))]
    return sound * np.interp(np.arange(len(sound)), *zip(*points), period=len(sound))[:, None]


def mix_tune(abc):
    score = Score(abc)
    lengths = [score.quarters(track) for track in score.tracks]
    if len(lengths) != len(TRACKS) or len({lengths[0], *lengths[2:]}) != 1:
        raise ValueError(f"The voices differ in length: {lengths}")
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", abc, re.M).groups())
    sections = round(lengths[0] / (4 * beats / unit) / SECTION_BARS)
    count = samples(lengths[0] * score.quarter)
    total = np.zeros((count, 2))
    for track, (level, pan, wet) in zip(score.tracks, TRACKS.values()):
        dry = levelled(fold(score.play(track), count), sections) * decibels(level)
        dry *= np.sqrt([1 - pan, 1 + pan])
        total += fold(np.stack([reverb(side, 1.6, wet) for side in dry.T], axis=1), count)
    return total * decibels(LEVEL - loudness(total, count / RATE)[0])
