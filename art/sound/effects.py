"""The sound effects. Those with a pitch keep to the tune's key."""

from baker.registry import add_file
from sound.synth import Tape, as_ogg, bass, chime, faded, flute, glide, guitar, marimba, rustle, struck


def effect(name, seconds, peak):
    """Decorates a function that records an effect on a tape, which must be long enough for all of it."""

    def register(record):
        def make():
            tape = Tape(seconds)
            record(tape)
            return as_ogg(faded(tape.mastered(peak).T[0], 0.001, seconds / 8))

        add_file(f"sound/{name}.ogg", make)
        return record

    return register


def knock(pitch):
    return struck(pitch, 0.11, [(1, 1, 0.025), (2.3, 0.5, 0.012), (4.1, 0.25, 0.006)], attack=0.001)


@effect("click", 0.13, peak=0.45)
def button(tape):
    tape.add(0, knock(784))
    tape.add(0, glide(420, 880, 0.06), 0.6)


@effect("visible", 0.65, peak=0.6)
def building_set_down(tape):
    tape.add(0, glide(240, 90, 0.14))
    tape.add(0, knock(330), 0.7)
    tape.play(marimba, "D5 G5", 0.06, 0.08, 0.5)


@effect("attack", 0.7, peak=0.7)
def demolition(tape):
    tape.add(0, glide(190, 50, 0.3))
    tape.add(0, rustle(0.6, 150, 2200), 0.9)
    for start, pitch in ((0, 260), (0.09, 410), (0.17, 310), (0.27, 520), (0.35, 370), (0.46, 600)):
        tape.add(start, knock(pitch), 0.6 - start)


@effect("powerup", 1.0, peak=0.6)
def harvest(tape):
    tape.add(0, rustle(0.14, 1800, 6500), 0.4)
    tape.add(0.01, glide(300, 900, 0.09))
    tape.play(marimba, "G5 B5 D6", 0.06, 0.055, 0.6)
    tape.play(chime, "G6", 0.225, 0.05, 0.35)


@effect("time_em", 0.6, peak=0.35)
def crop_grows(tape):
    tape.add(0, glide(330, 660, 0.11))
    tape.add(0.09, glide(490, 990, 0.13), 0.8)
    tape.play(marimba, "B5", 0.14, 0.04, 0.25)


@effect("success", 1.2, peak=0.45)
def crop_ripens(tape):
    tape.play(chime, "B5 D6 G6:3", 0, 0.09)
    tape.play(marimba, "G5:2 B5", 0, 0.09, 0.5)


@effect("end", 2.4, peak=0.75)
def level_up(tape):
    beat = 0.115
    tape.play(flute, "D5 G5 B5 D6:2 B5 D6:2 G6:7", 0, beat, 0.45)
    tape.play(marimba, "B4 D5 G5 B5:2 G5 A5:2 B5:7", 0, beat, 0.6)
    tape.play(bass, "G2:3 B2:3 D3:2 G2:8", 0, beat, 0.5)
    tape.play(guitar, "G3 D4 G4 B4 D5:20", 8 * beat, 0.025, 0.4)
    tape.play(chime, "G6 B6 D7 B6 G7", 10 * beat, 0.08, 0.16)
