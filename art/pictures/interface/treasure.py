"""The packs of gold bars that the store sells, and the gold cave."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, INK, PURPLE, RED, SAND, SKY, STEEL, STONE, WHITE, WOOD
from kit.palette import darker, lighter
from kit.svg import (
    circle,
    curve,
    ellipse,
    line,
    lit,
    path,
    place,
    polygon,
    radial,
    rect,
    rod,
    shadow,
    sparkle,
    vertical,
)
from pictures.currencies import coin, gold_bar
from pictures.interface.materials import HOLLOW, leaf, scattered, stud


def bar_heap(rows, scale):
    """Gold bars stacked on the origin; `rows` counts them from the bottom up."""
    places = [
        ((36 * (index - count / 2) - 6) * scale, -(40 + 19 * level) * scale, scale)
        for level, count in enumerate(rows)
        for index in range(count)
    ]
    return scattered(gold_bar(), places)


def coin_heap(rows, scale):
    """Coins heaped on the origin; `rows` counts them from the bottom up."""
    places = [
        ((32 * (index - (count - 1) / 2) - 24) * scale, -(46 + 21 * level + 5 * (index % 2)) * scale, scale)
        for level, count in reversed(list(enumerate(rows)))
        for index in range(count)
    ]
    return scattered(coin(), places)


def sack():
    return (
        ellipse(0, -35, 22, 7, darker(BARK))
        + place(bar_heap([2, 1], 0.52), y=-30)
        + path("M-19 -30 C-34 -14 -31 1 -16 1 H16 C31 1 34 -14 19 -30 Z", lit(SAND))
        + path("M-23 -36 Q0 -28 23 -36 Q26 -31 20 -26 Q0 -20 -20 -26 Q-26 -31 -23 -36 Z", lit(lighter(SAND)))
        + rod("M-19 -24 Q0 -18 19 -24 M6 -21 L3 -11 M6 -21 L12 -12", RED, 2)
        + place(bar_heap([1], 0.55), 30, 2)
    )


def mine_cart(load):
    wheel = circle(0, 0, 7, lit(darker(STEEL, 0.4))) + circle(0, 0, 2.3, GOLD, stroke_width=1)
    return (
        place(load, y=-28)
        + polygon([(-31, -28), (31, -28), (25, -6), (-25, -6)], lit(WOOD))
        + curve("M-28 -20 H28 M-26 -13 H26", BARK, 1.2)
        + rect(-34, -32, 68, 6, lit(STEEL), 2)
        + scattered(wheel, [(-16, -5), (16, -5)])
    )


def open_chest():
    return (
        path("M-31 -24 L-35 -48 Q-35 -56 -26 -56 H26 Q35 -56 35 -48 L31 -24 Z", lit(GOLD))
        + path("M-26 -24 L-29 -47 Q-29 -51 -25 -51 H25 Q29 -51 29 -47 L26 -24 Z", darker(PURPLE, 0.4), stroke_width=1)
        + place(bar_heap([3, 2], 0.52), y=-23)
        + rect(-32, -25, 64, 26, lit(PURPLE), 3)
        + "".join(rect(x, -25, 7, 26, lit(GOLD), 1, stroke_width=1.4) for x in (-27, 20))
        + rect(-34, -27, 68, 6, lit(GOLD), 2, stroke_width=1.6)
        + path("M-6 -23 H6 V-14 L0 -9 L-6 -14 Z", lit(GOLD), stroke_width=1.4)
        + circle(0, -17, 1.8, INK, stroke=None)
        + scattered(bar_heap([1], 0.48), [(-40, 3), (39, 3)])
    )


def no_adverts():
    """A crossed-out loudhailer."""
    loudhailer = (
        rect(-9, 4, 6, 11, BARK, 2, stroke_width=1.5)
        + polygon([(-8, -5), (12, -14), (12, 14), (-8, 5)], lit(CREAM))
        + rect(-17, -6, 10, 12, lit(BLUE), 3)
        + rect(11, -15, 5, 30, lit(BLUE), 2.5)
    )
    ban = "M-25 0 A25 25 0 0 1 25 0 A25 25 0 0 1 -25 0 M-17 -17 L17 17"
    return place(circle(0, 0, 25, WHITE) + loudhailer + rod(ban, RED, 4.5), y=-28)


PACKS = [
    bar_heap([1], 1.05),
    bar_heap([2, 1], 0.82),
    bar_heap([3, 2, 1], 0.7),
    sack(),
    mine_cart(bar_heap([3, 2], 0.55)),
    open_chest(),
    no_adverts(),
]

for number, pack in enumerate(PACKS, start=1):
    add_picture(f"napthe{number}.png", sheets.PAYMENTS, 108, 72, place(shadow(0, 0, 34, 4) + pack, 54, 66))


def rock_face():
    cliff = "M4 176 L8 112 L30 84 L44 48 L86 22 L132 18 L180 40 L200 78 L226 110 L234 176 Z"
    facets = (
        polygon([(132, 18), (180, 40), (200, 78), (226, 110), (234, 176), (196, 176), (186, 96), (160, 50)],
                darker(STONE, 0.3), stroke=None)
        + polygon([(44, 48), (86, 22), (110, 21), (84, 44), (56, 62), (32, 84)], lighter(STONE, 0.35), stroke=None)
        + curve("M30 84 L44 100 L36 124 M200 78 L190 100 L204 122 M120 20 L126 38 L144 44", darker(STONE, 0.5), 1.5)
    )
    nugget = polygon([(-5, 1), (-2, -4), (4, -4), (6, 2), (0, 5)], lit(GOLD), stroke_width=1.2)
    nuggets = scattered(nugget, [(24, 122), (66, 48, 0.8), (166, 46), (208, 108, 0.9), (104, 36, 0.7)])
    return path(cliff, lit(darker(STONE, 0.08))) + facets + path(cliff) + nuggets


def lantern():
    return (
        circle(0, 16, 24, radial((GOLD, 0.8), (GOLD, 0)), stroke=None)
        + line([(0, 0), (0, 8)], width=1.5)
        + rect(-5, 10, 10, 14, vertical(WHITE, GOLD), 3, stroke_width=1.4)
        + polygon([(-7, 11), (0, 5), (7, 11)], RED, stroke_width=1.4)
    )


def crystals(colour):
    shard = polygon([(-4, 0), (-5, -16), (0, -23), (5, -16), (4, 0)], lit(colour), stroke_width=1.4)
    return place(shard, -4, 0, 0.7, -32) + place(shard, 4, 0, 0.8, 28) + shard


@picture("mvruouct.png", sheets.SMALL_PANELS, 240, 196)
def gold_cave():
    timbers = "".join(rect(x, 72, 13, 104, lit(WOOD), 2) for x in (54, 171)) + rect(44, 60, 150, 15, lit(WOOD), 3)
    return (
        rock_face()
        + rect(60, 70, 118, 106, HOLLOW)
        + ellipse(119, 132, 58, 56, radial((GOLD, 0.95), (GOLD, 0.35), (GOLD, 0)), stroke=None)
        + rod("M62 96 L84 72 M176 96 L154 72", BARK, 6)
        + timbers
        + stud(60.5, 67.5)
        + stud(177.5, 67.5)
        + path("M3 178 Q4 168 30 169 H208 Q236 168 237 178 Q236 192 120 193 Q4 192 3 178 Z", lit(darker(SAND, 0.15)))
        + rod("M58 186 H180", STEEL, 2)
        + place(mine_cart(coin_heap([4, 3, 2], 0.42)), 119, 182, 1.3)
        + place(lantern(), 190, 75)
        + place(coin_heap([3, 2, 1], 0.4), 38, 186)
        + place(crystals(SKY), 208, 180, 1.3)
        + leaf(84, 23, -150, 0.8)
        + leaf(84, 23, -50, 0.9, GRASS)
        + "".join(sparkle(*each) for each in [(88, 104, 7), (150, 98, 5), (120, 88, 4), (30, 140, 5)])
    )
