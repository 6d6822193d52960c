"""Progress bars. Each is a trough, a fill and the plain mask that uncovers the fill."""

from baker.registry import add_picture
from kit import sheets
from kit.palette import BLUE, GRASS, WHITE, WOOD, darker, lighter
from kit.svg import clipped, lit, polygon, rect, vertical
from pictures.interface.materials import HOLLOW


def trough(width, height, rim):
    frame = rect(0.8, 0.8, width - 1.6, height - 1.6, lit(WOOD), height / 2 - 0.8, stroke_width=1.5)
    return frame + rect(rim, rim, width - 2 * rim, height - 2 * rim, HOLLOW, height / 2 - rim, stroke_width=1)


def striped_fill(width, height, rim, colour):
    inset = rim + 0.4
    tall = height - 2 * inset
    paint = vertical(lighter(colour, 0.35), colour, darker(colour, 0.2))
    fill = rect(inset, inset, width - 2 * inset, tall, paint, tall / 2, stroke=None)
    stripes = "".join(
        polygon([(x, height), (x + height / 2, 0), (x + height, 0), (x + height / 2, height)], WHITE, stroke=None,
                opacity=0.14)
        for x in range(0, width, height)
    )
    glint = rect(height / 2, inset + tall / 7, width - height, tall / 5, WHITE, tall / 10, stroke=None, opacity=0.45)
    return fill + clipped(stripes, fill) + glint


def add_bar(names, sheet, width, height, rim, colour):
    back, fill, mask = (f"{name}.png" for name in names)
    add_picture(back, sheet, width, height, trough(width, height, rim))
    add_picture(fill, sheet, width, height, striped_fill(width, height, rim, colour))
    add_picture(mask, sheet, width, height, rect(0, 0, width, height, WHITE, stroke=None), density=1)


add_bar(("logoload1", "logoload2", "logoload3"), sheets.TITLE, 493, 41, 7, GRASS)
add_bar(("mvtimect", "mvtime", "mvtime_dis"), sheets.WIDGETS, 90, 14, 1.8, GRASS)
add_bar(("mvexpct", "mvexp", "mvexpmask"), sheets.WIDGETS, 150, 13, 1.8, BLUE)
