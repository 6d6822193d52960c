"""The coin, the gold bar and the cup. Each is drawn in a 48 × 48 box."""

from baker.registry import picture
from kit import sheets
from kit.palette import GOLD, ORANGE, WHITE, darker, lighter, mix
from kit.svg import circle, curve, line, lit, path, polygon, rect, rod, star

DEEP_GOLD = mix(GOLD, ORANGE, 0.55)


@picture("mvgold.png", sheets.TOP_BAR, 48, 48)
def coin():
    return (
        circle(24, 25.5, 20.5, darker(DEEP_GOLD))
        + circle(24, 23, 20.5, lit(GOLD))
        + circle(24, 23, 14.5, lighter(GOLD, 0.2), stroke=DEEP_GOLD)
        + star(24, 23.5, 10.5, 4.8, lighter(GOLD, 0.7), stroke=DEEP_GOLD, stroke_width=1.5)
        + curve("M8.5 18 A17 17 0 0 1 18 7.5", WHITE, 2, opacity=0.8)
    )


@picture("mvmoney.png", sheets.TOP_BAR, 48, 48)
def gold_bar():
    return (
        polygon([(32, 21), (41, 12), (46, 29), (37, 40)], DEEP_GOLD)
        + polygon([(8, 21), (18, 12), (41, 12), (32, 21)], lighter(GOLD, 0.55))
        + polygon([(8, 21), (32, 21), (37, 40), (2, 40)], lit(GOLD))
        + line([(11, 26), (26, 26)], WHITE, 2, opacity=0.85)
        + star(9, 9, 7, 1.8, WHITE, tips=4, stroke=None)
    )


@picture("mvthecup.png", sheets.TOP_BAR, 48, 48)
def cup():
    return (
        rod("M13 10 C1 8 3 24 15 24 M35 10 C47 8 45 24 33 24", DEEP_GOLD, 2.5)
        + rect(20.5, 28, 7, 11, DEEP_GOLD)
        + rect(13, 38, 22, 7, lit(GOLD), 2)
        + path("M11 4 H37 V15 C37 26 31 31 24 31 C17 31 11 26 11 15 Z", lit(GOLD))
        + star(24, 16.5, 6.5, 2.9, lighter(GOLD, 0.75), stroke=DEEP_GOLD, stroke_width=1)
        + curve("M14.5 8 V16", WHITE, 2, opacity=0.8)
    )
