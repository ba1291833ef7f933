"""Plays ABC notation on General MIDI instruments, one track at a time."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, trimmed, unit

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_A_QUARTER = 480
END_OF_TRACK = b"\xff\x2f\x00"
# Eight quarters between two events on a spare channel, in which the last notes ring out.
RING_OUT = b"\xbf\x07\x00\x9e\x00\xbf\x07\x00\x00"


def split_number(data, at):
    number = 0
    while True:
        number = number << 7 | data[at] & 0x7F
        at += 1
        if data[at - 1] < 0x80:
            return number, at


def ticks(track):
    total = at = 0
    while at < len(track):
        delta, at = split_number(track, at)
        total += delta
        if track[at] == 0xFF:
            size, at = split_number(track, at + 2)
            at += size
        else:
            at += 2 if track[at] >> 4 in (0xC, 0xD) else 3
    return total


class Score:
    """`tracks` holds the MIDI data of each voice, followed by that of its chords and drums."""

    def __init__(self, abc):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "in.abc").write_text(abc)
            said = subprocess.run(["abc2midi", "in.abc", "-o", "out.mid"], cwd=folder, check=True,
                                  capture_output=True, text=True).stdout
            if "Warning" in said or "Error" in said:
                raise ValueError(said)
            data = Path(folder, "out.mid").read_bytes()[14:]
        self.tracks = []
        while data:
            end = 8 + int.from_bytes(data[4:8], "big")
            self.tracks.append(data[8:end])
            data = data[end:]
        # A score of one voice has its tempo in its only track.
        self.tempo = self.tracks.pop(0) if len(self.tracks) > 1 else self.tracks[0]
        at = self.tempo.index(b"\xff\x51\x03") + 3
        self.quarter = int.from_bytes(self.tempo[at:at + 3], "big") / 1e6

    def quarters(self, track):
        return round(ticks(track) / TICKS_A_QUARTER)

    def play(self, track):
        """Left and right, without reverb."""
        tracks = [] if track is self.tempo else [self.tempo]
        tracks.append(track.removesuffix(END_OF_TRACK) + RING_OUT + END_OF_TRACK)
        midi = struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), TICKS_A_QUARTER)
        midi += b"".join(struct.pack(">4sI", b"MTrk", len(data)) + data for data in tracks)
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "in.mid").write_bytes(midi)
            subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat",
                            "-Fout.raw", SOUND_FONT, "in.mid"], cwd=folder, check=True)
            return np.fromfile(Path(folder, "out.raw"), np.float32).reshape(-1, 2).astype(float)


def phrase(program, notes, pace=150):
    """A few notes in C, counted in sixteenths, on one instrument."""
    score = Score(f"X:1\nM:none\nL:1/16\nQ:1/4={pace}\nK:C\n%%MIDI program {program}\n"
                  f"%%MIDI chordattack 0\n{notes}\n")
    return unit(trimmed(score.play(score.tracks[0]).mean(axis=1)))
