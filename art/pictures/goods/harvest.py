"""The icons of the ten crops, and of a cell that holds nothing."""

from kit.palette import BARK, CREAM, GOLD, GRASS, INK, LEAF, ORANGE, PINE, PURPLE, RED, STRAW, WHITE
from kit.palette import darker, lighter, mix
from kit.svg import blob, circle, curve, ellipse, lit, path, place, rect, rod, shine, star
from pictures.goods.parts import bow, centred, dots, gleam, icon, leaf, lobed_leaf, oval, patterned

GRAIN = mix(STRAW, GOLD, 0.6)
CANE = "#b5c94a"


@icon(0)
def empty_cell():
    well = rect(6, 6, 68, 68, "#2a160c", 14, stroke=None, opacity=0.35)
    return well + rect(13, 13, 54, 54, None, 9, stroke=CREAM, stroke_dasharray="6 7.4", opacity=0.3)


def wheat_ear(edge=INK):
    """An ear 32 units long that stands on the origin."""

    def kernel(x, y, angle):
        return place(path("M0 0 Q-7 -6 0 -13 Q7 -6 0 0 Z", lit(GRAIN), stroke=edge, stroke_width=1.3), x, y, 1, angle)

    return kernel(0, -20, 0) + "".join(kernel(0, y, angle) for y in (-15, -7.5, 0) for angle in (-36, 36))


@icon(1)
def wheat():
    stalk = rod("M0 19 V-18", STRAW, 2) + place(wheat_ear(), 0, -17)
    fan = ((-35, 0.95), (35, 0.95), (-17, 1), (17, 1), (0, 1.05))
    return "".join(place(stalk, 40, 55, scale, angle) for angle, scale in fan) + bow(40, 55, RED, 0.75)


@icon(2)
def corn():
    kernels = "".join(
        rect(x, y + abs(x - 37) * -0.15, 6, 6, lighter(GOLD, 0.5 - (x - 25) * 0.02), 2.4, stroke=None)
        for x in range(23, 56, 7)
        for y in range(4, 70, 7)
    )
    cob = patterned("M40 2 C53 2 56 30 54 50 Q52 68 40 68 Q28 68 26 50 C24 30 27 2 40 2 Z", darker(GRAIN), kernels)
    husks = (
        path("M40 73 C60 72 58 48 67 33 C50 36 38 52 40 73 Z", lit(LEAF))
        + path("M43 73 C20 74 22 46 13 29 C32 33 46 52 43 73 Z", lit(GRASS))
        + curve("M22 38 Q34 52 37 68 M59 42 Q50 52 48 66", PINE, 1.2)
    )
    return centred(rod("M41 70 v7", LEAF, 5) + cob + husks, 41, 39, 1, 24)


@icon(3)
def carrot():
    tops = "".join(leaf(40, 25, length, angle, plump=0.3) for length, angle in ((24, -38), (24, 38), (29, 0)))
    root = "M26 31 C26 18 54 18 54 31 C54 48 46 74 40 83 C34 74 26 48 26 31 Z"
    rings = curve("M26 37 h10 M45 45 h9 M29 53 h9 M41 63 h7", darker(ORANGE, 0.3), 1.8) + gleam("M32 28 Q35 25 39 25")
    return centred(tops + patterned(root, lit(ORANGE), rings), 39, 40, 1.06, 40)


@icon(4)
def tomato():
    return (
        path("M40 19 C60 10 74 26 73 44 C72 63 57 73 40 73 C23 73 8 63 7 44 C6 26 20 10 40 19 Z", lit(RED))
        + curve("M64 50 Q60 63 47 66", lighter(RED, 0.25), 2.5)
        + shine(21, 36, 7.5, 4, -55)
        + path("M40 15 L27 11 L31 19 L19 25 L33 26 L33 35 L41 27 L52 33 L49 24 L61 21 L49 18 L52 11 Z", lit(LEAF))
        + rod("M40 20 Q39 11 44 7", PINE, 3)
    )


def cane(joints, colour=CANE):
    """A length of cane that stands on the origin; each joint is 15 units long."""
    piece = path("M-6 0 Q-4.4 -7.5 -6 -15 H6 Q4.4 -7.5 6 0 Z", lit(colour), stroke_width=1.7) + gleam("M-2 -5 v-6", 1.6)
    piece += rect(-6.8, -16.5, 13.6, 3.4, lighter(STRAW), 1.7, stroke_width=1.4)
    return "".join(place(piece, 0, -15 * n) for n in reversed(range(joints)))


@icon(5)
def sugarcane():
    return (
        leaf(24, 35, 26, -48, plump=0.22)
        + leaf(55, 36, 27, 54, plump=0.22)
        + leaf(42, 20, 22, 55, plump=0.22)
        + place(cane(4, darker(CANE, 0.1)), 31, 74, 0.95, -11)
        + place(cane(4, "#a85c78"), 49, 74, 0.95, 12)
        + place(cane(4), 40, 76, 1.08)
        + rod("M24 53 Q40 58 56 53", BARK, 3.5)
    )


@icon(6)
def strawberry():
    rows = ((36, (22, 34, 46, 58)), (46, (28, 40, 52)), (56, (34, 46)), (65, (40,)))
    seeds = "".join(ellipse(x, y, 1.4, 2.2, lighter(GOLD, 0.55), stroke=None) for y, xs in rows for x in xs)
    berry = path("M40 19 C58 13 70 24 67 39 C64 56 50 75 40 75 C30 75 16 56 13 39 C10 24 22 13 40 19 Z", lit("#ee3b4e"))
    sepals = "".join(leaf(40, 17, 20, angle) for angle in (-88, 88, -135, 135)) + leaf(40, 16, 16, 180)
    stalk = rod("M40 17 Q39 9 44 6", PINE, 3)
    return centred(berry + seeds + shine(20, 32, 5, 2.4, -70) + sepals + stalk, 40, 40, 1, 12)


@icon(7)
def pumpkin():
    ribs = ((21, 17, 23, 0.12), (59, 17, 23, 0.18), (30, 15, 26, 0.02), (50, 15, 26, 0.08), (40, 11.5, 27, 0))
    return (
        curve("M43 20 C52 6 64 10 60 16 C56 19 56 9 68 9", PINE, 2)
        + "".join(ellipse(x, 47, rx, ry, lit(darker(ORANGE, shade))) for x, rx, ry, shade in ribs)
        + path("M34 23 Q37 14 33 8 L41 5 Q45 14 46 23 Q40 27 34 23 Z", lit(PINE))
        + gleam("M35 33 Q33 38 33 44 M22 32 Q19 37 19 42")
    )


@icon(8)
def cotton():
    puffs = [(40, 20, 14), (22, 32, 14), (58, 32, 14), (30, 46, 13), (50, 46, 13), (40, 35, 13)]
    return (
        rod("M40 58 Q41 69 35 75", BARK, 3.5)
        + leaf(41, 70, 22, 78)
        + blob(puffs, "#dfe3ee")
        + "".join(circle(x - 1.3, y - 1.8, r - 2.6, WHITE, stroke=None) for x, y, r in puffs)
        + curve("M40 38 Q33 31 29 23 M40 38 Q47 31 51 23 M40 38 V48", "#c4c9d9", 1.6)
        + path("M40 64 Q20 64 12 47 Q25 48 32 55 Q34 48 40 43 Q46 48 48 55 Q55 48 68 47 Q60 64 40 64 Z", lit(BARK))
    )


@icon(9)
def grapes(colour=PURPLE):
    rows = ((67, (40,)), (56, (32, 48)), (44, (23, 57, 40)), (31, (17, 63, 48, 32)))
    berries = "".join(
        circle(x, y, 9.3, lit(darker(colour, (x - 17) * 0.004))) + shine(x - 3, y - 3.5, 2.8, 1.8)
        for y, xs in rows
        for x in xs
    )
    return rod("M39 26 Q39 12 31 6", BARK, 3) + berries + lobed_leaf(53, 17, 1.3, 65)


def whole_melon():
    stripes = " ".join(f"M4 40 Q40 {40 + bend} 76 40" for bend in (-56, -22, 14, 48))
    pattern = curve(stripes, darker(PINE, 0.1), 4.6) + curve(stripes, darker(PINE, 0.1), 7, stroke_dasharray="0 9")
    return patterned(oval(40, 40, 35, 28), lit(GRASS), pattern) + shine(25, 22, 8, 3, -25)


@icon(10)
def watermelon():
    piece = (
        path("M-29 0 A29 29 0 0 0 29 0 Z", PINE)
        + path("M-25 0 A25 25 0 0 0 25 0 Z", lighter(GRASS, 0.7), stroke=None)
        + path("M-22 0 A22 22 0 0 0 22 0 Z", lit("#f5505c"), stroke=None)
        + path("M-29 0 A29 29 0 0 0 29 0 Z")
        + dots([(-14, 6), (-8, 13), (0, 15.5), (8, 13), (14, 6), (-4, 6.5), (4, 6.5)], 1.5, INK)
    )
    return centred(whole_melon(), 36, 33, 0.93, -15) + place(piece, 47, 47, angle=-18)


def blossom(x, y, size, colour=WHITE):
    """The small flower that a crop bears before its fruit."""
    return star(x, y, size, size * 0.62, colour, stroke_width=1) + circle(x, y, size * 0.32, ORANGE, stroke=None)
