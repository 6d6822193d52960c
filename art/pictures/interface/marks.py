"""Small wordless marks that are laid on cards and beside numbers."""

from baker.registry import picture
from kit import sheets
from kit.palette import BLUE, CREAM, GOLD, GRASS, INK, RED, SKY, STEEL, WHITE, WOOD, darker, lighter
from kit.svg import circle, curve, line, lit, path, place, polygon, radial, rect, rod, sparkle, star, text
from pictures.interface.materials import AMBER, BUTTON_GREEN, rays, round_key, symbol, tick


def ticked_seal(x, y, colour):
    return (
        star(x, y, 23, 20, lit(colour), tips=14)
        + circle(x, y, 16, darker(colour, 0.15), stroke=lighter(colour, 0.5), stroke_width=1.3)
        + place(tick(), x, y, 0.95)
    )


@picture("mvitemempty.png", sheets.WIDGETS, 52, 52)
def taken_seal():
    return ticked_seal(26, 26, RED)


@picture("mvitemempty2.png", sheets.WIDGETS, 110, 52)
def all_owned_ribbon():
    tail = polygon([(40, 15), (3, 19), (12, 29), (5, 41), (40, 37)], lit(darker(RED, 0.12)))
    return tail + place(tail, 110, mirrored=True) + ticked_seal(55, 26, RED)


@picture("mvitemlock.png", sheets.WIDGETS, 48, 48)
def padlock():
    return (
        rod("M16 23 V17 A8 8 0 0 1 32 17 V23", STEEL, 3.5)
        + rect(10, 21, 28, 21, lit(GOLD), 5)
        + path("M22.3 31.5 A3.2 3.2 0 1 1 25.7 31.5 L26.3 37 H21.7 Z", INK, stroke=None)
        + line([(14, 26), (14, 32)], WHITE, 1.6, opacity=0.7)
    )


@picture("mvdonhang.png", sheets.WIDGETS, 30, 34)
def order_clipboard():
    clipboard = (
        rect(-11, -13, 22, 27, lit(WOOD), 3, stroke_width=1.6)
        + rect(-8, -9, 16, 20, WHITE, 1, stroke_width=1)
        + rect(-5, -15, 10, 5, STEEL, 2, stroke_width=1.3)
        + curve("M0 -5 V2 M0 7 v0.1", RED, 3.4)
    )
    return place(clipboard, 15, 18, angle=-8)


@picture("mvdonhangok.png", sheets.WIDGETS, 32, 32)
def order_ready():
    return round_key(32, 23, BUTTON_GREEN, place(tick(), scale=0.62))


@picture("mvplaytime.png", sheets.WIDGETS, 48, 48)
def stopwatch():
    hours = "".join(place(line([(0, -12), (0, -10)], width=1.4), 24, 27, angle=90 * n) for n in range(4))
    return (
        rect(19, 2, 10, 7, lit(GOLD), 2)
        + circle(24, 27, 19, lit(BLUE))
        + circle(24, 27, 14, CREAM, stroke_width=1.5)
        + path("M24 27 V14 A13 13 0 0 1 35.3 33.5 Z", SKY, stroke=None)
        + hours
        + line([(24, 18), (24, 27), (31, 31)], width=2.5)
    )


@picture("mvexpicon.png", sheets.TOP_BAR, 48, 48)
def experience_star():
    return star(24, 26, 23.5, 13.5, lit("#38aef5")) + text("XP", 24, 32, 17, WHITE, 1.8) + sparkle(38, 8, 6)


@picture("mvlvicon.png", sheets.TOP_BAR, 48, 48)
def level_shield():
    return (
        path("M24 2 Q33 8 43 7 C44 28 38 40 24 46 C10 40 4 28 5 7 Q15 8 24 2 Z", lit(GOLD))
        + path("M24 7.5 Q31 12 38.5 12 C38.5 27 34 36 24 41 C14 36 9.5 27 9.5 12 Q17 12 24 7.5 Z", lit(BLUE),
               stroke_width=1.3)
        + symbol("M17 22 L24 16 L31 22 M18 31 L24 26 L30 31", 3)
    )


@picture("mvlencap.png", sheets.WIDGETS, 40, 44)
def level_up_arrow():
    arrow = polygon([(20, 3), (36, 22), (27, 22), (27, 40), (13, 40), (13, 22), (4, 22)], lit(GRASS))
    return arrow + line([(19, 9), (11, 19)], WHITE, 1.8, opacity=0.8) + sparkle(34, 7, 5.5)


@picture("js_shengli.png", sheets.SMALL_PANELS, 170, 170)
def sunburst():
    """It turns behind a number, so it has no top or bottom."""
    light = radial(WHITE, (lighter(GOLD, 0.6), 1), (GOLD, 0.8), (GOLD, 0))
    return (
        circle(85, 85, 76, light, stroke=None, opacity=0.6)
        + rays(85, 85, 85, 12, light)
        + star(85, 85, 52, 41, radial(GOLD, GOLD, AMBER), tips=12)
        + circle(85, 85, 36, radial(lighter(BLUE, 0.15), BLUE, darker(BLUE, 0.15)))
        + circle(85, 85, 32, None, stroke=WHITE, stroke_width=1.2, opacity=0.6)
        + "".join(place(sparkle(0, -66, 7), 85, 85, angle=15 + 90 * n) for n in range(4))
    )
