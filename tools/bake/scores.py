"""Reads the score files under assets/sound/ (docs/assets.md gives their form) and plays them into Ogg files."""

import functools
import operator
import re
from array import array
from dataclasses import dataclass, field
from pathlib import Path

import instruments
from instruments import INSTRUMENTS, RATE
from jobs import BakeError, Job

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
TREMOLO_SECONDS = 0.075
STRUM_SECONDS = 0.018
REVERB_TAIL_SECONDS = 0.4
MONO_ROOM = (50, 100, 0)  # The damping, scale and stereo depth of sox's reverb.


@dataclass
class Score:
    name: str
    tempo: float = 60
    loop: float = 0  # In beats; 0 for a sound that plays once.
    reverb: float = 15
    peak: float = -7  # In decibels below full scale.
    tracks: list = field(default_factory=list)


@dataclass
class Track:
    instrument: str
    gain: float
    step: float
    beats: float = 0
    notes: list = field(default_factory=list)  # Of (beat, length, [(from, to) pitches], tremolo).

    def extend(self, words):
        for word in words:
            if word == "|":
                continue
            sound, _, steps = word.partition(":")
            length = self.step * float(steps or 1)
            if sound != "-":
                glides = [voice.split(">") for voice in sound.rstrip("~").split("+")]
                chord = [(hertz(glide[0]), hertz(glide[-1])) for glide in glides]
                self.notes.append((self.beats, length, chord, sound.endswith("~")))
            self.beats += length


def hertz(word):
    note = PITCH.fullmatch(word)
    if not note:
        return float(word)
    semitone = SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def parse(path):
    scores = []
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        head, *words = line.split()
        try:
            if head == "sound":
                settings = {key: float(value) for key, value in (word.split("=") for word in words[1:])}
                scores.append(Score(words[0], **settings))
            elif head == "|":
                scores[-1].tracks[-1].extend(words)
            elif head in INSTRUMENTS:
                scores[-1].tracks.append(Track(head, float(words[0]), float(words[1])))
                scores[-1].tracks[-1].extend(words[2:])
            else:
                raise ValueError(f"there is no instrument {head}")
        except (IndexError, TypeError, ValueError) as error:
            raise BakeError(f"{path.name}:{number}: {error}") from None
    for score in scores:
        for track in score.tracks:
            if score.loop and score.loop % track.beats:
                raise BakeError(
                    f"{score.name}: a {track.instrument} track of {track.beats:g} beats does not fit the loop"
                )
    return scores


def strikes(score, track):
    """Each sounding of a track as (second, gain, from, to, seconds long). In a loop, a short track repeats."""
    beat_seconds = 60 / score.tempo
    for repeat in range(int(score.loop // track.beats) or 1):
        for beat, length, chord, tremolo in track.notes:
            start, seconds = (repeat * track.beats + beat) * beat_seconds, length * beat_seconds
            gain = track.gain * (0.82 if score.loop and beat % 1 else 1)
            for again in range(max(1, int(seconds / TREMOLO_SECONDS)) if tremolo else 1):
                for rank, pitches in enumerate(chord):
                    at = start + again * TREMOLO_SECONDS + rank * STRUM_SECONDS
                    yield at, gain * (0.42 if again else 1), *pitches, seconds


def perform(score):
    """The dry samples. What rings past the end of a loop is folded onto its start, so the join cannot be heard."""

    @functools.cache
    def note(instrument, gain, *shape):
        return [gain * value for value in INSTRUMENTS[instrument](*shape)]

    size = round(score.loop * 60 / score.tempo * RATE)
    out = [0.0] * size
    for track in score.tracks:
        for second, *sounding in strikes(score, track):
            samples, at = note(track.instrument, *sounding), round(second * RATE)
            out += [0.0] * (at + len(samples) - len(out))
            out[at : at + len(samples)] = map(operator.add, out[at : at + len(samples)], samples)
    if size:
        out[: len(out) - size] = map(operator.add, out, out[size:])
        del out[size:]
    return out


class SoundJob(Job):
    def __init__(self, score, player_source):
        super().__init__(score.name, ".ogg", repr(score) + player_source)
        self.score = score

    def render(self, folder):
        score, samples = self.score, perform(self.score)
        headroom = 0.25 / max(map(abs, samples))
        (folder / "dry.f32").write_bytes(array("f", (value * headroom for value in samples)).tobytes())
        room = ["highpass", 35, "reverb", score.reverb]
        if score.loop:
            # Keeping the second of two rounds lets the room's echo run over the join as well.
            effects = ["repeat", 1, "channels", 2, *room, "trim", f"{len(samples)}s"]
        else:
            effects = ["pad", 0, REVERB_TAIL_SECONDS, *room, *MONO_ROOM, "fade", 0, "-0", REVERB_TAIL_SECONDS]
        self.run_tool(
            "sox",
            "-R",
            "-r",
            RATE,
            "-c",
            1,
            folder / "dry.f32",
            "-c",
            2 if score.loop else 1,
            folder / self.key,
            *effects,
            "gain",
            "-n",
            score.peak,
        )


def jobs(folder):
    """The job of each sound, by its path in the output folder."""
    player_source = Path(__file__).read_text("utf-8") + Path(instruments.__file__).read_text("utf-8")
    found = {}
    for score in (score for path in sorted(folder.glob("*.score")) for score in parse(path)):
        job = SoundJob(score, player_source)
        if found.setdefault(f"sound/{score.name}.ogg", job) is not job:
            raise BakeError(f"{score.name}: two scores give this name")
    return found
