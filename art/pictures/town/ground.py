"""The landscape under the town: one picture, cut into quarters.

Whatever stands in a builder's way is kept to the blocked tiles of the map file: lanes and waters are checked against
it, and the woods grow wherever it leaves them room.
"""

import math
import random

from baker.registry import add_picture
from kit import sheets
from kit.iso import patch
from kit.palette import (
    BARK, BLUE, GOLD, GRASS, LEAF, PINE, PINK, PURPLE, RED, SAND, STONE, WHITE, WOOD, darker, lighter, mix,
)
from kit.svg import circle, curve, element, ellipse, group, lit, path, place, radial, rect, rod
from pictures.town import grid, parts, plants
from pictures.town.parts import WATER, blossom
from pictures.town.survey import BRIDGE, LANES, PET_SPOT, SQUASH, WATERS

WIDTH, HEIGHT = 2460, 1450
MAP_LEFT, MAP_TOP = -174, 1245
DENSITY = 1.2
TILE_RIM = 0.3  # a bank or a verge may reach this far into a free tile
PETALS = (WHITE, GOLD, PINK, WHITE, lighter(PURPLE))

LANE_DISCS = [disc for lane in LANES for disc in lane.discs()]
WATER_DISCS = [disc for water in WATERS for disc in water.discs()]
FIELDS = grid.field_centres()
BARE_DISCS = LANE_DISCS[::2] + WATER_DISCS[::2] + [(*PET_SPOT, 62)] + [(x, y, 64) for x, y in FIELDS]

TREES = {
    "oak": plants.tree(),
    "beech": plants.tree("#79bd3f", plants.WIDE_CROWN),
    "poplar": plants.tree("#43a04e", plants.TALL_CROWN),
    "fir": plants.fir(),
    "spruce": plants.fir("#3c9560"),
}
RARE_TREES = {"maple": plants.tree("#eba53c"), "cherry": plants.tree("#f9b4c8", plants.WIDE_CROWN)}
UNDERGROWTH = {
    "bush": plants.bush(),
    "rose": plants.bush() + blossom(-9, -11, PINK) + blossom(2, -20, WHITE) + blossom(10, -8, PINK),
    "rock": place(plants.rock(), scale=0.6) + place(plants.tuft(PINE), -13, 4),
    "toadstools": plants.toadstool(RED) + place(plants.toadstool(RED), 11, 4, 0.7),
}


def put(markup, x, y, **placing):
    return place(markup, round(x - MAP_LEFT, 1), round(MAP_TOP - y, 1), **placing)


def copy_of(name):
    return element("use", href=f"#{name}")


def anywhere(chance):
    return MAP_LEFT + chance.uniform(0, WIDTH), MAP_TOP - chance.uniform(0, HEIGHT)


def touches(discs, x, y, clearance):
    return any(math.hypot(x - cx, (y - cy) / SQUASH) < r + clearance for cx, cy, r in discs)


def rim_points(x, y, radius):
    return [(x + radius * math.cos(n * math.pi / 4), y + radius * SQUASH * math.sin(n * math.pi / 4)) for n in range(8)]


def check_against_map():
    for disc in LANE_DISCS + WATER_DISCS:
        for x, y in [disc[:2], *rim_points(*disc)]:
            if grid.is_buildable(x, y, TILE_RIM):
                raise ValueError(f"a lane or a water crosses a free tile of {grid.MAP_FILE.name} at ({x:.0f}, {y:.0f})")


def band(discs, colour, grown=0, drop=0):
    return "".join(
        ellipse(x - MAP_LEFT, MAP_TOP - y + drop, r + grown, (r + grown) * SQUASH, colour, stroke=None)
        for x, y, r in discs
    )


def meadow(chance):
    markup = rect(0, 0, WIDTH, HEIGHT, GRASS, stroke=None)
    for _ in range(170):
        tint, r = chance.choice(("#b5e063", "#a3d95a", "#69b844", "#74c257")), chance.uniform(90, 230)
        markup += put(ellipse(0, 0, r, r / 2, radial((tint, 0.6), (tint, 0)), stroke=None), *anywhere(chance))
    for _ in range(420):
        tint, r = chance.choice((lighter(GRASS), LEAF)), chance.uniform(10, 34)
        markup += put(ellipse(0, 0, r, r * 0.42, tint, stroke=None, opacity=0.17), *anywhere(chance))
    for _ in range(1100):
        tuft = plants.tuft(chance.choice((LEAF, mix(LEAF, GRASS, 0.4), lighter(GRASS, 0.35))))
        markup += put(tuft, *anywhere(chance), scale=round(chance.uniform(0.6, 1), 2))
    for _ in range(130):
        (x, y), colour = anywhere(chance), chance.choice(PETALS)
        for _ in range(chance.randint(2, 5)):
            markup += put(blossom(0, 0, colour, 2.8), x + chance.gauss(0, 16), y + chance.gauss(0, 8))
    return markup


def garden():
    """Trodden earth round each field, and flowers wherever four fields meet."""
    markup = ""
    for size, colour in ((1.36, mix(GRASS, SAND, 0.4)), (1.22, mix(SAND, WOOD, 0.2))):
        earth = patch(-size / 2, -size / 2, size, size, colour, rounding=0.3, stroke=None)
        markup += "".join(put(earth, x, y) for x, y in FIELDS)
    for index, (x, y) in enumerate(FIELDS):
        if {(x + 128, y), (x, y - 65), (x + 128, y - 65)} <= set(FIELDS):
            markup += put(flowers(PETALS[index % len(PETALS)]), x + 64, y - 35)
    return markup


def waters(chance):
    markup = (
        band(WATER_DISCS, mix(GRASS, PINE, 0.35), 12)
        + band(WATER_DISCS, SAND, 8)
        + band(WATER_DISCS, darker(WATER, 0.3), 1)
        + band(WATER_DISCS, lighter(WATER, 0.25), -2, 2)
    )
    for depth, inset in enumerate((10, 38, 52, 68)):
        markup += band([disc for disc in WATER_DISCS if disc[2] > inset], mix(WATER, BLUE, depth * 0.22), -inset, 2)
    for x, y, r in WATER_DISCS[::5]:
        ripple = curve("M-8 0 q4 3 8 0 q4 3 8 0", WHITE, 1.5, opacity=0.65)
        afloat = plants.lily_pad() + blossom(-3, -3, PINK, 4) if r > 80 and chance.random() < 0.6 else ripple
        markup += put(afloat, x + chance.uniform(-0.55, 0.55) * r, y + chance.uniform(-0.35, 0.35) * r)
    return markup


def lanes(chance):
    square = [(*PET_SPOT, 62)]
    markup = band(LANE_DISCS + square, mix(SAND, BARK, 0.28), 2) + band(LANE_DISCS + square, SAND, -2)
    markup += band(LANE_DISCS, lighter(SAND, 0.22), -15)
    for x, y, r in LANE_DISCS[::4]:
        size = chance.uniform(1.5, 3.6)
        pebble = ellipse(0, 0, size, size * 0.6, darker(SAND, chance.uniform(0.08, 0.22)), stroke=None)
        markup += put(pebble, x + chance.uniform(-0.7, 0.7) * r, y + chance.uniform(-0.45, 0.45) * r)
    paving = {"stroke": darker(STONE, 0.12), "stroke_width": 1.5}
    joints = curve("M-54 0 H54 M0 -30 V30 M-38 -21 L38 21 M38 -21 L-38 21", paving["stroke"], 1.2)
    rounds = (
        ellipse(0, 0, 54, 30, lighter(STONE, 0.5), **paving)
        + joints
        + ellipse(0, 0, 30, 16, lighter(STONE, 0.7), **paving)
    )
    return markup + put(rounds, *PET_SPOT)


def flowers(colour):
    leaves = place(plants.tuft(LEAF), -5, 4) + place(plants.tuft(darker(LEAF, 0.1)), 6, 5)
    return leaves + blossom(-7, -4, colour) + blossom(1, -8, colour, 2.5) + blossom(8, -2, colour)


def verges(chance):
    markup = ""
    for x, y, r in LANE_DISCS[::3]:
        x, y = chance.choice(rim_points(x, y, r + 8))
        if not touches(BARE_DISCS, x, y, 2):
            markup += put(flowers(chance.choice(PETALS)) if chance.random() < 0.6 else plants.tuft(LEAF), x, y)
    return markup


def bridge():
    def rail(y):
        posts = "".join(
            place(parts.post(20, BARK), x, y - rise) for x, rise in ((-58, 0), (-20, 10), (20, 10), (58, 0))
        )
        return rod(f"M-58 {y - 15} Q0 {y - 38} 58 {y - 15}", WOOD, 3.5) + posts

    planks = " ".join(f"M{x} {-18 - 11 * (1 - (x / 60) ** 2):.1f} v37" for x in range(-50, 60, 10))
    return put(
        path("M-58 22 Q0 18 58 22 V10 H-58 Z", darker(WATER, 0.4), stroke=None, opacity=0.5)
        + rail(-17)
        + path("M-60 -18 Q0 -40 60 -18 V24 Q0 2 -60 24 Z", BARK)
        + path("M-60 -18 Q0 -40 60 -18 V19 Q0 -3 -60 19 Z", lit(lighter(WOOD, 0.15)))
        + curve(planks, BARK, 1.2)
        + rail(20),
        *BRIDGE,
    )


def duck():
    return (
        ellipse(0, 1, 16, 4.5, None, stroke=WHITE, stroke_width=1.2, opacity=0.7)
        + path("M-13 -9 Q-6 -5 3 -8 Q11 -8 10 -2 Q8 3 -2 3 Q-12 2 -13 -9 Z", WHITE, stroke_width=1.4)
        + path("M10 -14 l7 1.5 l-7 2.5 Z", GOLD, stroke_width=1)
        + circle(6, -13, 5.2, WHITE, stroke_width=1.4)
        + circle(7.5, -14, 0.6, None, stroke_width=1)
    )


def has_room(x, y, width, height):
    """Whether a plant of that size would hide no free tile, lane or water."""
    outline = ((0, -8), (-width, height * 0.5), (width, height * 0.5), *((0, height * n / 4) for n in (1, 2, 3, 4)))
    return all(
        not grid.is_buildable(x + dx, y + dy, 0.1) and not touches(BARE_DISCS, x + dx, y + dy, 10) for dx, dy in outline
    )


def woods(chance):
    standing = []
    for row in range(-3, HEIGHT // 40 + 1):
        for column in range(WIDTH // 72 + 2):
            x = MAP_LEFT + (column - row % 2 / 2) * 72 + chance.uniform(-18, 18)
            y = MAP_TOP - HEIGHT + row * 40 + chance.uniform(-12, 12)
            scale = round(chance.uniform(0.85, 1.15), 2)
            if has_room(x, y, 34 * scale, 100 * scale):
                name = chance.choice(list(RARE_TREES if chance.random() < 0.08 else TREES))
                standing.append((y, put(copy_of(name), x, y, scale=scale)))
            elif has_room(x, y, 18, 22) and chance.random() < 0.8:
                standing.append((y, put(copy_of(chance.choice(list(UNDERGROWTH))), x, y, scale=scale)))
    for disc in WATER_DISCS[::6]:
        x, y = chance.choice(rim_points(disc[0], disc[1], disc[2] + 6))
        if not touches(WATER_DISCS, x, y, -2) and not touches(LANE_DISCS, x, y, 50) and not grid.is_buildable(x, y):
            standing.append((y, put(chance.choice((plants.reeds(), copy_of("rock"))), x, y, scale=0.85)))
    return "".join(markup for _, markup in sorted(standing, reverse=True))


def landscape():
    check_against_map()
    chance = random.Random(7)
    stock = "".join(group(markup, id=name) for name, markup in {**TREES, **RARE_TREES, **UNDERGROWTH}.items())
    ducks = put(duck(), 640, 958) + put(duck(), 661, 941, scale=0.6) + put(duck(), 1900, 110, mirrored=True)
    land = meadow(chance) + garden() + lanes(chance) + verges(chance) + waters(chance)
    return element("defs", stock) + land + bridge() + ducks + woods(chance)


def add_quarters():
    whole = landscape()
    for index, sheet in enumerate(sheets.GROUND):
        quarter = place(whole, -(index % 2) * WIDTH // 2, -(index // 2) * HEIGHT // 2)
        add_picture(f"bgmapcity{index + 1}.jpg", sheet, WIDTH // 2, HEIGHT // 2, quarter, DENSITY)


add_quarters()
