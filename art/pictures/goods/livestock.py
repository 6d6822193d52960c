"""What the animals give, and the animals as their pens' dialogs show them."""

from baker.registry import add_picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, ORANGE, PINK, RED, SKY, STRAW, WHITE, WOOD
from kit.palette import darker, lighter, mix
from kit.svg import blob, circle, curve, ellipse, lit, path, place, polygon, rect, rod, shine, sparkle
from pictures import animals
from pictures.goods.parts import centred, dots, gleam, icon, leaf, oval, patterned

HONEY = mix(GOLD, ORANGE, 0.4)


@icon(11)
def egg():
    shell = "M0 -27 C12 -27 20 -6 20 6 C20 19 11 25 0 25 C-11 25 -20 19 -20 6 C-20 -6 -12 -27 0 -27 Z"

    def one(colour):
        return path(shell, lit(colour)) + shine(-8, -11, 7, 3, -65, 0.75)

    straws = "M12 60 q12 8 24 6 M42 67 q14 0 25 -8 M22 69 q14 5 28 2 M30 62 h18"
    return (
        ellipse(40, 54, 34, 10, darker(STRAW, 0.35))
        + place(one("#e8b27c") + dots([(8, -6), (12, 3), (4, 4)], 1.2, BARK), 53, 39, 0.88, 16)
        + place(one("#fff6e4"), 31, 35, 1, -10)
        + path("M5 53 L3 47 L11 54 Q40 64 69 54 L77 48 L75 55 Q72 76 40 76 Q8 76 5 53 Z", lit(STRAW))
        + curve(straws, darker(STRAW, 0.3), 1.5)
    )


@icon(12)
def milk():
    bottle = "M31 12 H49 V20 C49 27 59 30 59 40 V69 Q59 76 52 76 H28 Q21 76 21 69 V40 C21 30 31 27 31 20 Z"
    label = rect(15, 43, 50, 23, lit(BLUE), stroke_width=1.5) + rect(53, 20, 9, 60, BLUE, stroke=None, opacity=0.16)
    return (
        patterned(bottle, WHITE, label)
        + path("M40 46 Q46 54 46 57 A6 6 0 0 1 34 57 Q34 54 40 46 Z", WHITE, stroke=None)
        + rect(28, 4, 24, 10, lit(RED), 3)
        + curve("M26 39 Q27 33 32 29", SKY, 2.2)
    )


@icon(13)
def wool():
    yarn = "#fbeedb"
    strand = darker(yarn, 0.35)
    under = curve(" ".join(f"M{x} 8 Q{x + 14} 34 {x + 4} 72" for x in range(26, 70, 8)), strand, 1.6)
    across = path("M0 26 Q34 30 62 66 L36 80 L0 70 Z", yarn, stroke=strand)
    across += curve(" ".join(f"M0 {y} Q28 {y + 3} {88 - y} {44 + y * 0.8}" for y in (34, 42, 50, 58)), strand, 1.6)
    needles = "".join(
        rod(f"M40 40 L{x} {y}", WOOD, 2.4) + circle(x, y, 4, lit(RED), stroke_width=1.6) for x, y in ((58, 7), (72, 18))
    )
    loose = rod("M40 70 Q56 77 66 71 T75 62", yarn, 2.4)
    return needles + loose + patterned(oval(36, 43, 29, 29), lit(yarn), under + across) + shine(24, 24, 7, 3)


@icon(14)
def truffle():
    skin = "#8d624b"
    lumps = [(24, 30, 14), (40, 24, 15), (52, 35, 13), (20, 46, 13), (36, 50, 17), (35, 36, 16)]
    warts = [(22, 26), (33, 19), (44, 19), (30, 31), (42, 30), (53, 30), (16, 39), (24, 43), (35, 42), (25, 55)]
    veins = "M44 54 q5 -6 8 0 t9 -3 t7 4 M45 62 q6 -4 9 1 t11 -2 M52 47 q4 4 9 -1 M53 68 l3 -4"
    return (
        leaf(24, 60, 23, -112)
        + leaf(52, 30, 27, 48)
        + blob(lumps, skin)
        + dots([(x + 1, y + 1.4) for x, y in warts], 3.2, darker(skin, 0.4))
        + dots(warts, 2.8, lighter(skin, 0.2))
        + ellipse(56, 58, 19, 17, skin)
        + ellipse(56, 57.5, 15, 13, lit("#d9b48a"), stroke=None)
        + curve(veins, CREAM, 1.6)
    )


@icon(15)
def honey():
    cell = [(0, -6), (5.2, -3), (5.2, 3), (0, 6), (-5.2, 3), (-5.2, -3)]
    comb = "".join(
        place(polygon(cell, GOLD, stroke=darker(HONEY), stroke_width=1.3), x, y, 0.85)
        for x, y in ((33.5, 57), (42.5, 57), (38, 49.5))
    )
    dipper = rod("M0 0 V-22", WOOD, 3) + "".join(
        rect(-half, y, 2 * half, 5, lit(STRAW), 2.5, stroke_width=1.5) for half, y in ((6, -3), (8, 1), (8, 5))
    )
    return (
        path("M19 28 C2 42 6 75 26 75 H50 C70 75 74 42 57 28 Z", lit(HONEY))
        + ellipse(38, 54, 16, 14, CREAM, stroke_width=1.5)
        + comb
        + ellipse(38, 24, 22, 6, darker(HONEY))
        + place(dipper, 49, 20, 0.9, 48)
        + path("M15 24 Q38 32 61 24 Q63 31 57 33 C58 43 50 43 50 35 H32 C32 42 25 42 25 34 Q13 32 15 24 Z", lit(GOLD))
        + gleam("M16 44 Q13 52 16 60")
    )


def heart(x, y, scale):
    shape = path("M0 7 C-12 -1 -6 -10 0 -4 C6 -10 12 -1 0 7 Z", lit(mix(PINK, RED, 0.6)), stroke_width=1.4)
    return place(shape, x, y, scale, -12)


def turf(x, y, reach):
    return ellipse(x, y, reach, 6.5, lit(GRASS), stroke_width=1.5)


def waiting(animal):
    return turf(52, 84, 38) + place(animal(), 51, 86, 0.97)


def content(animal, produce):
    """The foot of the picture stays clear for the button below it."""
    return (
        turf(64, 86, 61)
        + place(animal(happy=True), 78, 88, 0.97)
        + centred(produce(), 27, 68, 0.58)
        + heart(19, 28, 1.1)
        + heart(30, 13, 0.7)
        + sparkle(6, 48, 5)
    )


PENS = {
    11: (animals.hen, egg),
    12: (animals.cow, milk),
    13: (animals.sheep, wool),
    14: (animals.pig, truffle),
    15: (animals.bee, honey),
}

for good, (kept, given) in PENS.items():
    add_picture(f"heroicon{good}_1.png", sheets.GOODS, 100, 92, waiting(kept))
    add_picture(f"heroicon{good}_2.png", sheets.GOODS, 128, 110, content(kept, given))
