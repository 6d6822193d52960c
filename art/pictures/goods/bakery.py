"""The factory's baked goods."""

from kit.palette import BLUE, CREAM, GOLD, LEAF, ORANGE, PINE, RED, STEEL, WHITE, darker, lighter
from kit.svg import blob, circle, curve, ellipse, lit, path, place, shine
from pictures.goods import harvest
from pictures.goods.parts import CRUST, centred, dots, gleam, icon, leaf, oval, patterned, plate


@icon(19)
def bread():
    loaf = "M3 46 C3 26 22 19 40 19 C58 19 77 26 77 46 C77 60 60 63 40 63 C20 63 3 60 3 46 Z"
    cut = path("M0 0 Q10 8 7 23 Q-3 14 0 0 Z", lighter(CRUST, 0.7), stroke=darker(CRUST), stroke_width=1.4)
    base = curve("M0 52 Q40 68 80 52", darker(CRUST, 0.18), 9)
    top = "".join(place(cut, x, y) for x, y in ((20, 25), (35, 22), (50, 24)))
    return centred(patterned(loaf, lit(CRUST), base + top) + gleam("M9 42 Q10 35 15 31"), 40, 39, 1, -20)


@icon(20)
def corn_muffin():
    pleats = curve("M24 44 L29 76 M35 44 L37 76 M46 44 L44 76 M57 44 L52 76", lighter(BLUE, 0.55), 4)
    dome = "M10 40 C4 28 14 20 20 19 C24 5 56 5 60 19 C66 20 76 28 70 40 Q66 48 56 45 Q40 52 24 45 Q14 48 10 40 Z"
    kernels = [(28, 23), (42, 17), (52, 27), (38, 32), (21, 35), (60, 37), (46, 40)]
    return (
        patterned("M15 42 H65 L58 72 Q40 78 22 72 Z", lit(BLUE), pleats)
        + patterned(dome, lit("#f2bc4e"), curve("M4 42 Q40 58 76 42", CRUST, 10))
        + dots(kernels, 3, lighter(GOLD, 0.45), stroke=darker(CRUST, 0.1), stroke_width=1.1)
        + gleam("M25 17 Q29 13 34 12.5")
    )


@icon(21)
def carrot_cake():
    sponge = "#c67a3a"
    layers = curve("M8 45 Q40 61 72 45", CREAM, 4) + dots([(19, 56), (31, 61), (45, 60), (58, 58)], 1.4, ORANGE)
    icing = "M12 28 C12 12 68 12 68 28 V36 Q63 45 59 38 Q54 50 47 41 Q40 51 33 41 Q26 49 21 38 Q16 44 12 36 Z"
    return (
        plate(64)
        + patterned("M13 30 V58 C13 73 67 73 67 58 V30 Z", lit(sponge), layers)
        + path(icing, lit("#fffaf0"))
        + curve("M15 30 Q40 42 65 30", darker(CREAM, 0.12), 1.4)
        + dots([(20, 26), (28, 31), (53, 31), (61, 27)], 1.6, sponge)
        + centred(harvest.carrot(), 42, 19, 0.48, 22)
    )


@icon(22)
def pizza():
    cheese = "M13 20 Q40 8 67 20 L55 48 C57 60 50 61 50 56 L40 78 Z"
    slices = "".join(
        circle(x, y, 6.4, RED, stroke=darker(RED), stroke_width=1.4) + dots([(x - 2, y - 1), (x + 2, y + 1.5)], 1, GOLD)
        for x, y in ((29, 30), (52, 33), (38, 51))
    )
    basil = leaf(39, 39, 12, 12, PINE, outline=1.1) + leaf(44, 44, 10, 100, LEAF, outline=1.1)
    crust = path("M10 13 Q40 -2 70 13 Q75 21 66 23 Q40 11 14 23 Q5 21 10 13 Z", lit(CRUST))
    crust += gleam("M17 14 Q26 10 35 9")
    sauce = curve("M13 23 Q40 11 67 23", RED, 6)
    return centred(patterned(cheese, lit(lighter(GOLD, 0.25)), sauce + slices + basil) + crust, 38, 42, 1, 20)


@icon(23)
def pumpkin_pie():
    half_rim = [(9, 40), (12, 33), (19, 28), (28, 25), (37, 24), (12, 47), (19, 52), (28, 55), (37, 56)]
    rim = [(x, y, 6) for left, y in half_rim for x in (left, 80 - left)]
    cream = "M29 37 Q27 30 34 28 Q33 22 39 21 Q42 19 41 15 Q49 19 47 27 Q54 30 51 37 Q40 43 29 37 Z"
    cuts = curve("M12 40 H68 M24 26 L56 54 M56 26 L24 54", darker(ORANGE, 0.3), 1.3)
    return (
        path("M7 46 L14 63 Q40 76 66 63 L73 46 Z", lit(STEEL))
        + curve("M20 56 l2 9 M32 60 l1 8 M48 60 l-1 8 M60 56 l-2 9", darker(STEEL), 1.5)
        + blob(rim, lighter(CRUST, 0.35))
        + patterned(oval(40, 40, 28, 13.5), lit(ORANGE), cuts + shine(22, 37, 5, 1.8, -20))
        + ellipse(41, 39, 12, 4, darker(ORANGE), stroke=None)
        + path(cream, lit(WHITE), stroke_width=1.6)
        + curve("M35 29 Q41 32 46 28", darker(CREAM, 0.15), 1.3)
    )
