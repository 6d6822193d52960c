"""The decorations of the tab "Landmarks"."""

from kit.iso import Box, at, beam, drum, ring
from kit.palette import (
    BARK, BLUE, CREAM, GOLD, INK, ORANGE, PINK, PURPLE, RED, SAND, STONE, STRAW, WHITE, WOOD, darker, lighter,
)
from kit.svg import circle, curve, ellipse, line, lit, path, place, polygon, radial, rect, rod, shadow, star
from pictures.town import parts, plants
from pictures.town.farmstead import MARBLE, PAVING, TERRACOTTA, steps
from pictures.town.garden import centred
from pictures.town.parts import WATER, arched_window, blossom, door, kind, yard
from pictures.town.workshops import wheel

IRON = "#44525a"


@kind(28, 126)
def scarecrow():
    straw = "".join(
        star(x, y, 8, 3.5, STRAW, tips=7, stroke_width=1) for x, y in ((-30, -50), (30, -50), (-6, -22), (6, -22))
    )
    crow = (
        path("M-9 -2 L-3 -7 Q-2 -14 4 -13 Q8 -11 6 -5 Q4 1 -3 0 Z", "#3d3a4a", stroke_width=1.2)
        + polygon([(7, -11), (12, -9), (7, -8)], GOLD, stroke=None)
        + circle(3.5, -10, 1, WHITE, stroke=None)
    )
    return centred(
        shadow(4, 1, 24, 9)
        + parts.post(40, BARK)
        + straw
        + path("M-28 -56 H28 V-45 H11 L13 -24 H-13 L-11 -45 H-28 Z", lit(RED))
        + path("M-8 -55 V-44 H8 V-55 M-11 -44 H11 L13 -24 H-13 Z", BLUE, stroke_width=1.5)
        + rect(1, -36, 7, 7, GOLD, stroke_width=1)
        + circle(0, -66, 12, lit(SAND))
        + curve("M-4.5 -67 v1 M4.5 -67 v1", width=3)
        + curve("M-6 -61 Q0 -56 6 -61", width=1.2)
        + polygon([(-2, -62), (0, -66), (2, -62)], ORANGE, stroke=None)
        + path("M-22 -72 Q-16 -78 -10 -78 Q-8 -92 0 -91 Q9 -92 10 -78 Q17 -78 22 -72 Q0 -69 -22 -72 Z", lit(STRAW))
        + line([(-9, -79), (9, -79)], RED, 2.6)
        + place(crow, 23, -56)
        + place(plants.tuft(darker(STRAW)), -5, 2)
    )


@kind(29, 124)
def well():
    canopy = Box(0.14, 0.3, 0.72, 0.4, 0, 58)
    joints = curve("M-16 11 v-9 M2 14 v-9 M18 10 v-9 M-8 3 v-8 M11 3 v-8", darker(STONE, 0.3), 1.1)
    return (
        centred(
            shadow(5, 3, 36, 16)
            + drum(27, 19, STONE, bands=1)
            + joints
            + ellipse(0, -19, 19, 9, darker(WATER), stroke_width=1.5)
        )
        + "".join(at(parts.post(44, WOOD, 5), u, 0.5, 17) for u in (0.8, 0.2))
        + beam([(0.8, 0.5, 44), (0.08, 0.5, 44), (0.08, 0.5, 36), (-0.02, 0.5, 36)], BARK, 2.5)
        + centred(line([(0, -44), (0, -30)], SAND, 1.6) + place(drum(4.5, 8, WOOD, WATER, 6), 0, -23))
        + canopy.roof([(0.5, 17)], TERRACOTTA, WOOD, gable_right=True, rows=3, columns=5, eaves=0.06)
    )


@kind(30, 133, 2, 1)
def hay_cart():
    bed = Box(0.7, 0.22, 1.1, 0.56, 18, 15)
    return (
        bed.shadow()
        + "".join(beam([(0.75, v, 18), (0.12, v, 3)], WOOD, 3) for v in (0.7, 0.3))
        + bed.solid(WOOD, STRAW, rows=3)
        + at(parts.haystack(), 1.48, 0.5, 33, scale=1.15)
        + at(parts.haystack(), 1.05, 0.5, 32, scale=1.25)
        + bed.left("".join(place(parts.post(24, BARK, 4), x, 0) for x in (-33, 33)) + place(wheel(17), 0, -1))
    )


@kind(31, 132)
def lamp_post():
    return centred(
        shadow(4, 1, 18, 7)
        + circle(0, -76, 23, radial((GOLD, 0.7), (GOLD, 0)), stroke=None)
        + drum(9, 5, STONE)
        + path("M-6 -5 Q-2.5 -14 -2.5 -24 V-64 H2.5 V-24 Q2.5 -14 6 -5 Z", lit(IRON), stroke_width=1.5)
        + rod("M-10 -56 H10", IRON, 1.5)
        + polygon([(-6, -65), (-10, -84), (10, -84), (6, -65)], lit(lighter(GOLD, 0.4)), stroke_width=1.6)
        + ellipse(0, -73, 2.6, 4.5, WHITE, stroke=None)
        + polygon([(-13, -84), (0, -94), (13, -84)], lit(IRON), stroke_width=1.6)
        + circle(0, -95, 2.2, GOLD, stroke_width=1.1)
    )


def jets(reach, top, bottom):
    data = " ".join(
        f"M0 {top} Q{x * 0.85} {top - 22} {x} {bottom + abs(reach / x) * 3}"
        for x in (-reach, -reach / 2, reach / 2, reach)
    )
    return curve(data, lighter(WATER, 0.3), 4, opacity=0.9) + curve(data, WHITE, 1.3, stroke_dasharray="7 5")


@kind(32, 157, 2, 2)
def fountain():
    def bowl(radius):
        return drum(radius * 0.35, 11, MARBLE, MARBLE, radius) + ellipse(
            0, -11, radius - 4, radius / 2 - 3, WATER, stroke_width=1
        )

    ripples = "".join(ellipse(0, -14, r, r / 2, None, stroke=WHITE, stroke_width=1.3, opacity=0.6) for r in (26, 46))
    return yard(PAVING) + at(
        shadow(5, 3, 76, 38)
        + drum(70, 15, MARBLE)
        + ellipse(0, -15, 60, 29, lit(WATER), stroke_width=1.5)
        + ripples
        + place(drum(12, 26, MARBLE, None, 7), 0, -14)
        + place(bowl(35), 0, -38)
        + place(drum(6, 20, MARBLE, None, 4), 0, -49)
        + place(bowl(18), 0, -66)
        + jets(46, -82, -20)
        + circle(0, -84, 5.5, lit(GOLD), stroke_width=1.5),
        1,
        1,
    )


@kind(33, 232, 2, 2)
def windmill():
    sail = (
        rect(1, -74, 20, 56, CREAM, 1, stroke_width=1.6)
        + curve("M11 -74 v56 " + " ".join(f"M1 {y} h20" for y in range(-63, -20, 11)), WOOD, 1.1)
        + rod("M0 0 V-76", BARK, 3)
    )
    sails = "".join(place(sail, angle=angle) for angle in (35, 125, 215, 305)) + circle(0, 0, 6, lit(GOLD))
    return yard(parts.PASTURE) + at(
        shadow(9, 3, 58, 27)
        + drum(46, 18, STONE, None, 44, 1)
        + place(drum(42, 84, MARBLE, None, 28, 5), 0, -18)
        + place(drum(35, 46, RED, top_radius=0, bands=3), 0, -102)
        + place(door(0, BLUE, 22, 36), -10, 22)
        + arched_window(20, -26, 11, 19)
        + place(sails, -8, -100)
        + place(parts.sack(), 22, 32)
        + place(plants.bush() + blossom(-6, -14, PINK) + blossom(8, -9, WHITE), -60, 12, 0.8),
        1,
        1,
    )


@kind(34, 196, 2, 2)
def gazebo():
    feet = ring(56, 6)
    posts = [place(parts.post(58, WHITE), x, y - 8) for x, y in feet]
    hem = [(-70, 0), (-35, 30), (35, 30), (70, 0), (35, -30), (-35, -30)]
    tints = (0.2, 0.05, -0.15, 0, 0, 0)
    panels = [
        polygon([hem[n], hem[(n + 1) % 6], (0, -48)], lighter(PURPLE, 0.2 + tint) if tint >= 0 else PURPLE)
        for n, tint in enumerate(tints)
    ]

    def railing(start, end):
        (x1, y1), (x2, y2) = start, end
        bars = " ".join(f"M{x1 + (x2 - x1) * n / 4:.1f} {y1 + (y2 - y1) * n / 4 - 8:.1f} v-16" for n in (1, 2, 3))
        return rod(f"{bars} M{x1:.1f} {y1 - 25:.1f} L{x2:.1f} {y2 - 25:.1f}", WHITE, 2)

    sides = (
        ((-56, 0), (-28, -24)),
        ((56, 0), (28, -24)),
        ((-28, -24), (28, -24)),
        ((-56, 0), (-28, 24)),
        ((56, 0), (28, 24)),
    )
    roses = plants.bush() + blossom(-9, -11, RED) + blossom(2, -20, PINK) + blossom(10, -8, RED)
    return at(
        shadow(6, 4, 80, 39)
        + drum(68, 8, STONE, lighter(WOOD))
        + "".join(railing(*side) for side in sides)
        + "".join(posts)
        + place("".join(reversed(panels)) + parts.bunting(hem[1], hem[2], (GOLD, PINK, WHITE, PINK, GOLD), 3), 0, -72)
        + circle(0, -124, 5, lit(GOLD), stroke_width=1.5)
        + rect(-22, 31, 44, 8, lit(PAVING), 2, stroke_width=1.5)
        + place(roses, -68, 20, 0.85)
        + place(roses, 68, 20, 0.85),
        1,
        1,
    )


@kind(35, 256, 2, 2)
def clock_tower():
    shaft = Box(0.62, 0.62, 0.76, 0.76, 78, 8)
    head = Box(0.56, 0.56, 0.88, 0.88, 42, 86)
    hours = "".join(place(line([(0, -10.5), (0, -12)], INK, 1.1), angle=angle) for angle in range(0, 360, 30))
    dial = place(
        circle(0, 0, 16, GOLD, stroke_width=1.4)
        + circle(0, 0, 13.5, WHITE, stroke=None)
        + hours
        + curve("M0 -9 V0 L6 3"),
        0,
        -19,
    )
    return (
        yard(PAVING)
        + Box(0.46, 0.46, 1.08, 1.08, 0).shadow()
        + steps(0.44, 0.44, 1.12, 1.12, 2)
        + shaft.solid("#d9b98a", rows=10, columns=3)
        + shaft.left(door(0, BARK) + arched_window(0, -46, 10, 20))
        + shaft.right(arched_window(0, -14, 10, 20) + arched_window(0, -46, 10, 20))
        + head.solid(MARBLE)
        + head.left(dial)
        + head.right(dial)
        + head.hip_roof(46, "#4a7fc1", rows=5, eaves=0.06)
        + head.above(parts.pennant(RED, 12), 46)
        + "".join(at(parts.topiary(), u, v) for u, v in ((1.65, 0.28), (0.28, 1.65), (0.26, 0.26)))
    )
