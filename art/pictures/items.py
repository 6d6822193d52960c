"""The items: six that hold farm goods and six that hold factory goods, each richer than the last."""

from baker.registry import picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, DARK_WOOD, GOLD, INK, LEAF, PURPLE, RED, SAND, SKY, STEEL, STRAW, WOOD
from kit.palette import darker, lighter
from kit.svg import circle, curve, ellipse, lit, path, place, rect, rod, sparkle
from pictures.currencies import DEEP_GOLD
from pictures.goods import bakery, harvest, kitchen
from pictures.goods.parts import bow, centred, dots, gingham, gleam, leaf, patterned, wicker


def item(number):
    return picture(f"itemicon{number}.png", sheets.ITEMS, 80, 80)


def heap(*goods):
    """Goods given as (drawing, x, y, scale, angle), from back to front."""
    return "".join(centred(draw(), *placing) for draw, *placing in goods)


def sprout_mark(x, y):
    return leaf(x, y, 15, -42, outline=1.2) + leaf(x, y, 18, 35, outline=1.2)


@item(1)
def small_pouch():
    hide = "#cf9a5c"
    return (
        path("M32 31 L24 15 Q30 12 34 17 Q40 9 46 17 Q50 12 56 15 L48 31 Z", lit(hide))
        + path("M32 30 C10 42 10 71 30 71 H50 C70 71 70 42 48 30 Z", lit(hide))
        + sprout_mark(39, 63)
        + rod("M30 31 H50 M47 32 q9 2 11 10 M47 32 q3 5 2 11", RED, 2.4)
        + gleam("M22 52 Q23 44 28 40")
    )


@item(2)
def harvest_basket():
    return (
        rod("M13 44 C10 -6 70 -6 67 44", WOOD, 4)
        + heap((harvest.corn, 29, 31, 0.52, -42), (harvest.carrot, 55, 31, 0.5, -12), (harvest.tomato, 41, 37, 0.38))
        + wicker("M10 46 H70 L63 70 Q40 79 17 70 Z")
        + rect(6, 42, 68, 8, lit(WOOD), 4)
    )


@item(3)
def harvest_sack():
    return (
        ellipse(40, 30, 24, 7, darker(SAND, 0.45))
        + heap((harvest.wheat, 29, 25, 0.58, -14), (harvest.corn, 53, 21, 0.5), (harvest.tomato, 41, 28, 0.3))
        + path("M18 36 C8 52 10 66 12 70 L8 76 L19 74 Q40 79 61 74 L72 76 L68 70 C70 66 72 52 62 36 Z", lit(SAND))
        + path("M15 29 Q40 40 65 29 Q70 35 64 40 Q40 50 16 40 Q10 35 15 29 Z", lit(lighter(SAND)))
        + circle(38, 60, 12, CREAM, stroke=BARK, stroke_width=1.3, stroke_dasharray="3 3")
        + place(sprout_mark(0, 0), 37, 67, 0.85)
        + rect(54, 56, 9, 9, WOOD, 1, stroke_width=1.2)
    )


@item(4)
def farm_crate():
    slats = "".join(rect(6, y, 68, 10, lit(lighter(WOOD, 0.15)), 2) for y in (41, 53, 65))
    posts = "".join(rect(x, 39, 9, 37, lit(WOOD), 2) + dots([(x + 4.5, 46), (x + 4.5, 70)], 1.2, INK) for x in (6, 65))
    return (
        rect(9, 36, 62, 36, DARK_WOOD)
        + heap((harvest.corn, 17, 25, 0.5, -40), (harvest.carrot, 63, 23, 0.48, -20), (harvest.pumpkin, 41, 23, 0.56))
        + heap((harvest.tomato, 24, 37, 0.3), (harvest.strawberry, 57, 36, 0.32))
        + slats
        + posts
        + rect(27, 49, 26, 19, CREAM, 3, stroke_width=1.5)
        + place(sprout_mark(0, 0), 39, 65, 0.8)
    )


@item(5)
def laden_wheelbarrow():
    return (
        rod("M20 65 L62 50 L76 40 M52 54 L59 73 L63 50", WOOD, 3)
        + heap((harvest.wheat, 54, 21, 0.48, 18), (harvest.whole_melon, 20, 29, 0.44, -20))
        + heap((harvest.pumpkin, 38, 22, 0.5), (harvest.grapes, 56, 34, 0.36, -30), (harvest.tomato, 31, 35, 0.26))
        + path("M6 40 H67 L58 59 H21 Z", lit(RED))
        + rect(3, 37, 67, 6, lighter(RED, 0.2), 3)
        + circle(20, 65, 11.5, DARK_WOOD)
        + circle(20, 65, 7, STRAW, stroke_width=1.3)
        + circle(20, 65, 2, INK)
        + sparkle(72, 10, 6)
    )


@item(6)
def horn_of_plenty():
    horn = "M42 22 C26 22 16 26 14 18 C13 13 19 12 21 15 C25 4 4 1 3 20 C2 48 18 72 46 72 Z"
    bands = curve("M2 30 Q12 30 17 20 M7 52 Q22 46 26 20 M20 70 Q34 54 35 20", DEEP_GOLD, 3)
    return (
        patterned(horn, lit(GOLD), bands + gleam("M9 34 Q11 44 16 51"))
        + ellipse(46, 47, 17, 26, lit(GOLD))
        + ellipse(47, 47, 12.5, 21, darker(DEEP_GOLD, 0.55), stroke_width=1.4)
        + heap((harvest.corn, 60, 31, 0.48, 20), (harvest.pumpkin, 54, 49, 0.48), (harvest.grapes, 66, 62, 0.38, -20))
        + heap((harvest.tomato, 39, 66, 0.28), (harvest.strawberry, 53, 69, 0.26))
        + sparkle(42, 10, 7)
        + sparkle(8, 68, 5)
    )


@item(7)
def paper_bag():
    paper = "#dcb078"
    return (
        heap((bakery.bread, 33, 26, 0.58, -55), (kitchen.ketchup, 51, 26, 0.52))
        + path("M54 33 L63 30 L66 71 L56 76 Z", darker(paper))
        + path("M17 33 l4.6 -3 l4.6 3 l4.6 -3 l4.6 3 l4.6 -3 l4.6 3 l4.6 -3 l4.8 3 L56 76 H15 Z", lit(paper))
        + circle(35.5, 55, 12, CREAM, stroke=RED, stroke_width=1.6)
        + heap((bakery.corn_muffin, 35.5, 55, 0.24))
    )


@item(8)
def picnic_hamper():
    return (
        rod("M22 38 C20 0 60 0 58 38", BARK, 3.5)
        + heap((bakery.bread, 22, 29, 0.46, -30), (kitchen.strawberry_jam, 60, 28, 0.38, 12))
        + heap((kitchen.cheese, 41, 30, 0.36))
        + wicker("M7 40 H73 L69 70 Q68 75 62 75 H18 Q12 75 11 70 Z")
        + rect(4, 36, 72, 8, lit(WOOD), 3)
        + gingham("M18 35 H62 V44 L40 63 L18 44 Z", RED)
    )


@item(9)
def gift_box():
    spots = dots([(x + y % 2 * 6, y) for y in (44, 53, 62, 71) for x in range(10, 72, 12)], 2.2, lighter(BLUE, 0.65))
    return (
        patterned("M12 36 H68 V72 Q68 75 65 75 H15 Q12 75 12 72 Z", lit(BLUE), spots)
        + rect(34, 36, 12, 39, lit(GOLD), stroke_width=1.6)
        + rect(7, 25, 66, 14, lit(lighter(BLUE, 0.2)), 3)
        + rect(33, 25, 14, 14, lit(GOLD), stroke_width=1.6)
        + bow(40, 21, GOLD, 1.45)
    )


def chest(body, metal, lock):
    """A closed chest that fills an icon's lower three quarters, with `lock` drawn on its hasp."""
    outline = "M7 73 V44 H5 C5 26 12 20 22 20 H58 C68 20 75 26 75 44 H73 V73 Z"
    planks = curve("M4 31 H76 M4 55 H76 M4 64 H76", darker(body, 0.3), 1.3)
    straps = "".join(rect(x, 10, 9, 70, lit(metal), stroke_width=1.5) for x in (13, 58))
    rivets = dots([(x, y) for x in (17.5, 62.5) for y in (28, 36, 56, 67)], 1.3, darker(metal, 0.45))
    return (
        patterned(outline, lit(body), planks + straps + rivets)
        + rect(4, 41, 72, 7, lit(metal), 2.5, stroke_width=1.7)
        + gleam("M27 25 H44")
        + path("M31 37 H49 V52 Q40 63 31 52 Z", lit(lighter(metal, 0.15)))
        + place(lock, 40, 47)
    )


def jewel(colour):
    return path("M0 -7 L6 0 L0 7 L-6 0 Z", lit(colour), stroke_width=1.3) + gleam("M-2.5 -0.5 L0 -3.5", 1.3)


@item(10)
def wooden_chest():
    keyhole = circle(0, -2, 2, INK) + curve("M0 0 V5", INK, 2.6)
    return place(chest(WOOD, "#8d8a86", keyhole), 0, -5)


@item(11)
def silver_chest():
    feet = "".join(rect(x, 70, 15, 8, lit(STEEL), 3) for x in (5, 60))
    handle = rod("M30 20 C30 9 50 9 50 20", STEEL, 2.5)
    silver = chest("#8fa6bd", lighter(STEEL, 0.6), jewel(BLUE))
    return place(handle + silver + feet, 0, -3) + sparkle(70, 13, 7) + sparkle(9, 14, 4.5, SKY)


@item(12)
def royal_chest():
    crown = path("M27 21 L23 7 L33 13 L40 4 L47 13 L57 7 L53 21 Z", lit(GOLD), stroke_width=1.7)
    crown += dots([(32, 17.5), (48, 17.5)], 1.6, LEAF) + circle(40, 15, 2.4, RED, stroke=None)
    plinth = rect(3, 69, 74, 8, lit(GOLD), 3) + dots([(x, 73) for x in range(12, 70, 14)], 1.8, RED)
    return crown + chest(PURPLE, GOLD, jewel(RED)) + plinth + sparkle(70, 13, 8) + sparkle(10, 13, 6)
