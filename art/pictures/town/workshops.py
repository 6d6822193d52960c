"""The buildings that are bought, pens apart."""

from kit.iso import Box, at, drum, patch
from kit.palette import BARK, BLUE, CREAM, GOLD, LEAF, ORANGE, PURPLE, RED, SAND, STEEL, WHITE, WOOD
from kit.svg import circle, curve, ellipse, line, lit, path, place, star
from pictures.town import parts
from pictures.town.farmstead import PAVING, awning, crate
from pictures.town.parts import arch, arched_window, door, kind, window, yard


@kind(3, 100)
def pet_house():
    kennel = Box(0.24, 0.3, 0.58, 0.55, 28)
    bone = path(
        "M-5 -1.5 a2.6 2.6 0 1 0 -2.5 1.5 a2.6 2.6 0 1 0 2.5 1.5 h10 a2.6 2.6 0 1 0 2.5 -1.5"
        " a2.6 2.6 0 1 0 -2.5 -1.5 Z",
        WHITE,
        stroke_width=1,
    )
    toes = "".join(circle(x, y, 1.9, BARK, stroke=None) for x, y in ((-5, -15), (-1.8, -18), (1.8, -18), (5, -15)))
    return (
        yard(SAND, 1, 1)
        + kennel.shadow()
        + kennel.solid("#ffd979", rows=4)
        + kennel.right(place(toes + ellipse(0, -11.5, 4, 3.2, BARK, stroke=None), 0, 3))
        + kennel.roof([(0.5, 22)], BLUE, "#ffd979", rows=3, columns=4, eaves=0.07)
        + kennel.left(arch(0, 0, 20, 24, parts.DOORWAY, stroke=CREAM) + place(bone, 0, -31))
        + at(drum(8, 5, RED, BARK, 6.5), 0.2, 0.16)
        + at(circle(0, -4, 4.5, lit(LEAF), stroke_width=1.3), 0.8, 0.14)
    )


@kind(5, 211, 2, 2)
def factory():
    brick = "#cf6b4c"
    works = Box(0.55, 0.35, 1.15, 1.3, 58)
    annex = Box(0.18, 0.95, 0.37, 0.68, 32)
    stack = drum(12, 62, brick, None, 9, 6) + place(
        drum(11, 6, CREAM, parts.DOORWAY) + place(parts.smoke(), 0, -6), 0, -60
    )
    cog = star(0, -72, 12, 9, GOLD, tips=9, stroke_width=1.4) + circle(0, -72, 4, BARK, stroke_width=1.2)
    loaf = ellipse(0, -16, 13, 7, lit("#e9a552"), stroke_width=1.3) + curve(
        "M-7 -15 l3 -4 M-1 -14 l3 -5 M5 -14 l2 -4", CREAM, 1.5
    )
    return (
        yard(PAVING)
        + works.shadow()
        + works.solid(brick, rows=9, columns=6)
        + works.left(door(15, WOOD, 22, 34) + window(-17, -13, 24, 20))
        + works.right(arched_window(-25, -16, 15, 28, lit(GOLD)))
        + works.roof([(0.5, 36)], "#4f9e94", CREAM, rows=1, columns=10)
        + works.left(cog)
        + at(stack, 0.8, 1.35, 70, scale=0.8)
        + awning((0.55, 0.14, 40), (1.7, 0.14, 40), (0.55, 0.35, 49), (1.7, 0.35, 49), (ORANGE, WHITE), 7)
        + annex.solid(CREAM, STEEL)
        + annex.right(loaf)
        + annex.left(
            arch(0, -5, 15, 18, parts.DOORWAY)
            + path("M-5 -6 q-1 -6 3 -7 l2 -5 q7 6 5 12 Z", ORANGE, stroke=GOLD, stroke_width=1)
        )
        + annex.above(drum(11, 14, "#e0955a", bands=1) + place(drum(12, 10, "#e0955a", top_radius=3), 0, -14))
        + at(parts.sack(), 0.36, 0.62)
        + at(parts.sack(), 0.24, 0.4, scale=0.9)
    )


def wheel(radius):
    spokes = "".join(place(line([(-radius, 0), (radius, 0)], BARK, 1.8), angle=angle) for angle in (0, 45, 90, 135))
    rim = circle(0, 0, radius, None, stroke_width=5.5) + circle(0, 0, radius, None, stroke=WOOD, stroke_width=2.6)
    return spokes + rim + circle(0, 0, 2.8, STEEL, stroke_width=1.2)


def paper_lantern():
    return line([(0, 0), (0, 19)], GOLD, 1.5) + ellipse(0, 9, 5.5, 6, lit(RED), stroke_width=1.3)


@kind(12, 235, 3, 2)
def trading_post():
    plaster, tiles = "#f7dfae", "#3f9c8c"
    inn = Box(1.55, 0.7, 1.2, 1.05, 50)
    loft = Box(1.82, 0.93, 0.66, 0.6, 22, 66)
    wagon = Box(0.3, 1.15, 0.9, 0.5, 14, 12)
    hood = Box(0.3, 1.15, 0.9, 0.5, 0, 26)
    hoops = [(0.05, 16), (0.25, 28), (0.5, 32), (0.75, 28), (0.95, 16)]
    rug = Box(0.45, 0.2, 0.85, 0.55, 1)
    spices = ((1.1, 0.5, RED), (0.85, 0.42, GOLD), (0.6, 0.5, LEAF))
    return (
        yard(SAND, 3, 2)
        + inn.shadow()
        + inn.solid(plaster)
        + inn.left(door(0, RED, 26, 36) + arched_window(-26, -14, 11, 20) + arched_window(26, -14, 11, 20))
        + inn.right(window(-14, -14, shutters=RED) + window(17, -14, shutters=RED))
        + "".join(at(paper_lantern(), *inn.corners(47, 0.13)[n]) for n in (0, 1, 3))
        + inn.hip_roof(16, tiles, 0.45, 3, 8, 0.17)
        + loft.solid(plaster)
        + loft.left(window(0, -4, 20, 12))
        + loft.right(window(0, -4, 20, 12))
        + loft.hip_roof(28, tiles, rows=3, eaves=0.14)
        + loft.above(circle(0, -3, 4, GOLD, stroke_width=1.4), 28)
        + wagon.shadow()
        + wagon.solid(WOOD, rows=2)
        + hood.roof(hoops, CREAM, BARK, gable_right=True, rows=1, columns=4, eaves=0.03, trim=WHITE)
        + wagon.left(place(wheel(11), -17, 1) + place(wheel(11), 17, 1))
        + at(parts.barrel(), 2.72, 0.38)
        + crate(2.2, 0.16, ORANGE)
        + rug.solid(PURPLE, PURPLE)
        + patch(0.52, 0.27, 0.71, 0.41, None, 1, 0.02, stroke=GOLD, stroke_width=1.5)
        + "".join(
            at(drum(7, 7, WOOD, top_radius=9) + place(drum(7, 11, c, top_radius=0), 0, -7), u, v) for u, v, c in spices
        )
    )
