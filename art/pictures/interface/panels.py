"""The dialogs' panels, their inner plates and the other surfaces that text is written on."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, CREAM, GOLD, GRASS, ORANGE, RED, SAND, WOOD, darker, lighter, mix
from kit.svg import circle, clipped, horizontal, lit, path, place, polygon, rect, vertical
from pictures.interface.materials import HOLLOW, SHADE, boards, gloss, grain, leaf, recess, stud

RIM = 12


def corner_brace():
    """For the top left corner of a frame."""
    plate = path("M1 36 V19 A18 18 0 0 1 19 1 H36 Q40 6.5 36 12 H21 A9 9 0 0 0 12 21 V36 Q6.5 40 1 36 Z", lit(GOLD))
    return plate + stud(30, 6.5, 2.2) + stud(6.5, 30, 2.2)


def framed_boards(width, height, content=None):
    """A wooden frame with brass corners, round `content` or else round bare boards."""
    outer = rect(1, 1, width - 2, height - 2, vertical(lighter(WOOD, 0.18), WOOD, darker(WOOD, 0.16)), 18)
    inner = (RIM, RIM, width - 2 * RIM, height - 2 * RIM, 9)
    corners = [(0, 0, 0), (width, 0, 90), (width, height, 180), (0, height, 270)]
    return (
        outer
        + clipped(grain(0, 0, width, height, BARK, 0.55), outer)
        + rect(3.5, 3.5, width - 7, height - 7, None, 15.5, stroke=CREAM, stroke_width=1.4, opacity=0.4)
        + (clipped(content, rect(*inner[:4], WOOD, inner[4])) if content else boards(*inner))
        + recess(*inner)
        + "".join(place(corner_brace(), x, y, angle=angle) for x, y, angle in corners)
    )


def inner_plate(width, height):
    lip = rect(1, 3, width - 2, height - 4, None, 12, stroke=WOOD, opacity=0.45)
    return lip + recess(1, 1, width - 2, height - 4, 12, vertical(mix(HOLLOW, SHADE, 0.3), HOLLOW))


@picture("bgmask.png", sheets.WIDGETS, 800, 480, density=0.05)
def dim_mask():
    return rect(0, 0, 800, 480, "#120a04", stroke=None, opacity=0.58)


@picture("bgmessage.png", sheets.SMALL_PANELS, 600, 70)
def toast():
    return (
        rect(1, 1, 598, 68, lit(WOOD), 18)
        + rect(5.5, 5.5, 589, 59, vertical("#4d2e18", HOLLOW), 14, stroke_width=1.5)
        + leaf(24, 8, -8, 0.75)
        + leaf(24, 8, 165, 0.75)
        + leaf(576, 62, 172, 0.75)
        + leaf(576, 62, -15, 0.75)
    )


@picture("mvtitle.png", sheets.WIDGETS, 193, 60)
def title_plate():
    sprig = leaf(9, 11, -8, 0.9) + leaf(9, 11, 88, 0.75, GRASS) + circle(9, 11, 3.2, RED, stroke_width=1.3)
    return gloss(5, 10, 183, 39, 13, ORANGE) + sprig + place(sprig, 193, mirrored=True)


@picture("mvtxt.png", sheets.WIDGETS, 48, 42)
def text_box():
    return rect(1, 1, 46, 40, SAND, 10) + rect(2.5, 5, 43, 34.5, lighter(CREAM, 0.7), 8, stroke=None)


@picture("mvline.png", sheets.WIDGETS, 340, 10)
def rule():
    fading = horizontal((WOOD, 0), WOOD, SAND, WOOD, (WOOD, 0))
    diamond = polygon([(164, 5), (170, 1), (176, 5), (170, 9)], lighter(GOLD), stroke_width=1)
    return rect(0, 4, 340, 2, fading, stroke=None) + diamond


for name, sheet, size in [
    ("formview", sheets.LARGE_PANELS, (700, 420)),
    ("formviewbottom", sheets.LARGE_PANELS, (800, 250)),
    ("formview2", sheets.SMALL_PANELS, (415, 250)),
    ("formview4", sheets.SMALL_PANELS, (415, 420)),
]:
    add_picture(f"{name}.png", sheet, *size, framed_boards(*size))

for name, size in [("formviewct", (380, 350)), ("formviewct2", (670, 135))]:
    add_picture(f"{name}.png", sheets.SMALL_PANELS, *size, inner_plate(*size), density=1)
