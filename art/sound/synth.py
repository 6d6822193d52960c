"""Instruments, a small room and the encoders. A sound is an array of samples; an instrument takes hertz and seconds."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note written like "A4" or "F#5"."""
    semitone = SEMITONES[note[0]] + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def clock(seconds):
    return numpy.arange(round(seconds * RATE)) / RATE


def sine(cycles):
    return numpy.sin(2 * numpy.pi * cycles)


def faded(sound, attack, release):
    time = numpy.arange(len(sound)) / RATE
    return sound * numpy.minimum(time / attack, 1) * numpy.minimum(time[::-1] / release, 1)


def noise(seconds, low, high, seed=1):
    """Noise between two frequencies, with a peak of 1."""
    count = len(clock(seconds))
    frequencies = numpy.fft.rfftfreq(count, 1 / RATE) + 1
    band = 1 / (1 + (low / frequencies) ** 4) / (1 + (frequencies / high) ** 4)
    sound = numpy.fft.irfft(numpy.fft.rfft(numpy.random.RandomState(seed).normal(size=count)) * band, count)
    return sound / abs(sound).max()


def struck(pitch, seconds, partials, attack=0.003):
    """Partials that die away, each given as (multiple of the pitch, level, seconds to fall to a third)."""
    time = clock(seconds)
    audible = [partial for partial in partials if partial[0] * pitch < RATE / 2]
    sound = sum(level * sine(pitch * ratio * time) * numpy.exp(-time / life) for ratio, level, life in audible)
    return faded(sound, attack, seconds / 4)


def marimba(pitch, seconds):
    return struck(pitch, seconds + 0.4, [(1, 1, 0.24), (4, 0.25, 0.05), (9.9, 0.06, 0.015)])


def chime(pitch, seconds):
    return struck(pitch, seconds + 0.7, [(1, 1, 0.35), (2, 0.2, 0.2), (2.76, 0.1, 0.1), (5.4, 0.05, 0.05)])


def guitar(pitch, seconds):
    return struck(pitch, seconds + 0.6, [(n, abs(sine(0.11 * n)) / n**1.3, 0.6 / n**0.8) for n in range(1, 11)])


def bass(pitch, seconds):
    return struck(pitch, seconds + 0.1, [(1, 1, 0.6), (2, 0.55, 0.35), (3, 0.25, 0.2), (4, 0.1, 0.12)], attack=0.008)


def flute(pitch, seconds):
    time = clock(seconds + 0.04)
    vibrato = 0.005 * sine(5.2 * time) * numpy.clip((time - 0.15) / 0.3, 0, 1)
    cycles = numpy.cumsum(pitch * (1 + vibrato)) / RATE
    tone = sine(cycles) + 0.22 * sine(2 * cycles) + 0.09 * sine(3 * cycles) + 0.02 * sine(4 * cycles)
    breath = noise(seconds + 0.04, pitch, 4 * pitch) * (0.025 + 0.12 * numpy.exp(-time / 0.04))
    return faded((tone + breath) * (0.75 + 0.25 * numpy.exp(-time / 0.3)), 0.035, 0.09)


def glide(start, end, seconds):
    """A bubble: a tone that slides from one pitch to another as it dies."""
    time = clock(seconds)
    cycles = numpy.cumsum(start * (end / start) ** (time / seconds)) / RATE
    return faded(sine(cycles) * numpy.exp(-3 * time / seconds), 0.003, seconds / 4)


def rustle(seconds, low, high, seed=1):
    return faded(noise(seconds, low, high, seed) * numpy.exp(-4 * clock(seconds) / seconds), 0.004, seconds / 4)


class Tape:
    """A stereo loop: whatever rings on past its end is heard at its start."""

    def __init__(self, seconds):
        self.samples = numpy.zeros((len(clock(seconds)), 2))

    def add(self, start, sound, level=1, pan=0):
        """`pan` runs from -1, left, to 1, right."""
        places = (round(start * RATE) + numpy.arange(len(sound))) % len(self.samples)
        self.samples[places] += numpy.outer(sound * level, numpy.sqrt([(1 - pan) / 2, (1 + pan) / 2]))

    def play(self, instrument, phrase, start, beat, level=1, pan=0):
        """Plays notes like "G4 B4:2 -": a colon gives a length in beats, and a dash is a rest."""
        for word in phrase.split():
            note, _, beats = word.partition(":")
            seconds = beat * float(beats or 1)
            if note != "-":
                self.add(start, instrument(hertz(note), seconds), level, pan)
            start += seconds

    def add_room(self, seconds, level):
        count = len(self.samples)
        for side, channel in enumerate(self.samples.T):
            echoes = faded(rustle(seconds, 200, 4000, seed=side), 0.03, seconds / 2)
            response = numpy.fft.rfft(echoes / numpy.linalg.norm(echoes), count)
            channel += level * numpy.fft.irfft(numpy.fft.rfft(channel) * response, count)

    def mastered(self, peak):
        return self.samples * peak / abs(self.samples).max()


def _encoded(samples, command):
    """`command` makes an encoder's arguments from its two files.

    A pipe will not do: an MP3's header is finished last, and tells the player what padding to skip for a loop to close.
    """
    with tempfile.TemporaryDirectory() as folder:
        source, output = f"{folder}/source.wav", f"{folder}/output"
        with wave.open(source, "wb") as recording:
            recording.setparams((samples.ndim, 2, RATE, 0, "NONE", ""))
            recording.writeframes((samples * 32767).round().astype("<i2").tobytes())
        subprocess.run(command(source, output), check=True)
        return Path(output).read_bytes()


def as_ogg(samples):
    return _encoded(samples, lambda source, output: ["oggenc", "--quiet", "--serial=1", "-o", output, source])


def as_mp3(samples):
    return _encoded(samples, lambda source, output: ["lame", "--quiet", "-b", "128", source, output])
