"""Marks of honour: the achievements' badges, the ranking's places and the cup medals."""

import math

from baker.registry import add_picture
from kit import sheets
from kit.palette import BLUE, GOLD, LEAF, PINE, PURPLE, RED, STEEL, WHITE, darker, lighter
from kit.svg import blob, both_sides, circle, curve, lit, path, place, rect, sparkle, star, text
from pictures.currencies import cup
from pictures.goods.parts import dots, gleam, leaf

BRONZE = "#d48a4c"
SILVER = lighter(STEEL, 0.25)
DIAMOND = "#8fe6f0"
SHIELD = "M0 -28 Q12 -21 25 -22 C28 4 18 21 0 30 C-18 21 -28 4 -25 -22 Q-12 -21 0 -28 Z"


def around(radius, angles):
    """Points on a circle about the origin, at angles measured clockwise from the top."""
    return [(radius * math.sin(math.radians(a)), -radius * math.cos(math.radians(a))) for a in angles]


def ribbons(colour):
    tail = path("M1 0 H17 V42 L9 36 L1 42 Z", lit(colour)) + curve("M9 4 V32", lighter(colour, 0.7), 2.5)
    return both_sides(place(tail, angle=-16))


def laurel(radius, colour):
    angles = range(50, 170, 18)
    sprigs = zip(around(radius, angles), angles)
    return both_sides("".join(leaf(x, y, 16, a - 45, colour) + leaf(x, y, 14, a - 95, colour) for (x, y), a in sprigs))


def wings(colour):
    feathers = ((26, 112), (32, 88), (38, 64), (42, 42))
    return both_sides("".join(leaf(20, 6, length, angle, colour, 0.26, 1.8) for length, angle in feathers))


def crown(metal, stone):
    points = path("M-15 0 L-19 -16 L-8 -9 L0 -20 L8 -9 L19 -16 L15 0 Z", lit(metal), stroke_width=1.8)
    pearls = dots([(-19, -16), (0, -20), (19, -16)], 2.6, WHITE, stroke=darker(metal, 0.7), stroke_width=1.3)
    return points + pearls + circle(0, -7, 3, stone, stroke_width=1.1)


def disc(metal, face):
    return circle(0, 0, 27, lit(metal)) + circle(0, 0, 20.5, lit(face), stroke=darker(metal, 0.4), stroke_width=1.5)


def rosette(metal, face):
    return blob([(x, y, 7) for x, y in around(25, range(0, 360, 24))], darker(metal, 0.1)) + disc(metal, face)


def sunburst(metal, face):
    return star(0, 0, 38, 26, lit(metal), tips=12) + disc(metal, face)


def shield(metal, face):
    inner = path(SHIELD, lit(face), stroke=darker(metal, 0.4))
    return place(path(SHIELD, lit(metal)), scale=1.14) + place(inner, scale=0.9)


def stars(points, size):
    return "".join(star(x, y, size, size * 0.5, lit(lighter(GOLD, 0.2)), stroke_width=1.3) for x, y in points)


def achievement_badge(grade):
    """A cup on a plaque, over as many stars as its grade."""
    plaques = (
        disc(BRONZE, PINE),
        rosette(SILVER, BLUE),
        sunburst(GOLD, RED),
        laurel(27, LEAF) + shield(GOLD, PURPLE),
        place(wings(WHITE), scale=0.76) + shield(DIAMOND, BLUE),
        place(wings(GOLD), scale=0.76) + sunburst(DIAMOND, PURPLE),
    )
    row = [((n - (grade - 1) / 2) * 9.4, 21 - abs(n - (grade - 1) / 2) ** 2 * 0.8) for n in range(grade)]
    return place(place(plaques[grade - 1] + place(cup(), -16, -18, 0.67), 0, -1, 0.76) + stars(row, 6.4), 32, 31)


def place_medal(number, metal, ribbon):
    figure = text(str(number), 0, 11.5, 33, WHITE, 2.6)
    medal = ribbons(ribbon) + rosette(metal, darker(metal, 0.08)) + gleam("M-22 -8 Q-19 -19 -8 -22", 2) + figure
    return place(medal, 32, 26, 0.74)


# Four leagues of four medals: the metal, the enamel and the ribbon of each.
LEAGUES = ((BRONZE, PINE, LEAF), (SILVER, BLUE, BLUE), (GOLD, RED, RED), (DIAMOND, PURPLE, PURPLE))


def cup_medal(tier):
    """The league gives the colours; within a league the medal gains laurels, wings and a crown."""
    league, step = divmod(tier - 1, 4)
    metal, face, ribbon = LEAGUES[league]
    plaque = (disc, rosette, sunburst, shield)[league]
    behind = (wings(lighter(metal, 0.4)) if step >= 2 else "") + (laurel(31, metal) if step in (1, 3) else "")
    topping = place(crown(GOLD, ribbon), 0, -25) if step == 3 else ""
    band = rect(-25, 22, 50, 15, lit(darker(ribbon, 0.15)), 5)
    pips = stars([((n - step / 2) * 11, 30) for n in range(step + 1)], 5.6)
    glints = "".join(sparkle(*glint) for glint in ((-18, -16, 6), (27, 12, 5), (24, -22, 6))[:league])
    medal = place(ribbons(ribbon), 0, 9) + behind + plaque(metal, face) + topping + place(cup(), -16, -17, 0.67)
    return place(medal + band + pips + glints, 64, 61, 1.12)


for badge in range(1, 7):
    add_picture(f"questrank{badge}.png", sheets.BADGES, 64, 64, achievement_badge(badge))

for rank, colours in enumerate(((GOLD, RED), (SILVER, BLUE), (BRONZE, LEAF)), 1):
    add_picture(f"mvstep{rank}.png", sheets.BADGES, 64, 64, place_medal(rank, *colours))

for medal_tier in range(1, 17):
    add_picture(f"huychuong{medal_tier}.png", sheets.ADVENTURE, 128, 128, cup_medal(medal_tier))
