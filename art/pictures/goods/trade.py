"""The goods that come by the trade road, the road and its cart."""

from baker.registry import picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, LEAF, ORANGE, PINK, RED, SAND, STONE, STRAW, WHITE, WOOD
from kit.palette import darker, lighter, mix
from kit.svg import circle, curve, ellipse, lit, path, place, rect, rod, sparkle, star
from pictures.animals import eyes, legs
from pictures.goods.parts import CHINA, dots, gleam, icon, leaf, oval, patterned

JADE = "#5cbfa4"


@icon(16)
def tea():
    return (
        rod("M58 32 C78 26 78 56 58 56", JADE, 4)
        + path("M20 58 C6 54 11 38 3 29 L10 27 C15 32 15 40 22 40 Z", lit(JADE))
        + rect(28, 62, 26, 7, darker(JADE), 3)
        + patterned(oval(41, 45, 24, 21), lit(JADE), curve("M14 46 Q41 58 68 46", CHINA, 7))
        + dots([(24, 49.5), (32, 51.5), (41, 52), (50, 51.5), (58, 49.5)], 1.6, JADE)
        + circle(41, 14, 4.2, lit(GOLD))
        + path("M27 27 C28 14 54 14 55 27 Q41 32 27 27 Z", lit(CHINA))
        + gleam("M23 40 Q25 34 30 33")
        + leaf(55, 74, 24, 62, GRASS)
        + leaf(55, 74, 22, -78)
    )


@icon(17)
def spices():
    def bowl(x, y, colour):
        heap = path("M-17 0 Q-6 -22 0 -22 Q6 -22 17 0 Z", lit(colour))
        heap += dots([(-4, -12), (3, -15), (6, -7), (-8, -5), (0, -6)], 1, darker(colour, 0.35))
        dish = path("M-19 -1 H19 Q18 16 0 16 Q-18 16 -19 -1 Z", lit(WOOD)) + curve("M-14 5 H14", CREAM, 1.6)
        return place(heap + dish, x, y)

    chilli = path("M72 61 C74 74 52 79 36 71 C50 71 58 66 63 58 Z", lit(RED)) + rod("M68 59 q2 -6 7 -6", LEAF, 2.4)
    anise = star(17, 67, 10, 4, lit(BARK), tips=8, stroke_width=1.5) + circle(17, 67, 2, STRAW, stroke=None)
    return bowl(40, 27, "#8faa3c") + bowl(58, 46, GOLD) + bowl(22, 47, mix(RED, ORANGE, 0.25)) + chilli + anise


@icon(18)
def silk():
    cloth = "#dd4f96"
    flowers = "".join(sparkle(x, y, 4.5, lighter(GOLD)) for x, y in ((28, 47), (46, 46), (36, 58), (55, 57), (19, 60)))
    drape = "M16 30 H62 C60 48 72 54 70 66 C54 60 48 78 30 72 Q16 68 7 71 C6 56 18 50 16 30 Z"
    roll_end = ellipse(0, 0, 5.5, 12.5, lighter(cloth)) + ellipse(0, 0, 2.2, 6, darker(cloth), stroke=None)
    hem = curve("M70 62 C54 56 48 74 30 68 Q16 64 7 67", GOLD, 2.4)
    return (
        patterned(drape, lit(cloth), curve("M24 34 C26 50 16 56 16 70", PINK, 7, opacity=0.5) + flowers + hem)
        + rod("M5 26 L75 19", WOOD, 4)
        + path("M15 13 L62 8 C69 10 70 30 64 33 L17 38 C9 35 8 16 15 13 Z", lit(cloth))
        + place(roll_end, 63, 20.5, 1, -6)
        + gleam("M19 19 L50 15.5", 3)
    )


def pony():
    """It trots to the right; its origin is between its hooves."""
    coat, mane = "#d49a5c", lighter(STRAW, 0.5)
    return (
        path("M-22 -42 Q-38 -42 -35 -18 Q-26 -24 -22 -36 Z", mane)
        + legs((-9, -17, 8, 16), 28, 8, coat, BARK)
        + rect(-25, -48, 50, 28, lit(coat), 14)
        + path("M27 -75 C2 -82 0 -60 -4 -47 L18 -44 Z", mane)
        + path("M18 -70 L18 -85 L28 -73 Z", coat)
        + path("M8 -42 Q9 -74 26 -74 Q38 -74 47 -57 Q48 -45 36 -46 L26 -49 L24 -34", lit(coat))
        + ellipse(41, -53, 7, 7, CREAM)
        + eyes(29, -62, 0, happy=False)
        + curve("M7 -47 L24 -38", RED, 5)
    )


@picture("mvtranspost.png", sheets.GOODS, 80, 50)
def cart():
    spokes = curve("M-10 0 H10 M0 -10 V10 M-7 -7 L7 7 M-7 7 L7 -7", BARK, 2)
    wheel = circle(0, 0, 13, BARK) + circle(0, 0, 9.5, STRAW, stroke_width=1) + spokes + circle(0, 0, 3, RED)
    wagon = (
        rect(7, 20, 24, 26, lit(STRAW), 2)
        + curve("M8 22 L30 44 M30 22 L8 44", WOOD)
        + rect(13, 8, 27, 12, lit("#dd4f96"), 6)
        + path("M32 44 Q28 26 40 22 L37 15 H51 L48 22 Q60 26 56 44 Z", lit(CREAM))
        + rod("M56 48 L84 48", WOOD, 2.5)
        + rect(3, 38, 57, 18, lit(BLUE), 3)
        + curve("M6 47 H57", darker(BLUE), 1.4)
        + place(wheel, 30, 61)
    )
    return place(place(pony(), 88, 75, 0.78) + wagon, 0, 2, 0.62)


@picture("mvtranspostroad.png", sheets.GOODS, 480, 24)
def road():
    verge = rect(2, 2, 476, 20, lit(GRASS), 10, stroke_width=1.5)
    track = rect(6, 6, 468, 13, SAND, 6.5, stroke=darker(SAND), stroke_width=1)
    ruts = curve("M16 12.5 H448", darker(SAND, 0.18), 1.6, stroke_dasharray="14 10")
    pebbles = dots([(x, 9 + x % 8) for x in range(29, 440, 37)], 1.3, darker(STONE, 0.1))
    daisies = dots([(x, 4 + x % 2 * 16) for x in range(20, 470, 43)], 1.5, WHITE)
    finish = "".join(
        rect(454 + 4 * column, 6.5 + 4 * row, 4, 4, (WHITE, BARK)[(row + column) % 2], stroke=None)
        for row in range(3)
        for column in range(3)
    )
    return verge + track + ruts + pebbles + daisies + finish
