"""What lies over the town: the top bar, the side buttons and the buttons for placing a building."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, DARK_WOOD, GOLD, INK, ORANGE, PINK, PURPLE, RED, SAND, SKY, STEEL, WHITE
from kit.palette import WOOD, darker, lighter
from kit.svg import circle, curve, line, lit, path, place, polygon, rect, rod, sparkle, vertical
from pictures.currencies import gold_bar
from pictures.interface.materials import BUTTON_GREEN, HOLLOW, SHADE, boards, cross, gloss, recess, stud
from pictures.interface.materials import tick


@picture("mvlevelct.png", sheets.TOP_BAR, 700, 50)
def level_plate():
    return (
        rect(140, 20, 500, 10, vertical(lighter(WOOD), WOOD, BARK), 3)
        + "".join(stud(x, 25, 2) for x in (319, 490))
        + rect(22, 1, 133, 48, vertical(lighter(DARK_WOOD, 0.08), darker(DARK_WOOD)), 11)
        + rect(24, 3, 129, 44, None, 9, stroke=WOOD, stroke_width=1.2, opacity=0.7)
        + circle(24, 25, 22.5, lit(GOLD))
        + circle(24.5, 25, 17.5, vertical(WHITE, CREAM), stroke_width=1.4)
    )


@picture("mvmoneyct.png", sheets.TOP_BAR, 110, 28)
def counter():
    return rect(1, 1, 108, 26, lit(WOOD), 8) + rect(3, 4, 104, 20, vertical(HOLLOW, DARK_WOOD), 6, stroke_width=1)


@picture("btoptiontab1.png", sheets.TOP_BAR, 95, 110)
def reward_sign():
    """The game adds the reward at the top, a gold bar in the middle and a caption on the blue strip."""
    return (
        rect(9, 12, 77, 82, lit(WOOD), 13)
        + boards(14, 17, 67, 70, 9, board_height=22)
        + recess(14, 17, 67, 70, 9)
        + gloss(2, 77, 91, 25, 10, BLUE, 3)
    )


def side_button(colour, emblem):
    """A wooden medallion. `emblem` is drawn about the origin, some 55 across."""
    return (
        circle(40, 43, 36, SHADE, stroke=None, opacity=0.3)
        + circle(40, 39.5, 36, lit(WOOD))
        + curve("M9 29 A33 33 0 0 1 30 8", CREAM, 1.6, opacity=0.7)
        + recess(10, 9.5, 60, 60, 30, vertical(lighter(colour, 0.4), colour))
        + place(emblem, 40, 39)
    )


def stacked_bars():
    bars = "".join(place(gold_bar(), x, y, 0.72) for x, y in [(-30, -9), (-3, -9), (-17, -25)])
    return bars + sparkle(19, -17, 7)


def present():
    bow = path("M0 -12 C-4 -28 -20 -27 -16 -17 C-14 -12 -6 -12 0 -12 Z", lit(GOLD))
    return (
        rect(-17, -3, 34, 25, lit(RED), 3)
        + rect(-16, -2, 32, 4, darker(RED, 0.3), stroke=None)
        + bow
        + place(bow, mirrored=True)
        + rect(-21, -12, 42, 11, lit(lighter(RED, 0.12)), 3)
        + rect(-4.5, -12, 9, 34, lit(GOLD), stroke_width=1.5)
        + circle(0, -13, 4, GOLD, stroke_width=1.5)
    )


def cottage():
    return (
        rect(9, -22, 7, 14, darker(RED, 0.1), 1)
        + polygon([(-18, 20), (-18, -4), (0, -19), (18, -4), (18, 20)], lit(CREAM))
        + rod("M-23 -1 L0 -21 L23 -1", RED, 5.5)
        + path("M-12 20 V8 A5.5 5.5 0 0 1 -1 8 V20 Z", BARK, stroke_width=1.5)
        + circle(0, -6, 3.5, SKY, stroke_width=1.4)
    )


def hammer():
    head = path("M-12 -20 H6 Q14 -19 16 -10 Q10 -13 5 -11 V-9 H-12 Z", lit(STEEL))
    return rect(-3, -12, 6.5, 33, lit(ORANGE), 3) + head + rect(-15, -21, 6, 13, lit(STEEL), 2)


def four_arrows():
    outline = [(-5, -5), (-5, -14), (-11, -14), (0, -26), (11, -14), (5, -14)]
    corners = []
    for _ in range(4):
        corners += outline
        outline = [(-y, x) for x, y in outline]
    return polygon(corners, vertical(WHITE, CREAM, SAND)) + circle(0, 0, 2.5, ORANGE, stroke=None)


def clapperboard():
    def slat(y):
        bands = "".join(polygon([(x, y + 8), (x + 4, y), (x + 9, y), (x + 5, y + 8)], WHITE, stroke=None)
                        for x in (3, 15, 27))
        return rect(0, y, 40, 8, INK, 1.5) + bands + rect(0, y, 40, 8, None, 1.5)

    return (
        rect(-20, -6, 40, 26, lit(PURPLE), 4)
        + place(slat(0), -20, -11)
        + place(slat(-8), -20, -11, angle=-15)
        + polygon([(-5, 1), (8, 8.5), (-5, 16)], WHITE, stroke_width=1.5)
    )


def mirror_arrows():
    half = [(6, -14), (6, 14), (23, 0)]
    axis = line([(0, -19), (0, 19)], WHITE, 2.5, stroke_dasharray="4 4.5")
    return axis + polygon(half, GOLD) + place(polygon(half, WHITE), mirrored=True)


def dustbin():
    return (
        path("M-13 -8 H13 L11 17 Q11 20 8 20 H-8 Q-11 20 -11 17 Z", vertical(WHITE, STEEL))
        + curve("M-6 -1 L-5 14 M0 -1 V14 M6 -1 L5 14", darker(STEEL, 0.4), 2)
        + rod("M-5 -14 V-19 H5 V-14", WHITE, 1.8)
        + rect(-17, -14, 34, 7, WHITE, 3)
    )


SIDE_BUTTONS = {
    "btoption0": (PURPLE, stacked_bars()),
    "btoption12": (SKY, present()),
    "btoption14": (BUTTON_GREEN, place(cottage(), -3, -1) + place(hammer(), 19, 15, 0.8, 32)),
    "btoption15": (BLUE, four_arrows()),
    "btoption16": (ORANGE, four_arrows() + circle(20, 21, 14, lit(BUTTON_GREEN)) + place(tick(), 20, 21, 0.8)),
    "btoption17": (PINK, clapperboard()),
    "bthouseok": (BUTTON_GREEN, place(tick(), scale=1.6)),
    "bthousechange": (BLUE, mirror_arrows()),
    "bthousebom": (ORANGE, dustbin()),
    "bthousecancel": (RED, place(cross(), scale=1.55)),
}

# The game centres a ring of sparkles on (30, 30) of these, so they are smaller than the others.
GLOWING = ("btoption0", "btoption12", "btoption17")

for name, (colour, emblem) in SIDE_BUTTONS.items():
    side = 64 if name in GLOWING else 80
    add_picture(f"{name}.png", sheets.TOP_BAR, side, side, place(side_button(colour, emblem), scale=side / 80))
