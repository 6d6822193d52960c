"""The cards and rows of lists, and the frames round items."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, CREAM, DARK_WOOD, GOLD, SAND, STRAW, WHITE, WOOD, darker, lighter
from kit.svg import circle, clipped, line, lit, path, place, rect, sparkle, star, vertical
from pictures.interface.materials import AMBER, HOLLOW, grain, rays, recess

ROW_HEIGHT = 70
# Dark enough for pure red and mid-grey text.
ROW_WOOD = "#3b2210"
DULL_WOOD = "#302a27"
DULL_RIM = "#8f8273"

# By an item's stars; 0 is the frame of a pressed or empty slot.
RARITY_COLOURS = [WOOD, "#a3a3a3", "#3fd435", "#2488ff", "#ec3fec", "#ffb400", "#ff4e00"]


def shop_card(frame, paper, band):
    """A lit window for the goods above a dark band for the price."""
    window = rect(6, 6, 138, 132, vertical(darker(paper, 0.1), paper, paper), 10, stroke=None)
    inside = rays(75, 54, 110, 12, WHITE, opacity=0.2) + path("M0 86 Q75 92 150 86 V144 H0 Z", band, stroke_width=1.5)
    return (
        rect(1, 1, 148, 142, lit(frame), 14)
        + window
        + clipped(inside, window)
        + rect(6, 6, 138, 132, None, 10, stroke_width=1.5)
    )


def paper_card(frame, paper):
    return (
        rect(1, 1, 98, 94, lit(frame), 12)
        + rect(5, 5, 90, 86, vertical(lighter(paper, 0.2), darker(paper, 0.06)), 8.5, stroke=darker(frame, 0.4),
               stroke_width=1.2)
        + rect(9, 9, 82, 78, None, 6, stroke=darker(paper, 0.25), stroke_width=1, stroke_dasharray="4 3.5", opacity=0.7)
    )


def plank(width, height, colour=ROW_WOOD, rim=WOOD):
    board = rect(4, 4, width - 8, height - 8, vertical(lighter(colour, 0.03), colour), 9, stroke=None)
    edge = rect(1, 1, width - 2, height - 2, vertical(lighter(rim, 0.1), darker(rim, 0.3)), 12, stroke_width=1.6)
    return edge + board + clipped(grain(0, 0, width, height, WOOD, 0.09), board)


def row(width, colour=ROW_WOOD, rim=WOOD):
    """A plank with a socket for a picture at its left end."""
    return plank(width, ROW_HEIGHT, colour, rim) + recess(7, 7, 56, 56, 7, darker(rim, 0.35))


@picture("mvlistmid.png", sheets.SMALL_PANELS, 480, ROW_HEIGHT)
def achievement_banner():
    return (
        rect(1, 1, 478, 68, vertical(lighter(GOLD), GOLD, AMBER), 14)
        + rect(4.5, 4.5, 471, 61, vertical(DARK_WOOD, ROW_WOOD), 11, stroke_width=1.2)
        + circle(35, 35, 28, HOLLOW, stroke=AMBER)
        + line([(91, 44), (405, 44)], AMBER, 1.5)
        + "".join(star(x, 44, 7, 3.3, lit(GOLD), stroke_width=1) for x in (228, 248, 268))
        + star(450, 36, 17, 8, lit(GOLD), stroke_width=1.5)
        + sparkle(430, 19, 6)
        + sparkle(466, 54, 4)
    )


def item_frame(colour, jewelled):
    """Hollow: the item and its count are drawn behind it."""
    ring = (3.5, 3.5, 53, 53, None, 10)
    jewel = star(0, 0, 5.5, 3.4, lighter(colour, 0.55), tips=4, stroke_width=1.2)
    jewels = "".join(place(jewel, x, y) for x in (6.5, 53.5) for y in (6.5, 53.5))
    return (
        rect(*ring, stroke_width=6.4)
        + rect(*ring, stroke=vertical(lighter(colour, 0.35), colour, darker(colour, 0.15)), stroke_width=3.6)
        + line([(16, 3), (34, 3)], WHITE, 1.1, opacity=0.75)
        + (jewels if jewelled else "")
    )


add_picture("mvshop1.png", sheets.WIDGETS, 150, 144, shop_card(STRAW, CREAM, ROW_WOOD))
add_picture("mvshop1_dis.png", sheets.WIDGETS, 150, 144, shop_card(DULL_RIM, "#a89c8a", DULL_WOOD))
add_picture("mvshop2.png", sheets.WIDGETS, 100, 96, paper_card(GOLD, CREAM))
add_picture("mvshop2_dis.png", sheets.WIDGETS, 100, 96, paper_card(BARK, darker(SAND, 0.26)))

add_picture("mvlist.png", sheets.WIDGETS, 310, ROW_HEIGHT, row(310))
add_picture("mvlistbig.png", sheets.WIDGETS, 660, ROW_HEIGHT, row(660))
add_picture("mvlistbig_dis.png", sheets.WIDGETS, 660, ROW_HEIGHT, row(660, DULL_WOOD, DULL_RIM))
add_picture("mvlistinfo.png", sheets.WIDGETS, 380, 38, plank(380, 38))

for stars, colour in enumerate(RARITY_COLOURS):
    add_picture(f"mvitem{stars}.png", sheets.WIDGETS, 60, 60, item_frame(colour, jewelled=stars >= 4))
