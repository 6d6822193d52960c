"""What a side-scrolling level is built of."""

from baker.registry import add_picture, picture
from kit.palette import BARK, BLUE, CREAM, DARK_WOOD, GOLD, GRASS, INK, LEAF, ORANGE, PINK, PURPLE, RED, SKY, SOIL
from kit.palette import STEEL, STONE, WHITE, WOOD, darker, lighter
from kit.sheets import LEVEL
from kit.svg import (
    blob,
    circle,
    clipped,
    curve,
    ellipse,
    horizontal,
    line,
    lit,
    path,
    place,
    polygon,
    radial,
    rect,
    sparkle,
)
from kit.svg import rod, shine, star, vertical
from pictures.currencies import coin
from pictures.interface.materials import AMBER, grain, leaf, stud


def masonry(outline, colour=STONE):
    """Courses of stone within a shape that lies in the first 250 units each way."""
    joints = ""
    for row, y in enumerate(range(0, 250, 14)):
        joints += f"M0 {y} H250" + "".join(f"M{x} {y} v14" for x in range(11 * (row % 2), 250, 22))
    wall = path(outline, horizontal(lighter(colour, 0.4), colour, darker(colour, 0.15)), stroke=None)
    return wall + clipped(curve(joints, darker(colour, 0.4), 1, opacity=0.5), wall) + path(outline)


def crate():
    battens = rod("M10 50 L50 10", lighter(WOOD, 0.15), 7) + rod("M6 6 H54 V54 H6 Z", lighter(WOOD, 0.25), 7)
    nails = "".join(circle(x, y, 1.6, STEEL, stroke_width=0.9) for x in (6.5, 53.5) for y in (6.5, 53.5))
    slats = "".join(rect(3, y, 54, 12, lit(darker(WOOD, 0.1)), stroke_width=1) for y in range(6, 54, 12))
    return slats + battens + nails


def strongbox(colour, trim, emblem):
    corner = path("M1 19 V6 Q1 1 6 1 H19 Q18 18 1 19 Z", lit(trim), stroke_width=1.6) + circle(8, 8, 1.4, INK)
    corners = "".join(place(place(corner, -30, -30), 30, 30, angle=90 * n) for n in range(4))
    box = rect(1, 1, 58, 58, lit(colour), 5) + rect(7, 7, 46, 46, darker(colour), 4, stroke_width=1.2)
    return box + corners + star(30, 31, 15, 7, emblem)


def plank_platform(width):
    studs = "".join(rect(x - 5, 1, 10, 18, lit(STEEL), 2, stroke_width=1.5) + stud(x, 10, 2) for x in (14, width - 14))
    plank = rect(1, 2, width - 2, 16, vertical(lighter(WOOD), WOOD, BARK), 5)
    return plank + clipped(grain(0, 2, width, 16, DARK_WOOD, 0.7), plank) + studs


def turf_platform():
    earth = path("M3 8 H107 Q104 22 88 22 Q72 31 52 26 Q34 30 22 22 Q5 21 3 8 Z", lit(SOIL))
    pebbles = "".join(ellipse(x, y, 3, 1.8, lighter(SOIL), stroke=None) for x, y in ((24, 17), (55, 20), (82, 18)))
    return earth + pebbles + path("M7 1 H103 Q110 1 109 9" + " q-6 7 -12 0" * 9 + " Q0 1 7 1 Z", lit(GRASS))


def spiked_bar(shaft, spikes):
    """It turns about the hub at its foot."""
    barbs = "".join(path(f"M1 {y} l8 -7 l8 7 l-8 7 Z", spikes, stroke_width=1.2) for y in range(22, 110, 14))
    point = polygon([(9, 1), (14, 16), (4, 16)], spikes, stroke_width=1.2)
    return barbs + point + rod("M9 16 V120", shaft, 4.5) + circle(9, 121.5, 7.8, lit(STONE)) + stud(9, 121.5)


@picture("mapflag.png", LEVEL, 44, 300)
def flagpole():
    pole = rect(21, 12, 9, 272, horizontal(WHITE, CREAM, STONE), 2)
    ribbon = curve("".join(f"M19 {y + 9} L32 {y}" for y in range(64, 280, 24)), RED, 7)
    foot = rect(15, 274, 21, 13, lit(STONE), 3) + rect(8, 286, 35, 13, lit(STONE), 3)
    return pole + clipped(ribbon, pole) + rect(21, 12, 9, 272, None, 2) + foot + star(25.5, 11, 10, 5, lit(GOLD))


@picture("mapflag2.png", LEVEL, 72, 48)
def pennant():
    cloth = path("M0 6 Q18 -2 36 6 T70 7 L57 24 L70 42 Q52 49 36 42 T0 42 Z", lit(BLUE))
    return cloth + curve("M4 10 Q18 4 34 11", WHITE, opacity=0.4) + leaf(15, 31, -30, 1.15, GOLD)


def turret(x, top, half, foot):
    roof = path(f"M{x - half - 6} {top} Q{x - 7} {top - 22} {x} {top - 52} Q{x + 7} {top - 22} {x + half + 6} {top}"
                f" Q{x} {top + 8} {x - half - 6} {top} Z", lit(BLUE))
    flag = line([(x, top - 50), (x, top - 68)]) + path(f"M{x} {top - 68} l18 5 l-18 6 Z", RED, stroke_width=1.4)
    window = path(f"M{x - 6} {top + 38} v-14 a6 6 0 0 1 12 0 v14 Z", vertical(GOLD, AMBER))
    return masonry(f"M{x - half} {foot} V{top} h{2 * half} V{foot} Z") + flag + roof + window


@picture("mapcastle.png", LEVEL, 198, 250)
def castle():
    wall = masonry("M36 249 V146" + " h14 v11 h14 v-11" * 4 + " h14 V249 Z", lighter(STONE, 0.2))
    gate = "M74 249 V208 a25 25 0 0 1 50 0 V249 Z"
    doors = path(gate, lit(BARK)) + curve("M86 187 V249 M99 183 V249 M112 187 V249", width=1.2)
    ivy = blob([(12, 239, 9), (25, 236, 11), (38, 241, 7), (172, 240, 8), (185, 238, 10)], LEAF)
    return (
        turret(99, 72, 29, 170)
        + wall
        + turret(28, 128, 20, 249)
        + turret(170, 128, 20, 249)
        + curve(gate[:-2], darker(STONE, 0.3), 9, stroke_linecap="butt")
        + doors
        + stud(93, 222, 2.5)
        + stud(105, 222, 2.5)
        + star(99, 168, 8, 4, GOLD, stroke_width=1.3)
        + ivy
    )


def checkpoint(inside, stone, gem):
    arch = masonry("M4 63 V32 A28 28 0 0 1 60 32 V63 Z", stone)
    opening = path("M15 63 V33 A17 17 0 0 1 49 33 V63 Z", inside)
    return arch + opening + polygon([(32, 1.5), (39, 9), (32, 17), (25, 9)], lit(gem), stroke_width=1.6)


def lit_checkpoint():
    swirl = curve("M32 41 a3 3 0 1 1 4 -4 a7 7 0 0 1 -9 8 a11 11 0 0 1 2 -19", WHITE, 2, opacity=0.85)
    glints = sparkle(42, 52, 5) + sparkle(21, 55, 3.5)
    return checkpoint(radial(WHITE, SKY, BLUE), lighter(STONE), GOLD) + swirl + glints


def giant_apple():
    fruit = path("M0 -14 C16 -26 30 -10 22 9 C16 24 7 24 0 21 C-7 24 -16 24 -22 9 C-30 -10 -16 -26 0 -14 Z", lit(RED))
    arrow = path("M0 -6 L10 5 H4.5 V14 H-4.5 V5 H-10 Z", CREAM, stroke_width=1.4)
    return rod("M0 -14 Q0 -20 -3 -23", BARK, 2.5) + fruit + leaf(0, -17, -20, 0.7) + shine(-14, -8, 5, 2.6, -50) + arrow


def chilli():
    pod = path("M-3 -16 C-10 -4 -1 10 -18 22 C4 27 21 6 14 -14 Z", lit(RED))
    pod += curve("M1 -7 Q1 3 -2 9", WHITE, opacity=0.6)
    return pod + rod("M6 -18 Q6 -24 1 -25", LEAF, 2.4) + path("M-5 -13 Q5 -25 16 -12 L9 -13 L5 -9 L1 -13 Z", lit(LEAF))


def shield():
    outline = "M0 -25 Q10 -18 22 -19 C23 6 15 18 0 25 C-15 18 -23 6 -22 -19 Q-10 -18 0 -25 Z"
    field = place(path(outline, lit(BLUE)), scale=0.76)
    return path(outline, lit(STEEL)) + field + star(0, 0, 10, 4.6, GOLD, stroke_width=1.2)


def add_power_up(kind, width, drawing):
    """Four frames, in which it rocks while a glint runs round it."""
    poses = [(0, (-14, -18)), (6, (14, -14)), (0, (14, 16)), (-6, (-14, 12))]
    for frame, (angle, glint) in enumerate(poses, 1):
        markup = place(place(drawing, angle=angle) + sparkle(*glint, 6.5), width / 2, 30.5)
        add_picture(f"mapitem{kind}_{frame}.png", LEVEL, width, 60, markup)


def fireball(colour, core):
    """Drawn about the origin. It flies any way without turning, so it has no tail."""
    tongue = path("M-7 -6 Q-5 -14 5 -15 Q2 -11 8 -5 Z", colour, stroke=darker(colour, 0.35), stroke_width=1.2)
    tongues = "".join(place(tongue, angle=60 * n) for n in range(6))
    return tongues + circle(0, 0, 10, radial(WHITE, core, colour), stroke=None)


# An object that a level leaves without a kind is of kind 0, and looks like kind 1.
for kind in (0, 1):
    add_picture(f"mapcube1_{kind}.png", LEVEL, 60, 60, crate())
    add_picture(f"mapmove{kind}.png", LEVEL, 140, 20, plank_platform(140))
    add_picture(f"mapxoay{kind}.png", LEVEL, 18, 135, spiked_bar(BARK, STEEL))
add_picture("mapcube1_2.png", LEVEL, 60, 60, strongbox(PURPLE, GOLD, lit(GOLD)))
add_picture("mapcube1_2_dis.png", LEVEL, 60, 60, strongbox(darker(STONE), STONE, darker(STONE, 0.7)))
add_picture("mapmove2.png", LEVEL, 80, 20, plank_platform(80))
add_picture("mapmove3.png", LEVEL, 110, 30, turf_platform())
add_picture("mapxoay2.png", LEVEL, 18, 135, spiked_bar(LEAF, RED))
add_picture("mapxu1_1.png", LEVEL, 33, 33, place(coin(), -1, -1, 35 / 48))
add_picture("mapxuathien.png", LEVEL, 64, 64, lit_checkpoint())
add_picture("mapxuathien_dis.png", LEVEL, 64, 64, checkpoint(vertical("#2d2438", "#4f4660"), darker(STONE), STONE))
add_power_up(1, 60, giant_apple())
add_power_up(2, 46, chilli())
add_power_up(3, 56, shield())
for kind, colours in enumerate([(ORANGE, GOLD), (PURPLE, PINK), (BLUE, SKY)], 1):
    add_picture(f"mapfire{kind}_1.png", LEVEL, 34, 34, place(fireball(*colours), 17, 17))

# These two are clear: they only carry a skeletal figure, which is all that the player sees.
add_picture("mvherostand.png", LEVEL, 50, 70, "")
add_picture("mvmonterstand.png", LEVEL, 50, 50, "")
