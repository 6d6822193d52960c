"""The buildings that the town starts with."""

from kit.iso import Box, at, between, drum, face, iso, on_left, patch, shingled
from kit.palette import (
    BARK, BLUE, CREAM, GOLD, LEAF, ORANGE, PINE, PINK, PURPLE, RED, STEEL, STONE, STRAW, WHITE, WOOD, darker, lighter,
)
from kit.svg import circle, curve, lit, path, place, polygon, rect, shadow, star
from pictures.currencies import coin, cup
from pictures.town import parts
from pictures.town.parts import arched_window, door, kind, window, window_box, yard
from pictures.town.plants import bush, tuft

MARBLE = "#f4ecdc"
PAVING = "#dcd3c0"
TERRACOTTA = "#e2673f"


@kind(1, 201, 2, 2)
def farmhouse():
    house = Box(0.42, 0.6, 1.3, 1.15, 52)
    porch = Box(0.72, 0.34, 0.7, 0.26, 5)
    chimney = Box(0.72, 1.3, 0.2, 0.2, 34, 72)
    attic = circle(0, -70, 7.5, parts.GLASS, stroke_width=1.5) + curve("M0 -76 v12 M-6 -70 h12", CREAM, 1.5)
    return (
        yard(parts.PASTURE)
        + patch(0.88, 0.04, 0.38, 0.4, PAVING, rounding=0.05, stroke=None)
        + house.shadow()
        + house.solid(CREAM, rows=7)
        + house.left(window(-30, -17, 12) + window(30, -17, 12) + place(door(0, BLUE), 0, -5))
        + house.right("".join(window(x, -18, shutters=PINE) + window_box(x, -16) for x in (-18, 18)))
        + house.roof([(0.5, 44)], TERRACOTTA, CREAM, rows=5)
        + house.left(attic)
        + chimney.solid("#c9826a", parts.DOORWAY, rows=5, columns=2)
        + chimney.above(parts.smoke())
        + porch.solid(WOOD)
        + "".join(at(parts.post(41, WHITE, 4), u, 0.42, 5) for u in (1.38, 0.76))
        + shingled((0.72, 0.38, 46), (1.42, 0.38, 46), (1.42, 0.6, 52), (0.72, 0.6, 52), TERRACOTTA, 2, 5)
        + at(parts.barrel(parts.WATER), 0.24, 1.72, scale=0.85)
        + at(bush() + parts.blossom(-8, -12, PINK) + parts.blossom(7, -16, WHITE), 1.72, 0.3, scale=0.8)
        + at(bush() + parts.blossom(-7, -15, RED) + parts.blossom(9, -9, GOLD), 0.36, 0.42, scale=0.8)
        + parts.fence((0.1, 1.35), (0.1, 0.45), parts.picket(16, width=5), 7, WHITE, (7,))
    )


def order_slip(x, y, angle, colour):
    paper = rect(-6, 0, 12, 16, WHITE, 1, stroke_width=1) + circle(0, 6.5, 2.8, colour, stroke=None)
    return place(paper + curve("M-3.5 12 h7", STONE, 1.2) + circle(0, 0.5, 1.5, RED, stroke_width=0.7), x, y, 1, angle)


@kind(2, 130)
def orders_board():
    slips = ((-16, -63, -5, GOLD), (0, -62, 3, RED), (16, -63, -2, LEAF), (-9, -43, 4, ORANGE), (9, -44, -5, PURPLE))
    board = (
        "".join(place(parts.post(72, BARK), x, 0) for x in (-28, 28))
        + rect(-31, -70, 62, 50, WOOD, 2)
        + rect(-26, -66, 52, 42, "#e6bd7c", 1, stroke=BARK, stroke_width=1.2)
        + "".join(order_slip(*slip) for slip in slips)
    )
    return (
        shadow(4, -30, 44, 17)
        + on_left(board, 0.5, 0.45)
        + shingled((-0.08, 0.33, 73), (1.08, 0.33, 73), (1.08, 0.5, 76), (-0.08, 0.5, 76), PINE, 2, 6)
        + at(parts.sack(), 0.62, 0.2, scale=0.8)
        + at(tuft(PINE), 0.06, 0.42)
    )


@kind(13, 186, 2, 2)
def barn():
    hall = Box(0.3, 0.3, 1.35, 1.05, 48)
    silo = drum(25, 88, STEEL, bands=5) + path("M-27 -88 A27 27 0 0 1 27 -88 A27 13 0 0 1 -27 -88 Z", lit(BLUE))
    doors = (
        rect(-24, -40, 48, 40, darker(RED, 0.3))
        + curve("M-22 -2 V-38 H22 V-2 Z M0 -38 V-2 M-22 -38 L0 -2 L22 -38 M-22 -2 L0 -38 L22 -2", CREAM, 2.8)
        + rect(-9, -70, 18, 20, parts.DOORWAY, stroke=CREAM, stroke_width=2.8)
        + path("M-8 -51 v-5 l4 -4 l3 3 l4 -4 l5 6 v4 Z", STRAW, stroke=None)
    )
    return (
        yard()
        + hall.shadow()
        + at(shadow(4, 2, 30, 13) + silo, 0.5, 1.62)
        + hall.solid(RED, columns=10)
        + hall.right(window(-16, -15) + window(16, -15))
        + hall.roof([(0.2, 30), (0.5, 44), (0.8, 30)], "#6495bf", RED, rows=1, columns=9)
        + hall.left(doors)
        + at(parts.haystack(), 1.72, 0.24, scale=0.8)
        + at(parts.sack(), 0.15, 0.85)
        + at(parts.sack(STRAW), 0.14, 0.6, scale=0.9)
    )


def awning(start, end, back_start, back_end, colours, stripes):
    """Striped cloth with a scalloped hem, falling towards the line from `start` to `end`."""
    markup = ""
    for n in range(stripes):
        near, far = (
            [between(*ends, (n + k) / stripes) for k in (0, 1)] for ends in ((start, end), (back_start, back_end))
        )
        (x1, y1), (x2, y2) = iso(*near[0]), iso(*near[1])
        colour = colours[n % 2]
        markup += path(f"M{x1} {y1} C{x1} {y1 + 12} {x2} {y2 + 12} {x2} {y2} Z", darker(colour, 0.1), stroke_width=1.4)
        markup += face([*near, *reversed(far)], colour, stroke=None)
    return markup + face([start, end, back_end, back_start], None)


def crate(u, v, colour, base=0):
    box = Box(u, v, 0.32, 0.3, 10, base)
    return box.solid(lighter(WOOD, 0.2), BARK, rows=2) + box.above(parts.heap(colour), 1)


@kind(6, 185, 2, 2)
def market_stall():
    counter = Box(0.35, 0.5, 1.35, 0.42, 24)
    shelves = Box(0.35, 1.3, 1.35, 0.2, 66)
    return (
        yard(PAVING)
        + Box(0.35, 0.5, 1.35, 1, 0).shadow()
        + shelves.solid(BARK, rows=4)
        + counter.solid(WOOD, columns=8)
        + "".join(crate(u, 0.54, colour, 24) for u, colour in ((1.28, RED), (0.87, GOLD), (0.46, PURPLE)))
        + "".join(at(parts.post(76, CREAM, 5), u, 0.52) for u in (1.7, 0.35))
        + awning((0.25, 0.62, 76), (1.8, 0.62, 76), (0.25, 1.55, 74), (1.8, 1.55, 74), (RED, WHITE), 9)
        + at(parts.post(12, BARK, 4) + place(coin(), -18, -44, 0.75), 1.02, 1.0, 74)
        + at(parts.barrel(), 0.2, 1.62)
        + at(parts.sack(), 0.18, 1.2)
        + crate(1.35, 0.12, LEAF)
        + crate(0.3, 0.12, ORANGE)
    )


def steps(u, v, du, dv, count):
    """A plinth of shrinking slabs, four units each."""
    inset = 0.08
    return "".join(
        Box(u + n * inset, v + n * inset, du - 2 * n * inset, dv - 2 * n * inset, 4, 4 * n).solid(PAVING)
        for n in range(count)
    )


@kind(14, 207, 2, 2)
def hall_of_fame():
    chamber = Box(0.45, 0.85, 1.15, 0.8, 52, 12)
    frieze = Box(0.38, 0.46, 1.29, 1.24, 9, 64)
    column = drum(7, 3, MARBLE) + place(drum(5, 49, MARBLE), 0, -3) + curve("M-1.5 -2 V-48 M2 -2 V-48", STONE, 0.8)
    banner = path("M-6 -46 h12 v28 l-6 -5 l-6 5 Z", BLUE, stroke_width=1.3) + star(0, -35, 4.5, 2, GOLD, stroke=None)
    return (
        Box(0.16, 0.16, 1.7, 1.7, 0).shadow()
        + steps(0.14, 0.14, 1.76, 1.76, 3)
        + chamber.solid(darker(MARBLE, 0.06), rows=6, columns=4)
        + chamber.left(door(0, GOLD, 24, 38))
        + chamber.right(place(banner, -13, 0) + place(banner, 13, 0))
        + patch(0.88, 0.3, 0.3, 0.55, RED, 12, 0.01, stroke_width=1.2)
        + face([(0.88, 0.3, 12), (1.18, 0.3, 12), (1.18, 0.08, 0), (0.88, 0.08, 0)], RED, stroke_width=1.2)
        + "".join(at(column, u, 0.54, 12) for u in (1.58, 1.27, 0.78, 0.47))
        + frieze.solid(MARBLE)
        + frieze.roof([(0.5, 32)], "#5a86cf", MARBLE, rows=1, columns=10, eaves=0.07, trim=GOLD)
        + frieze.left(star(0, -20, 10, 4.5, GOLD, stroke_width=1.3))
        + frieze.above(parts.pennant(RED, 28), 32)
    )


@kind(15, 209, 2, 2)
def trophy_hall():
    hall = Box(0.38, 0.38, 1.25, 1.25, 50, 4)
    cornice = Box(0.32, 0.32, 1.37, 1.37, 6, 54)
    dome = (
        drum(39, 9, MARBLE)
        + path("M-36 -10 C-36 -54 36 -54 36 -10 A36 17 0 0 1 -36 -10 Z", lit("#45b5a5"))
        + curve("M0 -42 Q-22 -30 -21 3 M0 -42 V6 M0 -42 Q22 -30 21 3", GOLD, 1.6)
        + place(cup(), -25, -85, 1.05)
    )
    rosette = polygon([(-4, -42), (-6, -32), (0, -36), (6, -32), (4, -42)], BLUE, stroke_width=1)
    return (
        yard(PAVING)
        + hall.shadow()
        + steps(0.28, 0.28, 1.45, 1.45, 1)
        + hall.solid("#d98a62", rows=8, columns=6)
        + hall.left(parts.arch(0, 0, 30, 40, MARBLE, stroke_width=1.4) + door(0, PURPLE, 22, 35))
        + hall.left("".join(place(rosette + circle(0, -42, 5, GOLD, stroke_width=1.2), x, 11) for x in (-27, 27)))
        + hall.right("".join(arched_window(x, -12, 14, 29, lit(GOLD)) for x in (-24, 0, 24)))
        + cornice.solid(MARBLE, "#cdbfa6")
        + cornice.above(dome)
        + "".join(at(circle(0, -4, 4, lit(GOLD), stroke_width=1.4), *cornice.corners(60, -0.08)[n]) for n in (0, 1, 3))
        + "".join(at(parts.topiary(), u, 0.17) for u in (1.5, 0.5))
    )
