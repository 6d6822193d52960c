"""The five pens, each with its animals."""

from kit.iso import Box, at, beam, drum, edge, face, patch
from kit.palette import (
    BARK, BLUE, CREAM, GOLD, LEAF, PINK, PURPLE, RED, SAND, SOIL, STEEL, STONE, STRAW, WHITE, WOOD, darker, lighter,
)
from kit.svg import curve, ellipse, lit, place, rect, shadow, shine
from pictures.animals import bee, cow, hen, pig, sheep
from pictures.town import parts, plants
from pictures.town.parts import DOORWAY, PASTURE, arch, blossom, kind, window, yard

NEAR, FAR = 0.12, 1.88


def fenced(ground, inside, upright, count, colour, rails=(6, 13)):
    def side(start, end):
        return parts.fence(start, end, upright, count, colour, rails)

    behind = side((FAR, FAR), (FAR, NEAR)) + side((FAR, FAR), (NEAR, FAR))
    return yard(ground) + behind + inside + side((FAR, NEAR), (NEAR, NEAR)) + side((NEAR, FAR), (NEAR, NEAR))


def animal(draw, u, v, scale, mirrored=False, happy=False):
    return at(shadow(2, 0, 32, 10) + draw(happy), u, v, scale=scale, mirrored=mirrored)


def trough(u, v, contents):
    return Box(u, v, 0.5, 0.18, 8).solid(WOOD) + patch(u + 0.04, v + 0.04, 0.42, 0.1, contents, 8, 0.02, stroke=None)


@kind(7, 180, 2, 2)
def hen_coop():
    coop = Box(0.98, 1.1, 0.75, 0.65, 34, 16)
    ramp = face([(1.25, 1.1, 17), (1.46, 1.1, 17), (1.46, 0.7, 0), (1.25, 0.7, 0)], lighter(WOOD), stroke_width=1.5)
    rungs = "".join(
        edge([(1.25, 0.7 + n * 0.1, n * 4.2), (1.46, 0.7 + n * 0.1, n * 4.2)], BARK, 1.4) for n in (1, 2, 3)
    )
    eggs = "".join(ellipse(x, y, 3.4, 4.4, lit(WHITE), stroke_width=1) for x, y in ((0, -8), (-5, -5), (4, -5)))
    inside = (
        coop.shadow()
        + "".join(at(parts.post(18, BARK, 5), *coop.corners(0, -0.05)[n]) for n in (0, 1, 3))
        + coop.solid("#ffd465", rows=5)
        + coop.right(window(0, -9, 15, 14))
        + coop.roof([(0.5, 24)], RED, "#ffd465", rows=3, columns=5)
        + coop.left(arch(0, -1, 18, 24, DOORWAY, stroke=CREAM) + ellipse(0, -37, 4, 5.2, WHITE, stroke_width=1.2))
        + ramp
        + rungs
        + at(drum(9, 5, STRAW, darker(STRAW), 12) + eggs, 0.55, 1.6)
        + animal(hen, 1.45, 0.45, 0.42, mirrored=True)
        + animal(hen, 0.55, 1.1, 0.42, happy=True)
        + animal(hen, 0.6, 0.55, 0.45)
    )
    return fenced(SAND, inside, parts.picket(15, width=5), 10, WHITE, (7,))


@kind(8, 182, 2, 2)
def cow_shed():
    shed = Box(0.7, 1.25, 1.1, 0.58, 44)
    stalls = "".join(arch(x, 0, 25, 34, DOORWAY, stroke=CREAM) + place(parts.haystack(), x, -2, 0.5) for x in (-17, 17))
    churn = drum(7, 15, STEEL, bands=1) + place(drum(7, 5, STEEL, None, 4) + place(drum(5, 3, BLUE), 0, -5), 0, -15)
    inside = (
        shed.shadow()
        + shed.solid("#b9673f", columns=8)
        + shed.left(stalls)
        + shed.roof([(0.5, 24)], "#5c9a55", "#b9673f", gable_right=True, rows=3)
        + shed.right(window(0, -22, 14, 14))
        + at(churn, 0.42, 1.68)
        + animal(cow, 1.4, 0.55, 0.62, mirrored=True, happy=True)
        + animal(cow, 0.5, 0.8, 0.66)
    )
    return fenced(PASTURE, inside, parts.post(19, WHITE), 5, WHITE)


@kind(9, 167, 2, 2)
def sheep_pen():
    hut = (
        drum(32, 32, STONE, bands=3)
        + place(arch(0, 0, 22, 26, DOORWAY), -8, 15)
        + place(
            drum(41, 42, STRAW, top_radius=3, bands=3)
            + curve("M-8 -28 L-22 8 M0 -28 V14 M8 -28 L22 8", darker(STRAW), 1),
            0,
            -32,
        )
    )
    inside = (
        at(shadow(5, 3, 40, 19) + hut, 1.35, 1.38)
        + trough(0.3, 1.55, STRAW)
        + animal(sheep, 1.42, 0.48, 0.52, mirrored=True)
        + animal(sheep, 0.5, 1.15, 0.52, happy=True)
        + animal(sheep, 0.55, 0.5, 0.4)
    )
    return fenced(lighter(PASTURE, 0.1), inside, parts.post(19), 5, WOOD)


@kind(10, 155, 2, 2)
def pigsty():
    sty = Box(1.0, 1.12, 0.76, 0.66, 20)
    barrel_vault = [(0.1, 13), (0.3, 23), (0.5, 26), (0.7, 23), (0.9, 13)]
    inside = (
        at(ellipse(0, 0, 52, 23, SOIL, stroke=darker(SOIL)) + shine(-24, 4, 9, 2.5, 0, 0.3), 0.72, 0.72)
        + sty.shadow()
        + sty.solid(PINK, columns=6)
        + sty.roof(barrel_vault, STEEL, PINK, rows=1, columns=6, eaves=0.05)
        + sty.left(arch(0, 0, 26, 30, DOORWAY, stroke=CREAM))
        + trough(0.3, 1.55, LEAF)
        + animal(pig, 1.35, 0.5, 0.52, mirrored=True)
        + animal(pig, 0.55, 0.85, 0.6, happy=True)
    )
    return fenced("#c79a62", inside, parts.post(17, BARK, 7), 6, BARK, (9,))


def hive(u, v, colour):
    box = Box(u, v, 0.38, 0.38, 33, 8)
    return (
        box.shadow()
        + "".join(beam([box.corners(h, -0.03)[n] for h in (0, 9)], BARK, 3) for n in (0, 1, 3))
        + box.solid(colour, rows=3)
        + box.left(rect(-6, -7, 12, 3.5, DOORWAY, 1.7, stroke=None))
        + box.hip_roof(15, CREAM, rows=1, columns=1, eaves=0.06)
    )


@kind(11, 155, 2, 2)
def apiary():
    skep = "".join(
        rect(-r, y, 2 * r, 9, lit(STRAW), 4.5, stroke_width=1.4)
        for r, y in ((7, -33), (12, -27), (15, -21), (16, -15), (16, -8))
    )
    flowers = (
        (1.75, 0.25, PURPLE),
        (1.3, 0.22, PINK),
        (0.25, 1.75, WHITE),
        (0.22, 1.3, PURPLE),
        (0.8, 0.22, WHITE),
        (0.22, 0.8, RED),
        (0.25, 0.28, GOLD),
    )
    bees = ((-52, -112, True), (52, -116, False), (-30, -50, True), (40, -52, False))
    return (
        yard(PASTURE)
        + hive(1.3, 1.3, GOLD)
        + hive(1.35, 0.5, lighter(BLUE))
        + hive(0.5, 1.35, PINK)
        + at(
            shadow(3, 1, 22, 10)
            + drum(17, 9, BARK, lighter(WOOD))
            + place(skep + arch(0, 0, 8, 8, DOORWAY, stroke=None), 0, -7),
            0.7,
            0.7,
        )
        + "".join(
            at(plants.blades(LEAF, 17) + blossom(-7, -12, c, 4) + blossom(6, -14, c, 4), u, v) for u, v, c in flowers
        )
        + "".join(place(bee(), x, y, 0.3, mirrored=turned) for x, y, turned in bees)
    )
