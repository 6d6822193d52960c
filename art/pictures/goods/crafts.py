"""The factory's handiwork."""

from kit.palette import BARK, CREAM, GOLD, ORANGE, RED, SKY, STRAW, WHITE, darker, lighter
from kit.svg import circle, curve, ellipse, lit, path, radial, rect, rod
from pictures.goods.harvest import blossom
from pictures.goods.parts import centred, dots, gleam, icon, oval, patterned


@icon(31)
def straw_hat():
    plait = {"stroke": darker(STRAW, 0.25), "stroke_width": 1.3, "stroke_dasharray": "4 3"}
    rings = "".join(ellipse(40, 49, r, r / 2.1, None, **plait) for r in (26, 32))
    brim = patterned(oval(40, 50, 37, 18), lit(STRAW), rings)
    weave = path("M20 29 Q40 37 60 29 M22 22 Q40 29 58 22", **plait) + curve("M16 40 Q40 54 64 40", RED, 9)
    crown = patterned("M20 46 C18 6 62 6 60 46 Q40 58 20 46 Z", lit(lighter(STRAW, 0.15)), weave)
    return centred(brim + crown + blossom(53, 45, 8), 40, 39, 1, -12)


@icon(32)
def woollen_scarf():
    def tail(angle, x, colour):
        stripes = curve("M20 50 H60 M20 60 H60", CREAM, 4.5)
        fringe = rod("M33 68 v7 M38 68 v7 M43 68 v7 M48 68 v7", CREAM, 1.8)
        return centred(fringe + patterned("M32 26 H49 L51 69 H30 Z", lit(colour), stripes), x, 40, 1, angle)

    collar = "M14 14 Q40 32 66 14 Q73 24 66 32 Q40 47 14 32 Q7 24 14 14 Z"
    stitches = " ".join(f"M{x} {28 - (x - 40) ** 2 / 75:.1f} l2.5 3 l2.5 -3" for x in range(15, 62, 8))
    return (
        ellipse(40, 16, 26, 11, RED)
        + ellipse(40, 17, 18, 5.5, darker(RED, 0.5))
        + tail(14, 35, darker(RED, 0.15))
        + tail(-14, 52, RED)
        + patterned(collar, lit(RED), curve(stitches, CREAM, 1.6))
    )


@icon(33)
def cotton_shirt():
    cloth = "#7cc4ee"
    shirt = "M29 10 L14 16 L3 36 L15 43 L20 35 V70 Q40 77 60 70 V35 L65 43 L77 36 L66 16 L51 10 Z"
    seams = curve("M4 32 L18 40 M76 32 L62 40", WHITE, 4) + rect(36, 20, 8, 60, lighter(SKY), stroke=None)
    return (
        patterned(shirt, lit(cloth), seams)
        + path("M29 9 H51 L40 24 Z", darker(cloth, 0.35))
        + path("M29 7 L40 22 L31 29 L24 14 Z M51 7 L40 22 L49 29 L56 14 Z", WHITE, stroke_width=1.7)
        + path("M47 37 h9 v8 l-4.5 3 l-4.5 -3 Z", lighter(cloth), stroke_width=1.3)
        + dots([(40, y) for y in (33, 44, 55, 66)], 1.8, BARK)
    )


@icon(34)
def beeswax_candle():
    brass = "#d9a03f"
    drips = "M24 33 Q39 25 54 33 V39 Q50 42 48 38 C48 50 41 49 42 39 Q35 41 32 39 Q26 47 24 39 Z"
    comb = " ".join(f"M{x + y % 2 * 4} {y} l4 -2.3 l4 2.3 v4.7" for y in range(37, 70, 7) for x in range(18, 56, 8))
    return (
        circle(39, 19, 19, radial((lighter(GOLD), 0.9), (GOLD, 0)), stroke=None)
        + rod("M63 65 C80 64 76 47 66 53 Q62 57 63 65", brass, 2.5)
        + ellipse(38, 67, 29, 9, lit(brass))
        + patterned("M25 33 V64 Q39 72 53 64 V33 Z", lit(GOLD), curve(comb, darker(brass, 0.1), 1.2))
        + path(drips, lighter(GOLD, 0.6))
        + curve("M39 33 V26")
        + path("M40 4 C42 12 47 15 47 20 A8 8 0 0 1 31 20 C31 14 37 11 40 4 Z", ORANGE, stroke_width=1.5)
        + path("M39 14 Q47 25 39 26 Q32 25 39 14 Z", lighter(GOLD, 0.6), stroke=None)
    )


@icon(35)
def silk_lantern():
    ribs = "".join(ellipse(40, 35, rx, 23, None, stroke=GOLD, stroke_width=1.3) for rx in (8, 20))
    return (
        rod("M40 10 V3 M40 58 V66", GOLD, 1.6)
        + path("M37 66 H43 L47 78 H33 Z", lit(RED), stroke_width=1.6)
        + circle(40, 66, 3.2, GOLD, stroke_width=1.5)
        + patterned(oval(40, 35, 30, 22), radial(lighter(GOLD, 0.2), ORANGE, RED, darker(RED, 0.12)), ribs)
        + rect(28, 9, 24, 7, lit(GOLD), 2.5)
        + rect(28, 54, 24, 7, lit(GOLD), 2.5)
        + gleam("M15 32 Q16 24 23 20")
    )
