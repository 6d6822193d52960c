"""Fields, the locks that cover unclaimed land, and the marks that the map lays on them."""

import random

from baker.registry import picture
from kit import sheets
from kit.iso import HALF_WIDTH, at, edge, patch
from kit.palette import (
    BARK, CREAM, GOLD, GRASS, LEAF, PINE, PURPLE, RED, SOIL, STRAW, WHITE, WOOD, darker, lighter, mix,
)
from kit.svg import circle, curve, ellipse, lit, path, place, rect, rod, shadow, star
from kit.town import TILE_HEIGHT, TILE_WIDTH
from pictures.currencies import coin
from pictures.town import parts
from pictures.town.parts import kind
from pictures.town.plants import blades, foliage, rock, toadstool, tuft

TILE = (TILE_WIDTH, TILE_HEIGHT)


def on_tile(markup):
    return place(markup, HALF_WIDTH, TILE[1])


def furrows(soil):
    markup = patch(0.02, 0.02, 0.96, 0.96, soil, rounding=0.1, stroke=darker(soil, 0.5))
    for u in (0.2, 0.4, 0.6, 0.8):
        for h, colour, width in ((-1.5, darker(soil), 7), (0.5, lighter(soil, 0.12), 6), (2, lighter(soil, 0.26), 1.5)):
            markup += edge([(u, 0.13, h), (u, 0.87, h)], colour, width)
    return markup


@kind(4, TILE[1], sheet=sheets.PLOTS)
def field():
    chance = random.Random(4)
    clod = ellipse(0, 0, 1.6, 1, darker(SOIL), stroke=None)
    return furrows(SOIL) + "".join(at(clod, chance.uniform(0.12, 0.88), chance.uniform(0.12, 0.88)) for _ in range(16))


@picture("mvhouse4_dis.png", sheets.PLOTS, *TILE)
def closed_field():
    weeds = ((0.72, 0.5), (0.4, 0.75), (0.7, 0.2), (0.25, 0.35))
    return on_tile(
        furrows(mix(GRASS, SOIL, 0.42))
        + "".join(at(blades(mix(LEAF, STRAW, 0.25), 20), u, v, scale=0.7) for u, v in weeds)
        + at(rock(), 0.47, 0.42, scale=0.3)
        + at(parts.blossom(0, 0, WHITE), 0.2, 0.66)
        + at(parts.blossom(0, 0, GOLD), 0.48, 0.16)
    )


def square(colour, opacity, rim):
    return on_tile(patch(0.04, 0.04, 0.92, 0.92, colour, 0, 0.1, fill_opacity=opacity, stroke=rim, stroke_width=3))


@picture("mvhouse4_select.png", sheets.PLOTS, *TILE)
def chosen_field():
    return square(GOLD, 0.35, lighter(GOLD, 0.5))


@picture("mvmapselect.png", sheets.PLOTS, *TILE)
def footprint_shadow():
    return square("#1e3a12", 0.3, None)


@picture("mvmapselect_active.png", sheets.PLOTS, *TILE)
def free_square():
    return square("#2fe05a", 0.35, "#d9ffd0")


@picture("mvmapselect_unactive.png", sheets.PLOTS, *TILE)
def taken_square():
    return square("#ff1430", 0.68, "#ffb3a6")


@picture("mvruongopen.png", sheets.PLOTS, 56, 40)
def for_sale_sign():
    """Low, so that a tap on its board still falls on its own field and not on the one behind."""
    return (
        shadow(29, 36, 11, 3.5)
        + place(parts.post(16, BARK), 28, 36)
        + rect(2, 2, 52, 27, lit(WOOD), 5)
        + rect(6, 5.5, 44, 20, CREAM, 3, stroke=None)
        + place(coin(), 7.5, 5.5, 0.42)
        + rod("M39 10.5 v10 M34 15.5 h10", LEAF, 3)
    )


@picture("bthouse1.png", sheets.PLOTS, 36, 38)
def ripe_marker():
    """A sickle in a bubble. It is small and low, so that a tap on it lands on its own field."""
    bubble = (
        path("M16 35.5 A17.5 17.5 0 1 1 28 35.5 L22 44 Z", lit(GOLD))
        + circle(22, 19.2, 13.5, CREAM, stroke=None)
        + rod("M18.5 24 L14.5 29", WOOD, 2.6)
        + path("M17 23 Q28 25 28 17 Q27 11 18 9 Q32 7 33 17 Q33 29 19 26 Z", WHITE, stroke_width=1.4)
        + star(14, 15, 4.5, 1.4, GOLD, tips=4, stroke=None)
    )
    return place(bubble, scale=36 / 44)


def lock(number, aside):
    """Registers a lock, drawn off centre so that mirrored and unmirrored ones break up the grid's columns."""
    return lambda draw: kind(number, TILE[1], sheet=sheets.PLOTS)(lambda: place(draw(), aside))


@lock(16, 9)
def bramble():
    clumps = ((-8, -44, 16), (15, -41, 14), (-29, -32, 13), (32, -29, 11), (-9, -26, 14), (13, -25, 12))
    berries = ((-27, -34), (-12, -47), (-5, -28), (14, -41), (20, -24), (33, -31))
    return (
        shadow(3, -24, 50, 15)
        + foliage(clumps, "#569a48")
        + curve(
            "M-36 -40 q-6 -12 -13 -4 M24 -50 q8 -13 15 -4 M40 -24 q10 -6 10 5 M-38 -24 q-10 -3 -9 7", darker(BARK), 2.4
        )
        + curve("M-39 -45 l2 -4 M-45 -47 l-1 -4 M28 -55 l-3 -3 M35 -57 l2 -4 M46 -26 l2 -4 M-44 -23 l-3 -3", width=1.6)
        + "".join(circle(x, y, 3.8, lit(RED if x % 2 else PURPLE), stroke_width=1) for x, y in berries)
    )


@lock(17, -11)
def boulders():
    return (
        shadow(4, -24, 48, 15)
        + place(rock(), -4, -26, 1.3)
        + path("M-22 -50 l8 -9 l15 -1 q-1 7 -9 6 q-5 7 -14 4 Z", LEAF, stroke=None, opacity=0.8)
        + place(rock("#a3a3a8"), 27, -20, 0.8)
        + place(rock("#c2b6a2"), -30, -19, 0.6)
        + place(rock(), 3, -11, 0.35)
        + place(tuft(PINE), -14, -13)
    )


@lock(18, 17)
def stump():
    heartwood = lighter(WOOD, 0.45)
    return (
        shadow(4, -22, 42, 14)
        + path(
            "M-20 -49 Q-19 -30 -35 -21 Q-24 -17 -14 -21 Q-10 -10 -2 -11 Q3 -13 7 -19 Q20 -14 35 -20 Q19 -30 20 -49 Z",
            lit(BARK),
        )
        + curve("M-12 -38 q0 8 -4 13 M-2 -36 v16 M11 -38 q0 9 5 15", darker(BARK, 0.35), 1.3)
        + ellipse(0, -49, 20, 10, heartwood)
        + "".join(ellipse(0, -49, r, r / 2, None, stroke=WOOD, stroke_width=1.2) for r in (4, 9, 14.5))
        + place(toadstool(RED), 31, -16, 1.1)
        + place(toadstool(RED), 20, -11, 0.75)
        + place(blades(LEAF, 20), -34, -20, 0.7)
    )


@lock(19, -12)
def tall_weeds():
    clumps = ((-12, -30, 0.5), (14, -29, 0.1), (-32, -22, 0.15), (33, -21, 0.55), (-11, -14, 0), (12, -13, 0.35))
    seed_heads = ((-22, -52), (3, -57), (27, -50))
    return (
        shadow(3, -22, 48, 15)
        + "".join(
            curve(f"M{x} {y} v26", PINE, 1.5) + star(x, y, 6, 3.5, WHITE, 9, stroke_width=0.8) for x, y in seed_heads
        )
        + "".join(place(blades(mix(LEAF, STRAW, dryness), 31), x, y) for x, y, dryness in clumps)
    )
