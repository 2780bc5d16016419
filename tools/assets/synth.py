"""A small synthesiser. A pitch is a frequency or a note such as "A4" or "F#5"; times are in seconds."""

import subprocess

import numpy

__all__ = ["Sound", "tone", "bell", "pluck", "flute", "noise", "drum", "melody"]

RATE = 22050


class Sound:
    """Mono samples. `a + b` plays both together and `a * 0.5` is quieter."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        longer, shorter = sorted((self.samples, other.samples), key=len, reverse=True)
        samples = longer.copy()
        samples[:len(shorter)] += shorter
        return Sound(samples)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def after(self, seconds):
        return Sound(numpy.pad(self.samples, (int(seconds * RATE), 0)))

    def echoing(self, delay=0.11, gain=0.3, repeats=3):
        return sum((self.after(delay * n) * gain**n for n in range(1, repeats + 1)), self)

    def looped(self, seconds):
        """Exactly that long, with what rings on past the end mixed into the start."""
        length = int(seconds * RATE)
        return Sound(numpy.pad(self.samples, (0, -len(self.samples) % length)).reshape(-1, length).sum(axis=0))

    def ogg(self, volume):
        samples = (self.samples * (volume / numpy.abs(self.samples).max())).astype("<f4")
        command = ["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-t", "ogg", "-C", "2", "-"]
        return subprocess.run(command, input=samples.tobytes(), stdout=subprocess.PIPE, check=True).stdout


def _frequency(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = "C C#D D#E F F#G G#A A#B ".index(pitch[:-1].ljust(2)) // 2
    return 440 * 2 ** (int(pitch[-1]) - 4 + (semitone - 9) / 12)


def _envelope(seconds, attack, decay):
    time = numpy.arange(int(seconds * RATE)) / RATE
    rise, release = numpy.minimum(time / attack, 1), numpy.minimum((seconds - time) * 50, 1)
    return rise * numpy.exp(-decay * time / seconds) * release


def tone(pitch, seconds=0.15, to=None, partials=((1, 1),), attack=0.004, decay=4, vibrato=0):
    """A note that dies away, gliding to a second pitch if given. A partial is (frequency ratio, strength)."""
    count = int(seconds * RATE)
    frequency = numpy.geomspace(_frequency(pitch), _frequency(to or pitch), count)
    frequency *= 1 + vibrato * numpy.sin(numpy.arange(count) * (2 * numpy.pi * 5 / RATE))
    phase = numpy.cumsum(frequency) * (2 * numpy.pi / RATE)
    return Sound(sum(strength * numpy.sin(phase * ratio) * _envelope(seconds, attack, decay * ratio**0.6)
                     for ratio, strength in partials if ratio * frequency.max() < RATE / 2))


def bell(pitch, seconds=0.6):
    return tone(pitch, seconds, partials=((1, 1), (2.01, 0.4), (2.76, 0.3), (5.4, 0.12)), decay=5)


def pluck(pitch, seconds=0.9):
    return tone(pitch, seconds, partials=[(n, 1 / n**1.4) for n in range(1, 8)], attack=0.002)


def flute(pitch, seconds=0.8):
    return tone(pitch, seconds, partials=((1, 1), (2, 0.25), (3, 0.1)), attack=0.12, decay=1.4, vibrato=0.005)


def noise(seconds=0.2, pitch=2000, attack=0.004, decay=4):
    """Hiss around a pitch: a rustle, or with a long attack a swish."""
    count = int(seconds * RATE)
    spectrum = numpy.fft.rfft(numpy.random.default_rng(0).normal(size=count))
    octaves = numpy.log2((numpy.fft.rfftfreq(count, 1 / RATE) + 1) / _frequency(pitch))
    samples = numpy.fft.irfft(spectrum * numpy.exp(-octaves**2), count)
    return Sound(samples / numpy.abs(samples).max() * _envelope(seconds, attack, decay))


def drum(pitch=120, seconds=0.25):
    return tone(pitch, seconds, to=_frequency(pitch) / 2, decay=5) + noise(0.05, _frequency(pitch) * 6) * 0.4


def melody(notes, beat=0.09, voice=bell, ring=0.5):
    """Notes a beat apart, as in "C5 E5 - G5 . C6": "-" holds a note and "." is a rest."""
    words = notes.split()
    played = []
    for index, word in enumerate(words):
        if word not in "-.":
            beats = next((n for n, later in enumerate(words[index + 1:], 1) if later != "-"), len(words) - index)
            played.append(voice(word, beats * beat + ring).after(index * beat))
    return sum(played[1:], played[0])
