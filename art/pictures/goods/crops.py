"""The crops as they stand in a field: seedlings, half grown and ripe. Each plant stands on its origin."""

import random

from baker.registry import add_picture
from kit import sheets
from kit.palette import BARK, GOLD, GRASS, INK, LEAF, ORANGE, PINE, PINK, SOIL, STRAW, WHITE, WOOD, darker, lighter, mix
from kit.svg import blob, circle, curve, ellipse, lit, path, place
from pictures.goods import harvest
from pictures.goods.harvest import blossom
from pictures.goods.parts import centred, leaf, lobed_leaf

WIDTH, HEIGHT = 128, 110
FIELD_CENTRE = (64, 82.5)
THIN = 0.95
SEEDLING_SCALE = 1.2
FRESH = lighter(GRASS, 0.15)


def stem(data, colour=LEAF, width=1.6):
    return curve(data, INK, width + 2 * THIN) + curve(data, colour, width)


def blade(y, length, lean, colour):
    """A long leaf that leaves the stalk at height y and arches to one side."""
    tip = f"{lean:.1f} {y - length * 0.6:.1f}"
    upper, lower = (f"{lean * share:.1f} {y - length * rise:.1f}" for share, rise in ((0.25, 1.4), (0.5, 0.45)))
    return path(f"M0 {y} Q{upper} {tip} Q{lower} 0 {y + 1} Z", colour, stroke_width=THIN)


def fan(length, angles, colour, plump=0.36, y=0):
    return "".join(leaf(0, y, length, angle, colour, plump, THIN) for angle in angles)


def fruit(drawing, x, y, scale, angle=0):
    """An icon made small, under an outline that has kept its weight."""
    bold = drawing.replace('stroke-width="2"', f'stroke-width="{THIN / scale:.1f}"')
    return centred(bold, x, y, scale, angle)


def shoot(colour=FRESH, height=13):
    return fan(height * 0.85, (-35, 35), colour, 0.22) + fan(height, (0,), colour, 0.2)


def seedling(colour=FRESH, plump=0.4, size=10):
    return stem("M0 0 V-5", colour) + fan(size, (-62, 58), colour, plump, -5)


def wheat(stage):
    if stage == 1:
        return shoot(height=11)
    if stage == 2:
        return fan(16, (-26, 26), GRASS, 0.2) + fan(22, (0,), FRESH, 0.18)
    stalk = stem("M0 0 V-18", STRAW, 1.5) + place(harvest.wheat_ear(darker(ORANGE, 0.45)), 0, -14, 0.68)
    return place(stalk, scale=0.9, angle=-12) + place(stalk, angle=8)


def corn(stage):
    if stage == 1:
        return blade(0, 13, -10, FRESH) + blade(0, 15, 10, FRESH) + fan(12, (0,), FRESH, 0.2)
    height, colour = (24, GRASS) if stage == 2 else (44, LEAF)
    plant = "".join(blade(-y, 14, 15 * (-1) ** n, colour) for n, y in enumerate(range(5, height, 6)))
    plant += stem(f"M0 0 V{-height}", GRASS, 2.2)
    if stage == 2:
        return plant + fan(9, (0,), FRESH, 0.22, -height)
    return plant + fan(9, (-35, 35, 0), STRAW, 0.16, -height) + fruit(harvest.corn(), 4, -24, 0.42, -6)


def carrot(stage):
    def frond(length, angle, colour):
        tuft = blob([(0, -length * 2, 6), (-5, 8 - length * 2, 5.5), (5, 8 - length * 2, 5.5)], colour)
        return place(stem(f"M0 0 V{4 - length}", colour, 1.2) + place(tuft, scale=0.5), angle=angle)

    if stage == 1:
        return frond(10, 0, FRESH)
    if stage == 2:
        return frond(15, -22, LEAF) + frond(16, 18, GRASS) + ellipse(0, 0, 3.6, 2.4, ORANGE, stroke_width=THIN)
    root = path("M-2.5 1 Q-6.5 -9 -6 -15 Q0 -21 6 -15 Q6.5 -9 2.5 1 Z", lit(ORANGE), stroke_width=THIN)
    tops = place(frond(11, -30, LEAF) + frond(12, 24, GRASS), 0, -16, 0.85)
    return place(tops + root + curve("M-5 -11 h4 M1 -6 h3", darker(ORANGE, 0.3), 1), angle=12)


def tomato(stage):
    if stage == 1:
        return seedling() + fan(7, (0,), LEAF, y=-5)
    stake = stem(f"M1 0 V{-16 - 9 * stage}", WOOD, 1.8)
    if stage == 2:
        leaves = fan(12, (-70, 70), LEAF, y=-6) + fan(11, (-50, 50), GRASS, y=-15)
        return stake + leaves + blossom(-5, -23, 3.6, GOLD) + circle(5, -11, 3, FRESH, stroke_width=THIN)
    leaves = "".join(fan(15, (-65, 65), colour, y=y) for y, colour in ((-5, PINE), (-16, LEAF), (-27, LEAF)))
    spots = ((-6, -12), (7, -17), (-3, -28))
    return stake + leaves + "".join(fruit(harvest.tomato(), x, y, 0.18) for x, y in spots)


def sugarcane(stage):
    def stalk(joints, angle, colour):
        top = -6.3 * joints
        crown = blade(top, 13, -13, LEAF) + blade(top, 14, 13, LEAF) + fan(13, (0,), GRASS, 0.16, top)
        return place(crown + place(harvest.cane(joints, colour), scale=0.42), angle / 3, angle=angle)

    if stage == 1:
        return place(shoot(height=10), 0, -5) + place(harvest.cane(1), scale=0.42)
    if stage == 2:
        return stalk(3, 0, GRASS)
    return stalk(5, -7, harvest.CANE) + stalk(6, 6, "#a85c78")


def strawberry(stage):
    if stage == 1:
        return stem("M0 0 V-5") + fan(8, (-85, 85, 0), FRESH, 0.55, -6)
    leaves = fan(14, (-80, 80, -40, 40), PINE if stage == 3 else LEAF, 0.5, -2) + fan(16, (0,), LEAF, 0.5, -2)
    if stage == 2:
        return place(leaves, scale=0.85) + blossom(-5, -8, 4.2) + blossom(5, -12, 4.2)
    berries = fruit(harvest.strawberry(), -7, -4, 0.2, 8) + fruit(harvest.strawberry(), 7, -6, 0.2, -35)
    return place(leaves, scale=1.15) + blossom(0, -16, 3.6) + berries


def creeper(colour):
    runner = stem("M-18 0 Q-8 -8 0 -3 T19 -3 q4 -5 -1 -6", colour, 1.1)
    return runner + lobed_leaf(-13, -6, 0.75, -45, colour) + lobed_leaf(10, -10, 0.85, 30, colour)


def pumpkin(stage):
    if stage == 1:
        return seedling(plump=0.6, size=12)
    if stage == 2:
        unripe = circle(1, -2, 5, lit(mix(GRASS, GOLD, 0.6)), stroke_width=THIN)
        return creeper(LEAF) + blossom(-3, -13, 5.5, GOLD) + unripe
    return place(creeper(LEAF), scale=1.2) + fruit(harvest.pumpkin(), 0, -10, 0.43)


def cotton(stage):
    if stage == 1:
        return stem("M0 0 V-6", BARK) + lobed_leaf(0, -9, 0.55, colour=FRESH)
    twigs = stem("M0 0 V-22 M0 -6 L-9 -15 M0 -8 L9 -17", BARK, 1.3)
    if stage == 2:
        leaves = "".join(lobed_leaf(x, y, 0.55, x * 6) for x, y in ((-7, -12), (7, -13), (0, -20)))
        return twigs + leaves + blossom(2, -15, 3.8, PINK)
    boll = blob([(-5, 0, 6), (5, 0, 6), (0, -6, 6.5)], WHITE) + path("M-7 4 L-2 4 L0 0 L2 4 L7 4 L0 9 Z", BARK)
    bolls = "".join(place(boll, x, y, 0.58, x * 2) for x, y in ((0, -27), (-9, -17), (9, -18)))
    return twigs + fan(10, (-75, 75), PINE, y=-4) + bolls


def grapes(stage):
    if stage == 1:
        return stem("M3 0 V-20", WOOD, 2) + stem("M-1 0 Q-4 -5 0 -9", BARK) + lobed_leaf(-2, -12, 0.6, -20, FRESH)
    trellis = stem("M0 0 V-42 M-17 -31 L17 -39", WOOD, 2.4) + stem("M-2 0 Q6 -8 0 -15 T0 -32", BARK, 2)
    if stage == 2:
        leaves = "".join(lobed_leaf(x, y, 0.65, x * 5, GRASS) for x, y in ((-8, -33), (7, -37), (-4, -14)))
        return trellis + leaves + fruit(harvest.grapes(FRESH), 8, -26, 0.19)
    leaves = "".join(lobed_leaf(x, y, 0.85, x * 4) for x, y in ((-13, -35), (13, -41), (0, -41)))
    return trellis + leaves + fruit(harvest.grapes(), -10, -22, 0.3) + fruit(harvest.grapes(), 11, -27, 0.3)


def watermelon(stage):
    if stage == 1:
        return stem("M0 -2 q9 2 11 -3 q0 -4 -3 -2", FRESH, 0.8) + seedling(LEAF, 0.5, 11)
    if stage == 2:
        return creeper(GRASS) + fruit(harvest.whole_melon(), 0, -3, 0.19)
    return place(creeper(PINE), scale=1.2) + fruit(harvest.whole_melon(), 0, -9, 0.45, -10)


def patch(plant, rows):
    """`rows` by `rows` plants on the field's diamond, from back to front."""
    chance = random.Random(rows)
    reach = {2: 0.2, 3: 0.28, 4: 0.31}[rows]
    steps = [reach * (2 * n / (rows - 1) - 1) for n in range(rows)]
    spots = sorted((32.5 * (u + v), 64 * (v - u)) for u in steps for v in steps)
    mound = ellipse(0, 0.5, 7, 3, darker(SOIL, 0.4), stroke=None, opacity=0.55)
    plants = "".join(
        place(mound + place(plant, scale=chance.uniform(0.94, 1.04), angle=chance.randint(-4, 4)), x, y)
        for y, x in spots
    )
    return place(plants, *FIELD_CENTRE)


# In the order of their ids, each with the rows that it is planted in.
CROPS = (
    (wheat, 4),
    (corn, 3),
    (carrot, 3),
    (tomato, 3),
    (sugarcane, 3),
    (strawberry, 3),
    (pumpkin, 2),
    (cotton, 3),
    (grapes, 2),
    (watermelon, 2),
)

for good, (crop, crop_rows) in enumerate(CROPS, 1):
    for growth in (1, 2, 3):
        planted = patch(place(crop(growth), scale=SEEDLING_SCALE if growth == 1 else 1), crop_rows)
        add_picture(f"heroicon{good}_{growth}.png", sheets.GOODS, WIDTH, HEIGHT, planted)
