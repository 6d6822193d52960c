"""The farm's tune: a lilting air in G major, six quavers to the bar."""

from baker.registry import add_file
from sound.synth import Tape, as_mp3, bass, chime, flute, guitar, marimba, rustle

QUAVER = 0.29
BAR = 6 * QUAVER
# The loop closes in the hush just before a downbeat, where a player that stumbles over the join is least heard.
LEAD_IN = 0.03

# Each chord's two bass notes and the four strings that the guitar picks.
CHORDS = {
    "G": ("G2 D3", "G3 B3 D4 G4"),
    "G/B": ("B2 D3", "G3 B3 D4 G4"),
    "Am": ("A2 E3", "A3 C4 E4 A4"),
    "Bm": ("B2 F#2", "F#3 B3 D4 F#4"),
    "C": ("C3 G2", "G3 C4 E4 G4"),
    "D": ("D3 A2", "F#3 A3 D4 F#4"),
    "D7": ("D3 F#2", "F#3 A3 C4 D4"),
    "Em": ("E2 B2", "G3 B3 E4 G4"),
}
# The string picked on each quaver, and how hard.
PICKING = ((0, 1), (2, 0.6), (3, 0.7), (1, 0.85), (2, 0.6), (3, 0.65))

# A bar is its chord, its melody and a second voice.
OPENING = [
    ("G", "B4:2 D5 G5:2 D5", "G4:3 B4:3"),
    ("C", "E5:2 G5 E5 D5 C5", "C5:3 G4:3"),
    ("G/B", "D5:2 B4 G4 A4 B4", "B4:3 D4:3"),
    ("D", "A4:5 -", "F#4:3 D4 E4 F#4"),
]
VERSE = [
    *OPENING,
    ("Em", "B4:2 E5 G5:2 F#5", "G4:3 B4:3"),
    ("C", "E5:2 D5 C5 D5 E5", "C5:3 G4:3"),
    ("Am", "C5:2 B4 A4 B4 C5", "A4:3 E4:3"),
    ("D7", "D5:4 - A4", "F#4:3 A4 G4 F#4"),
]
ANSWER = [
    *OPENING,
    ("Em", "B4:2 E5 G5:2 B5", "G4:3 E5:3"),
    ("C", "A5:2 G5 E5:2 C5", "E5:3 G4:3"),
    ("D7", "D5:2 C5 A4:2 F#4", "F#4:3 D4:3"),
    ("G", "G4:5 -", "B3:3 D4 G4 B4"),
]
BRIDGE = [
    ("C", "G5:3 E5 F#5 G5", "E5:3 C5:3"),
    ("D", "A5:3 F#5:2 D5", "F#5:3 A4:3"),
    ("Bm", "F#5:3 D5 E5 F#5", "D5:3 B4:3"),
    ("Em", "G5:3 E5:2 B4", "B4:3 G4:3"),
    ("Am", "C5:2 E5 A5:2 G5", "A4:3 C5:3"),
    ("G/B", "G5:2 D5 B4:2 D5", "B4:3 G4:3"),
    ("C", "E5:2 D5 C5:2 B4", "G4:3 E4:3"),
    ("D7", "A4:5 -", "F#4:3 A4 C5 D5"),
]

# Each section with the instrument and level of its melody and of its second voice.
ARRANGEMENT = [
    (VERSE, (marimba, 0.6), None),
    (ANSWER, (flute, 0.3), (marimba, 0.22)),
    (BRIDGE, (flute, 0.3), (chime, 0.15)),
    (ANSWER, (marimba, 0.6), (flute, 0.13)),
]


def accompany(tape, chord, start):
    roots, strings = CHORDS[chord]
    tape.play(bass, roots, start, BAR / 2, 0.3)
    for quaver, (string, stress) in enumerate(PICKING):
        moment = start + quaver * QUAVER
        tape.play(guitar, strings.split()[string], moment, QUAVER, 0.25 * stress, pan=-0.4)
        if quaver % 3 != 1:
            tape.add(moment, rustle(0.08, 4500, 9000, seed=quaver), 0.05 * stress, pan=0.5)


def tune():
    bars = [(bar, lead, second) for section, lead, second in ARRANGEMENT for bar in section]
    tape = Tape(len(bars) * BAR)
    for number, ((chord, melody, descant), (instrument, level), second) in enumerate(bars):
        start = LEAD_IN + number * BAR
        accompany(tape, chord, start)
        tape.play(instrument, melody, start, QUAVER, level, pan=0.1)
        if second:
            tape.play(second[0], descant, start, QUAVER, second[1], pan=0.45)
    tape.add_room(1.6, 0.3)
    return as_mp3(tape.mastered(0.6))


add_file("sound/bg.mp3", tune)
