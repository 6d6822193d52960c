"""The decorations of the tabs "Plants" and "Garden"."""

from kit.iso import Box, at, beam, edge, on_left, patch, ring
from kit.palette import (
    BARK, BLUE, GOLD, LEAF, ORANGE, PINE, PINK, PURPLE, RED, SAND, SOIL, STONE, STRAW, WHITE, WOOD, darker, lighter,
)
from kit.svg import circle, curve, ellipse, line, lit, path, place, rect, rod, shadow, shine, star
from pictures.town import parts, plants
from pictures.town.parts import blossom, kind


def centred(markup, **placing):
    """Stands a drawing in the middle of a single tile."""
    return at(markup, 0.5, 0.5, **placing)


@kind(20, 76)
def flower_bed():
    bed = Box(0.12, 0.12, 0.76, 0.76, 7)
    rows = ((0.76, PURPLE), (0.59, WHITE), (0.42, RED), (0.25, GOLD))
    return (
        bed.shadow()
        + bed.solid(WOOD, SOIL)
        + "".join(
            at(place(plants.blades(LEAF, 20), scale=0.55) + blossom(0, -12, colour, 4.6), u, v, 7)
            for u, colour in rows
            for v in (0.76, 0.59, 0.42, 0.25)
        )
    )


def fruit(colour, spots):
    return "".join(
        circle(x, y, 4.8, lit(colour), stroke_width=1.3)
        + shine(x - 1.5, y - 1.6, 1.5, 1)
        + curve(f"M{x} {y - 4} l1.5 -3", width=1.2)
        for x, y in spots
    )


@kind(21, 142)
def apple_tree():
    apples = ((-8, -88), (12, -80), (-29, -64), (-8, -64), (28, -60), (9, -52), (-18, -46), (22, 4))
    return centred(plants.tree() + fruit(RED, apples))


@kind(22, 112)
def sunflowers():
    def sunflower(height):
        leaves = path("M0 -16 q-6 -12 -16 -7 q5 10 16 7 M0 -25 q6 -11 15 -6 q-5 9 -15 6", LEAF, stroke_width=1.3)
        head = star(0, -height, 14, 9, GOLD, tips=12, stroke_width=1.2) + circle(
            0, -height, 6.5, lit(BARK), stroke_width=1.2
        )
        return rod(f"M0 0 Q3 -20 0 {-height}", LEAF, 2) + leaves + head

    stems = ((0.68, 0.62, 54), (0.72, 0.3, 48), (0.3, 0.72, 50), (0.3, 0.34, 42))
    mound = centred(ellipse(0, 0, 40, 18, SOIL, stroke=darker(SOIL)))
    return mound + "".join(at(sunflower(height), u, v) for u, v, height in stems)


@kind(23, 144)
def pine():
    return centred(plants.fir())


@kind(24, 145)
def orange_tree():
    oranges = ((-3, -94), (14, -76), (-16, -74), (0, -62), (-19, -50), (19, -52), (2, -42))
    return centred(plants.tree("#3f9f4c", plants.TALL_CROWN) + fruit(ORANGE, oranges))


@kind(25, 140)
def cherry_blossom():
    flowers = ((-18, -88), (14, -92), (-38, -66), (-4, -70), (34, -72), (-20, -54), (20, -56))
    petals = "".join(
        ellipse(x, y, 2.6, 1.4, lighter(PINK), stroke=None)
        for x, y in ((-26, 3), (-15, 11), (20, 9), (31, 0), (40, -32))
    )
    crown = plants.tree("#f9b4c8", plants.WIDE_CROWN, darker(BARK))
    return centred(crown + "".join(blossom(x, y, WHITE, 3.4) for x, y in flowers) + petals)


@kind(26, 139)
def coconut_palm():
    frond = path("M0 0 Q20 -22 46 2 l-9 -2 l-2 4 l-7 -5 l-3 4 l-6 -5 l-4 4 Z", lit(LEAF), stroke_width=1.6)
    frond += curve("M3 -2 Q21 -13 40 -2", PINE, 1)
    fronds = "".join(place(place(frond, angle=a), mirrored=side) for a in (-48, 28, -10) for side in (True, False))
    nuts = "".join(circle(x, y, 5.2, lit(BARK), stroke_width=1.4) for x, y in ((-5, 5), (5, 5), (0, 10)))
    return centred(
        ellipse(0, 0, 34, 15, SAND, stroke=darker(SAND), stroke_width=1.2)
        + shadow(4, 0, 22, 8)
        + path("M-13 1 Q-14 -40 1 -72 H9 Q-3 -38 2 1 Q-5 5 -13 1 Z", lit(WOOD))
        + curve("M-12 -10 q6 3 12 0 M-11 -22 q6 3 11 0 M-9 -34 q5 3 10 1 M-6 -46 q4 3 9 1", BARK, 1.2)
        + place(fronds + nuts, 5, -71)
    )


def lotus():
    petal = path("M0 0 Q-7 -8 0 -16 Q7 -8 0 0 Z", lit(PINK), stroke_width=1.1)
    return plants.lily_pad() + "".join(place(petal, angle=angle) for angle in (-65, 65, -32, 32, 0))


@kind(27, 134, 2, 2)
def lotus_pond():
    stones = "".join(place(plants.rock(), x, y + 3, 0.42 + 0.06 * (n * 7 % 3)) for n, (x, y) in enumerate(ring(80, 24)))
    return at(
        shadow(2, 4, 92, 46)
        + ellipse(0, 0, 80, 40, darker(parts.WATER, 0.15))
        + ellipse(0, 4, 70, 32, parts.WATER, stroke=None)
        + curve("M-22 -14 h18 M36 14 h14 M-48 16 h10", WHITE, 1.6, opacity=0.7)
        + place(path("M-9 0 Q0 -7 8 0 L14 -4 V4 L8 0 Q0 6 -9 0 Z", ORANGE, stroke_width=1), -4, 2, angle=15)
        + place(plants.reeds(), 58, -26)
        + stones
        + "".join(place(plants.lily_pad(), x, y) for x, y in ((-24, -20), (50, 2), (-24, 20)))
        + "".join(place(lotus(), x, y, 1.15) for x, y in ((22, -12), (-44, 0), (18, 22))),
        1,
        1,
    )


def fence_shadow():
    return edge([(0.95, 0.46), (0.05, 0.46)], "#1e3a12", 8, opacity=0.2)


@kind(36, 83)
def wooden_fence():
    return fence_shadow() + parts.fence((1, 0.5), (0, 0.5), parts.post(32, WOOD, 8), 3, lighter(WOOD, 0.15), (11, 23))


@kind(37, 65)
def stone_path():
    slabs = ((0.52, 0.6, 0.44, 0.36), (0.52, 0.04, 0.44, 0.52), (0.04, 0.44, 0.44, 0.52), (0.04, 0.04, 0.44, 0.36))
    return patch(0, 0, 1, 1, SAND, rounding=0.06, stroke=None) + "".join(
        patch(*slab, lit(lighter(STONE, 0.14 * (n % 3 + 1))), 0.5, 0.1, stroke=darker(STONE, 0.4), stroke_width=1.4)
        for n, slab in enumerate(slabs)
    )


def bale(u, v, base=0):
    box = Box(u, v, 0.6, 0.32, 19, base)
    twine = "".join(
        edge([(u + k, v, base), (u + k, v, box.top), (u + k, v + 0.32, box.top)], BARK, 1.6) for k in (0.16, 0.44)
    )
    return box.solid(STRAW, rows=4, columns=2) + twine


@kind(38, 90)
def hay_bales():
    wisps = curve("M-34 -20 l8 2 M-24 -14 l7 -2 M18 -14 l8 -3", STRAW, 1.6)
    return Box(0.2, 0.18, 0.6, 0.66, 0).shadow() + bale(0.2, 0.52) + bale(0.2, 0.18) + bale(0.2, 0.4, 19) + wisps


@kind(39, 87)
def bench():
    iron = "#4d5a5c"
    seat = Box(0.1, 0.34, 0.8, 0.28, 3, 13)
    back = "".join(rect(-27, y, 54, 6, lit(WOOD), 1.5, stroke_width=1.4) for y in (-36, -27))
    legs = "".join(
        beam([(u, 0.62, 0), (u, 0.62, 34)], iron, 2) + beam([(u, 0.37, 0), (u, 0.37, 13)], iron, 2)
        for u in (0.84, 0.16)
    )
    arms = "".join(beam([(u, 0.6, 25), (u, 0.37, 25), (u, 0.37, 17)], iron, 1.6) for u in (0.87, 0.13))
    slats = "".join(edge([(0.1, v, 16), (0.9, v, 16)], BARK) for v in (0.43, 0.53))
    return seat.shadow() + legs + on_left(back, 0.5, 0.61) + seat.solid(WOOD) + slats + arms


@kind(40, 85)
def hedge():
    clumps = [(x, x / 2 + y, 12) for y in (-10, -24) for x in (-26, -13, 0, 13, 26)]
    flowers = "".join(blossom(x, y, WHITE, 2.4) for x, y in ((-24, -34), (-6, -16), (10, -22), (26, 0)))
    return Box(0.05, 0.35, 0.9, 0.3, 0).shadow() + centred(plants.foliage(clumps, "#47a046") + flowers)


@kind(41, 81)
def barrels():
    apples = parts.barrel(BARK) + place(parts.heap(RED, 3.4), 0, -25)
    return centred(
        shadow(4, 3, 38, 15)
        + place(parts.barrel(), 2, -8, 1.3)
        + place(parts.barrel(parts.WATER), -18, 6, 1.15)
        + place(apples, 16, 10, 1.1)
    )


@kind(42, 101)
def mailbox():
    body = path("M-17 -38 V-50 Q-17 -58 -10 -59 L8 -66 Q19 -66 19 -55 V-45 L-1 -33 Z", lit(BLUE))
    mouth = path("M-17 -38 V-50 C-17 -63 -1 -58 -1 -46 V-33 Z", parts.DOORWAY, stroke_width=1.6)
    letter = place(
        rect(-8, -5, 16, 10, WHITE, 1, stroke_width=1.1) + curve("M-8 -5 L0 1 L8 -5", RED, 1), -13, -43, angle=-15
    )
    flag = line([(10, -46), (10, -64)], width=1.8) + path("M10 -64 l10 -2 v7 l-10 2 Z", RED, stroke_width=1.2)
    foot = place(plants.blades(LEAF, 20), 0, 3, 0.8) + blossom(-9, -8, PINK) + blossom(9, -6, WHITE)
    return centred(shadow(4, 1, 20, 8) + parts.post(40, WOOD, 7) + body + mouth + letter + flag + foot)


@kind(43, 80)
def picket_fence():
    return fence_shadow() + parts.fence((0.93, 0.5), (0.07, 0.5), parts.picket(30), 6, WHITE, (8, 19))
