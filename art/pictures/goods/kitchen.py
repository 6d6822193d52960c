"""The factory's cooked foods and drinks."""

from kit.palette import BARK, BLUE, CREAM, DARK_WOOD, GOLD, LEAF, ORANGE, PINK, PURPLE, RED, WHITE, WOOD
from kit.palette import darker, lighter, mix
from kit.svg import blob, circle, curve, ellipse, lit, path, place, rect, rod, star, vertical
from pictures.goods import harvest
from pictures.goods.parts import CHINA, GLASS, centred, dots, gingham, gleam, icon, leaf, patterned, steam


@icon(24)
def popcorn():
    popped = blob([(-4, 1, 5.5), (4, 2, 5.5), (0, -4, 5.5)], lighter(CREAM, 0.5)) + circle(0, 1, 2.4, GOLD, stroke=None)
    heap = ((40, 13), (28, 18), (52, 18), (19, 29), (61, 29), (40, 23), (32, 32), (48, 32))
    stripes = "".join(
        path(f"M{40 + at - 5} 30 h10 L{40 + at * 0.68 + 3.4} 78 h-6.8 Z", RED, stroke=None) for at in (-20, 0, 20)
    )
    return (
        "".join(place(popped, x, y, 0.9, x * 17) for x, y in heap)
        + patterned("M15 35 q5 -4 10 1 q5 -4 10 1 q5 -4 10 0 q5 -5 10 -1 q5 -5 10 -1 L57 76 H23 Z", lit(WHITE), stripes)
        + circle(40, 56, 9.5, lit(GOLD), stroke_width=1.6)
        + star(40, 56.4, 6, 2.7, WHITE, stroke=None)
    )


@icon(25)
def ketchup():
    bottle = (
        path("M36 12 L38 1 H42 L44 12 Z", WHITE)
        + path("M31 18 C30 28 22 30 22 42 V70 Q22 77 29 77 H51 Q58 77 58 70 V42 C58 30 50 28 49 18 Z", lit(RED))
        + rect(29, 11, 22, 9, lit(WHITE), 2.5)
        + rect(26.5, 41, 27, 28, CREAM, 8, stroke_width=1.5)
        + centred(harvest.tomato(), 40, 55, 0.3)
        + gleam("M27 37 Q29 31 34 26")
    )
    return centred(bottle, 40, 41, 0.97, 14)


@icon(26)
def cheese():
    holes = ((20, 52, 5), (38, 58, 6.5), (57, 50, 4.5), (66, 64, 6), (45, 45, 3), (9, 63, 4))
    pits = "".join(
        circle(x, y, r, darker(mix(GOLD, ORANGE, 0.5), 0.1), stroke=None)
        + circle(x + 0.8, y + 1, r - 1.4, mix(GOLD, ORANGE, 0.35), stroke=None)
        for x, y, r in holes
    )
    return (
        path("M5 41 L48 12 Q70 17 75 36 Z", lighter(GOLD, 0.5))
        + ellipse(46, 24, 5.5, 2.8, GOLD, stroke=None)
        + ellipse(58, 31, 4, 2, GOLD, stroke=None)
        + ellipse(33, 33, 4, 2, GOLD, stroke=None)
        + patterned("M5 41 L75 36 V64 L5 70 Z", lit(GOLD), pits)
    )


@icon(27)
def strawberry_jam():
    return (
        path("M22 24 Q14 30 14 40 V66 Q14 76 24 76 H56 Q66 76 66 66 V40 Q66 30 58 24 Z", lit("#c62848"))
        + ellipse(40, 55, 17, 15, CREAM, stroke_width=1.5)
        + centred(harvest.strawberry(), 40, 55, 0.34)
        + gleam("M19 44 V62")
        + gingham("M20 7 Q40 2 60 7 L62 19 L71 31 L59 30 L53 36 L40 32 L27 36 L21 30 L9 31 L18 19 Z", RED)
        + rod("M18 19 Q40 24 62 19", WOOD, 2)
    )


@icon(28)
def milk_tea():
    pearls = [(30, 70), (38, 71), (46, 71), (52, 68), (33, 63), (42, 64), (49, 61), (28, 58)]
    drink = rect(10, 31, 60, 50, vertical(CREAM, "#dcae7c", "#c48850"), stroke=None)
    drink += dots(pearls, 3.5, darker(DARK_WOOD, 0.4)) + dots([(x - 1, y - 1) for x, y in pearls], 0.9, CREAM)
    return (
        path("M21 26 C21 8 59 8 59 26 Z", GLASS)
        + rod("M41 26 L49 5", mix(PINK, RED, 0.4), 4.5)
        + patterned("M20 27 H60 L55 72 Q54 77 49 77 H31 Q26 77 25 72 Z", GLASS, drink)
        + rect(16, 23, 48, 6.5, lit(WHITE), 3)
        + leaf(35, 52, 17, 42, outline=1.2)
        + gleam("M26 35 L27.5 50")
    )


@icon(29)
def grape_juice():
    juice = rect(5, 27, 60, 55, lit(PURPLE), stroke=None) + ellipse(33, 27, 22, 4, lighter(PURPLE), stroke=None)
    juice += dots([(39, 40), (30, 50), (43, 52), (27, 63)], 1.7, lighter(PURPLE, 0.6))
    return (
        rod("M48 22 C72 18 70 48 53 52", GLASS, 3.5)
        + patterned("M10 8 Q32 13 51 8 C44 26 58 36 58 56 Q58 75 42 75 H24 Q9 75 9 56 C9 36 24 26 10 8 Z", GLASS, juice)
        + gleam("M20 38 Q14 48 15 60")
        + centred(harvest.grapes(), 60, 58, 0.5, -10)
    )


@icon(30)
def truffle_soup():
    shaving = ellipse(0, 0, 6.5, 3.4, lighter(BARK, 0.25), stroke=DARK_WOOD)
    shaving += curve("M-3 0 q1.5 -2 3 0 t3 0", CREAM, 0.9)
    beading = curve("M2 48 Q40 73 78 48", CHINA, 3, stroke_dasharray="0 7")
    return (
        rect(27, 67, 26, 8, darker(BLUE), 3)
        + patterned("M5 39 C5 82 75 82 75 39 Z", lit(BLUE), beading)
        + ellipse(40, 39, 35, 14, CHINA)
        + ellipse(40, 40, 30, 10.5, lit("#efcf95"), stroke_width=1.2)
        + rod("M58 38 L72 18", WOOD, 3.5)
        + "".join(place(shaving, x, y) for x, y in ((24, 40), (37, 36), (43, 44)))
        + dots([(32, 45), (48, 36), (53, 42), (29, 34)], 1.5, LEAF)
        + steam(37, 21)
    )
