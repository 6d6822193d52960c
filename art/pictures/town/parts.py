"""What the town's buildings are made of. Upright things have their origin at the middle of their foot."""

from baker.registry import add_picture
from kit import sheets
from kit.iso import HALF_WIDTH, at, beam, between, drum, patch
from kit.palette import BARK, CREAM, GOLD, LEAF, PINK, RED, SAND, SKY, STRAW, WHITE, WOOD, darker, lighter
from kit.svg import blob, circle, curve, ellipse, line, lit, path, place, polygon, rect, star, vertical
from kit.town import check_footprint

FIRST_DECORATION = 20
WATER = "#5cc3ea"
PASTURE = "#a9d866"
GLASS = vertical(lighter(SKY), "#6fbde6")
DOORWAY = "#4b2e22"


def kind(number, height, hang=1, cot=1, sheet=None):
    """Registers a building kind's picture, drawn about the lowest corner of its `hang` × `cot` footprint.

    A tap goes by the picture's rectangle, so `height` should leave no spare room. The footprint must be the kind's in
    the building table.
    """

    def register(draw):
        check_footprint(number, hang, cot, draw.__module__)
        home = sheet or (sheets.DECORATIONS if number >= FIRST_DECORATION else sheets.BUILDINGS)
        markup = place(draw(), HALF_WIDTH * hang, height)
        add_picture(f"mvhouse{number}.png", home, HALF_WIDTH * (hang + cot), height, markup)
        return draw

    return register


def yard(colour=SAND, hang=2, cot=2):
    return patch(0.03, 0.03, hang - 0.06, cot - 0.06, colour, stroke=darker(colour, 0.2), stroke_width=1.5)


def arch(x, y, width, height, fill, **style):
    """A round-headed opening whose sill is centred on (x, y)."""
    r = width / 2
    return path(f"M{x - r} {y} V{y - height + r} A{r} {r} 0 0 1 {x + r} {y - height + r} V{y} Z", fill, **style)


def window(x, y, width=15, height=18, shutters=None):
    left, top = x - width / 2, y - height
    sides = (left - 6, left + width) if shutters else ()
    return (
        "".join(rect(side, top, 6, height, shutters, stroke_width=1.3) for side in sides)
        + rect(left, top, width, height, CREAM, 1, stroke_width=1.5)
        + rect(left + 2.2, top + 2.2, width - 4.4, height - 4.4, GLASS, stroke=None)
        + curve(f"M{x} {top + 2} V{y - 2} M{left + 2} {y - height / 2} h{width - 4}", CREAM, 1.5)
    )


def arched_window(x, y, width=13, height=26, glass=GLASS):
    bars = curve(f"M{x} {y - height + 2} V{y - 2} M{x - width / 2 + 2} {y - height / 2} h{width - 4}", CREAM, 1.4)
    return arch(x, y, width, height, glass, stroke_width=1.5) + bars


def door(x, colour, width=20, height=33):
    return (
        arch(x, 0, width, height, lit(colour), stroke_width=1.6)
        + curve(f"M{x - width / 6} -2 V{4 - height} M{x + width / 6} -2 V{4 - height}", darker(colour), 1)
        + circle(x + width / 3.4, -height * 0.42, 1.6, GOLD, stroke_width=0.8)
    )


def blossom(x, y, colour, size=3):
    petals = ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))
    rim = {"stroke": darker(colour, 0.35), "stroke_width": 0.6}
    markup = "".join(circle(x + dx * size * 0.7, y + dy * size * 0.7, size * 0.55, colour, **rim) for dx, dy in petals)
    return markup + circle(x, y, size * 0.42, BARK if colour == GOLD else GOLD, stroke=None)


def window_box(x, y):
    leaves = "".join(circle(x + dx, y - 1, 3.6, LEAF, stroke_width=1) for dx in (-7, 0, 7))
    flowers = blossom(x - 6, y - 3, PINK, 2.4) + blossom(x, y - 2, WHITE, 2.4) + blossom(x + 6, y - 3, RED, 2.4)
    return leaves + rect(x - 10, y, 20, 5, WOOD, 1, stroke_width=1.3) + flowers


def post(height, colour=WOOD, width=6):
    return rect(-width / 2, -height, width, height + 1, lit(colour), 2, stroke_width=1.5)


def picket(height, colour=WHITE, width=7):
    r = width / 2
    outline = [(-r, 1), (-r, r - height), (0, -height - 1), (r, r - height), (r, 1)]
    return polygon(outline, lit(colour), stroke_width=1.4)


def fence(start, end, upright, count, colour=WOOD, rails=(7, 15)):
    """Rails between two (u, v) points, the further one first, behind `count` uprights."""
    bars = "".join(beam([(*start, h), (*end, h)], colour, 2.6) for h in rails)
    return bars + "".join(at(upright, *between(start, end, n / (count - 1))) for n in range(count))


def barrel(top=None):
    return (
        path("M-10 -24 Q-15 -12 -10 0 A10 5 0 0 0 10 0 Q15 -12 10 -24 Z", lit(WOOD), stroke_width=1.6)
        + curve("M-4 -19 Q-6 -8 -4 4 M4 -19 Q6 -8 4 4", BARK, 0.9)
        + curve("M-11.4 -17 Q0 -9 11.4 -17 M-11.4 -6 Q0 2 11.4 -6", "#5d6670", 2.2)
        + ellipse(0, -24, 10, 5, top or lighter(WOOD), stroke_width=1.6)
    )


def sack(colour=CREAM):
    return (
        path("M-4 -17 L-7 -23 H7 L4 -17 Q13 -9 10 0 Q0 4 -10 0 Q-13 -9 -4 -17 Z", lit(colour), stroke_width=1.6)
        + line([(-4, -17), (4, -17)], RED, 2)
        + star(0, -7, 4, 1.8, STRAW, stroke=BARK, stroke_width=0.7)
    )


def heap(colour, size=4):
    """A pile of round fruit."""
    spots = ((0, -2.2), (-1, -1.2), (1, -1.2), (-2, 0), (2, 0), (0, -0.1), (-1, 0.8), (1, 0.8))
    return "".join(circle(x * size * 0.9, y * size * 0.9, size, lit(colour), stroke_width=1.1) for x, y in spots)


def haystack():
    outline = (
        "M-21 1 l2 -6 l-2 -1 q2 -8 6 -12 l-2 -2 q6 -4 9 -5 l0 -3 l5 2 l4 -3 l2 3 q6 1 9 4 l4 0 l-1 3 q4 5 4 12"
        " l2 6 l-5 0 l-2 4 l-5 -2 l-4 4 l-5 -3 l-5 3 l-3 -4 l-5 1 l-2 -3 Z"
    )
    stalks = "M-14 -3 l2 -7 M-6 0 l1 -8 M4 0 l-1 -7 M13 -3 l-2 -7 M-8 -13 l3 -6 M0 -11 v-7 M8 -13 l-3 -6"
    return path(outline, lit(STRAW), stroke_width=1.5) + curve(stalks, darker(STRAW), 1.1)


def pennant(colour, height=26):
    cloth = path(f"M0 {-height} q8 -3 11 2 q4 3 10 2 q-5 6 -11 4 q-5 -1 -10 3 Z", colour, stroke_width=1.4)
    return cloth + line([(0, 0), (0, -height)]) + circle(0, -height - 1, 2.2, GOLD, stroke_width=1.2)


def smoke():
    puffs = ((0, -5, 4), (5, -11, 5.5), (13, -15, 6.5), (20, -14, 4.5))
    return "".join(circle(x, y, r, WHITE, stroke=None, opacity=0.85) for x, y, r in puffs)


def topiary():
    crown = blob([(0, -22, 8)], LEAF) + circle(-2.5, -24.5, 3.5, lighter(LEAF), stroke=None)
    return drum(5, 9, "#cf7248", BARK, 7) + crown


def bunting(start, end, colours, sag=7):
    """A string of flags between two screen points."""
    count = len(colours) + 1
    points = [between(start, end, n / count) for n in range(count + 1)]
    points = [(x, y + 4 * sag * n / count * (1 - n / count)) for n, (x, y) in enumerate(points)]
    return line(points, width=1.2) + "".join(
        polygon([(x - 4, y), (x + 4, y), (x, y + 9)], colour, stroke_width=1)
        for (x, y), colour in zip(points[1:], colours)
    )
