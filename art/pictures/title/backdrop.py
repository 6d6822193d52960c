"""The farm on a summer morning, behind the loading screen and the start menu.

The sky is left open for the logo, and the lane in the middle for the play button and the loading bar.
"""

import random

from baker.registry import picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, INK, LEAF, ORANGE, PINE, PINK, RED, SAND, SKY, SOIL, STONE
from kit.palette import STRAW, WHITE, WOOD, darker, lighter, mix
from kit.svg import circle, clipped, curve, ellipse, group, horizontal, line, lit, path, place, polygon, radial, rect
from kit.svg import rod, shadow, vertical
from pictures.animals import bee, cow, hen, pig, sheep
from pictures.interface.materials import leaf, rays, scattered
from pictures.title.plants import bush, daisy, fir, sunflower, tree, tuft, wheat_ear

HAZE = "#bfe6e4"


def cloud():
    puffs = [(-44, 2, 15), (-22, -10, 22), (8, -18, 27), (36, -4, 19), (56, 5, 12)]
    body = "".join(circle(*puff, WHITE, stroke=None) for puff in puffs) + rect(-44, 0, 100, 17, WHITE, stroke=None)
    return body + clipped(ellipse(14, 22, 74, 15, "#dcf0fa", stroke=None), body)


def sky():
    bird = curve("M-8 -2 Q-4 -6 0 0 Q4 -6 8 -2", darker(BLUE, 0.35), 1.6)
    return (
        rect(0, 0, 800, 260, vertical("#49b0ee", "#8fd8f7", "#fff3c8"), stroke=None)
        + rays(392, 222, 520, 18, radial((WHITE, 0.5), (WHITE, 0.14), (WHITE, 0)))
        + circle(392, 222, 130, radial("#fffbe0", ("#fff3b0", 0.6), ("#fff3b0", 0)), stroke=None)
        + circle(392, 222, 38, vertical("#fffbe0", "#ffe27a"), stroke=None)
        + group(scattered(cloud(), [(40, 160, 0.9), (205, 36, 0.7), (640, 40, 0.85), (790, 160, 0.7)]), opacity=0.95)
        + group(scattered(cloud(), [(280, 190, 0.42), (520, 184, 0.5)]), opacity=0.8)
        + scattered(bird, [(470, 180, 0.8), (490, 168, 0.6), (318, 176, 0.65)])
    )


def hill(ridge, colour):
    paint = vertical(lighter(colour, 0.2), colour, darker(colour, 0.08))
    return path(f"{ridge} V490 H-10 Z", paint, stroke=darker(colour, 0.16), stroke_width=1.5)


def distance():
    chance = random.Random(4)
    peaks = "M-10 215 Q40 165 90 190 Q150 150 230 200 Q300 205 390 236 Q470 205 540 202 Q620 160 700 184 T810 200"
    far = hill("M-10 228 Q120 200 270 228 T520 232 Q660 205 810 226", mix(GRASS, HAZE, 0.4))
    plots = "".join(
        polygon([(x, 215), (x + 46, 215), (x + 46 + (x - 370) * 0.8, 290), (x + (x - 416) * 0.8, 290)],
                mix(colour, HAZE, 0.3), stroke=mix(LEAF, HAZE, 0.3))
        for x, colour in [(250, STRAW), (296, LEAF), (342, GOLD), (434, STRAW), (480, LEAF), (526, GOLD)]
    )
    woods = [(x + chance.uniform(-4, 4), 228 + chance.uniform(-2, 4), chance.uniform(0.32, 0.52))
             for x in [*range(0, 290, 13), *range(530, 810, 13)]]
    return (
        path(f"{peaks} V300 H-10 Z", vertical("#8dbfd8", HAZE), stroke=None)
        + far
        + clipped(plots, far)
        + scattered(fir(mix(PINE, HAZE, 0.35)), woods)
    )


def window(x, y, width, height):
    bars = f"M{x + width / 2} {y + 1} v{height - 2} M{x + 1} {y + height / 2} h{width - 2}"
    pane = rect(x, y, width, height, lit(SKY), stroke_width=1)
    return rect(x - 2.5, y - 2.5, width + 5, height + 5, CREAM, 1, stroke_width=1.5) + pane + curve(bars, CREAM, 1.8)


def silo():
    hoops = "".join(curve(f"M-21 {y} Q0 {y + 6} 21 {y}", darker(STONE, 0.25), 1.2) for y in range(-98, -5, 16))
    return (
        rect(-22, -112, 44, 112, horizontal(CREAM, lighter(STONE, 0.5), STONE))
        + hoops
        + path("M-25 -110 C-25 -144 25 -144 25 -110 Q0 -104 -25 -110 Z", lit(BLUE))
        + curve("M-16 -117 Q-13 -128 -4 -130", WHITE, 2, opacity=0.6)
    )


def barn():
    front = polygon([(-55, 0), (-55, -64), (-38, -102), (0, -122), (38, -102), (55, -64), (55, 0)], lit(RED))
    side = polygon([(55, 0), (55, -64), (122, -62), (122, -10)], darker(RED, 0.24))
    siding = "".join(line([(x, -125), (x, 0)], darker(RED, 0.42), 1, opacity=0.5) for x in range(-46, 122, 9))
    shingles = "".join(
        line([(n, -126 + n * 0.12), (39 + n, -105 + n * 0.14), (59 + n, -60)], darker(BLUE, 0.42), 1)
        for n in range(12, 68, 11)
    )
    return (
        shadow(30, 0, 118, 13)
        + side
        + front
        + clipped(siding, front + side)
        + polygon([(0, -126), (70, -117), (108, -96), (39, -105)], lighter(BLUE, 0.1))
        + polygon([(39, -105), (108, -96), (129, -58), (59, -60)], darker(BLUE, 0.2))
        + shingles
        + rod("M-60 -60 L-40 -104 L0 -125 L40 -104 L60 -60", CREAM, 5)
        + rect(-30, -54, 60, 54, darker(RED, 0.2))
        + rod("M-29 -2 V-53 H29 V-2 Z M0 -53 V-2 M-29 -53 L0 -2 L29 -53 M-29 -2 L0 -53 L29 -2", CREAM, 2.6)
        + path("M-13 -70 V-88 A13 13 0 0 1 13 -88 V-70 Z", CREAM)
        + path("M-9 -73 V-88 A9 9 0 0 1 9 -88 V-73 Z", INK, stroke=None)
        + path("M-10 -72 Q-6 -86 2 -81 Q8 -82 10 -72 L6 -66 L3 -70 L-1 -64 L-4 -70 L-7 -66 Z", GOLD, stroke_width=1.2)
        + window(68, -46, 13, 17)
        + window(97, -47, 12, 16)
    )


def windmill():
    lattice = "".join(line([(2, y), (19, y)], WOOD, 1) for y in range(-70, -20, 9))
    lattice += line([(10, -77), (10, -19)], WOOD, 1)
    sail = rect(1, -78, 19, 60, vertical(WHITE, CREAM), 1, stroke_width=1.6) + lattice + rod("M0 0 V-80", BARK, 2.4)
    stones = "".join(rect(x, y, 10, 5, STONE, 2, stroke=None, opacity=0.6) for x, y in
                     [(-26, -14), (14, -22), (17, -11), (-21, -40), (9, -48), (-23, -22)])
    return (
        shadow(8, 0, 52, 9)
        + path("M-33 0 L-20 -92 H20 L33 0 Q0 7 -33 0 Z", horizontal(WHITE, CREAM, SAND))
        + stones
        + path("M-9 3 V-17 A9 9 0 0 1 9 -17 V3 Z", lit(BARK))
        + window(-5, -54, 10, 12)
        + path("M-26 -89 Q-20 -116 0 -124 Q20 -116 26 -89 Q0 -83 -26 -89 Z", lit(RED))
        + "".join(place(sail, 0, -95, angle=38 + 90 * n) for n in range(4))
        + circle(0, -95, 5.5, lit(GOLD))
    )


def fence(posts):
    """Rails between posts that stand at each (x, y, scale)."""
    post = path("M-4.5 0 V-33 L0 -39 L4.5 -33 V0 Q0 2 -4.5 0 Z", horizontal(WHITE, CREAM), stroke_width=1.6)
    rails = "".join(
        rod("M" + " L".join(f"{x} {y - height * scale:.1f}" for x, y, scale in posts), CREAM, 3) for height in (11, 25)
    )
    return rails + scattered(post, posts)


def pumpkin():
    lobes = "".join(ellipse(x, -11, rx, 12, lit(ORANGE), stroke_width=1.5) for x, rx in [(-8, 9), (8, 9), (0, 7)])
    return shadow(2, 0, 20, 4) + leaf(-8, -6, 190, 0.9) + rod("M0 -22 Q0 -28 4 -29", LEAF, 2.4) + lobes


def meadow():
    chance = random.Random(9)
    lane = (
        "M404 256 C440 268 372 280 366 304 C358 346 300 390 250 490 H560"
        " C520 410 440 360 432 314 C428 288 470 270 416 256 Z"
    )
    tufts = [(chance.uniform(0, 800), y, (y - 180) / 220) for y in range(290, 480, 2)]
    pebbles = [(400 + chance.uniform(-0.55, 0.55) * (y - 285), y, (y - 220) / 200) for y in range(330, 480, 9)]
    return (
        hill("M-10 262 Q150 240 330 262 Q420 250 520 258 Q660 226 810 256", mix(GRASS, GOLD, 0.12))
        + hill("M-10 318 Q170 296 400 336 Q600 296 810 312", GRASS)
        + scattered(tuft(darker(GRASS, 0.2)), tufts)
        + path(lane, vertical(lighter(SAND), SAND), stroke=darker(SAND, 0.2))
        + scattered(ellipse(0, 0, 5, 2.4, darker(SAND, 0.14), stroke=None), pebbles)
    )


def wheat_field():
    chance = random.Random(2)
    ears = ""
    for y in range(408, 540, 24):
        scale = (y - 270) / 190
        for x in range(round(612 - (y - 408) * 0.34), 815, round(19 * scale)):
            ears += place(wheat_ear(), x + chance.uniform(-3, 3), y + chance.uniform(-4, 4), scale,
                          round(chance.uniform(-4, 14)))
    return path("M608 396 Q700 378 810 388 V490 H572 Z", vertical(lighter(GOLD), STRAW), stroke=None) + ears


def vegetable_bed():
    furrows = curve("M-10 432 Q120 414 232 422 M-10 462 Q110 444 214 452", darker(SOIL), 3)
    bed = path("M-10 404 Q120 386 244 396 Q256 398 250 410 L206 490 H-10 Z", vertical(lighter(SOIL, 0.1), SOIL))
    return bed + furrows + scattered(pumpkin(), [(130, 420, 0.9), (204, 420, 1), (166, 456, 1.35), (100, 470, 1.2)])


def flowers():
    white = [(268, 392, 0.8), (246, 448, 1.1), (228, 470, 1.2), (528, 398, 0.8), (548, 444, 1.1), (318, 330, 0.55)]
    pink = [(284, 380, 0.7), (258, 428, 0.9), (516, 384, 0.7), (538, 420, 0.9), (472, 336, 0.55)]
    return scattered(daisy(), white) + scattered(daisy(PINK), pink)


def livestock():
    herd = [(sheep(), 596, 326, 0.5, False), (sheep(True), 736, 336, 0.56, False), (cow(), 268, 340, 0.66, True),
            (pig(True), 536, 340, 0.52, False)]
    return "".join(place(shadow(0, 0, 36, 6) + animal, x, y, scale, mirrored=mirrored)
                   for animal, x, y, scale, mirrored in herd)


@picture("door.png", sheets.TITLE, 800, 480)
def farm_at_sunrise():
    return (
        sky()
        + distance()
        + meadow()
        + scattered(tree(), [(560, 268, 0.5), (772, 292, 0.95)])
        + place(tree(PINK, WHITE), 286, 280, 0.62)
        + place(windmill(), 668, 292, 0.92)
        + place(silo(), 62, 306, 0.95)
        + place(barn(), 134, 318, 1.02)
        + place(tree(PINE, ORANGE), 8, 330, 0.95)
        + scattered(bush(), [(70, 324, 0.6), (622, 298, 0.55), (712, 300, 0.6)])
        + livestock()
        + fence([(500 + 36 * n, 366 + 0.3 * (n - 4) ** 2, 0.85) for n in range(10)])
        + fence([(296 - 38 * n, 370 + 2.6 * n, 0.85) for n in range(9)])
        + vegetable_bed()
        + wheat_field()
        + flowers()
        + place(shadow(0, 0, 26, 5) + hen(), 500, 462, 0.68)
        + place(shadow(0, 0, 26, 5) + hen(True), 306, 456, 0.58, mirrored=True)
        + place(bee(True), 96, 398, 0.36)
        + place(sunflower(112), 18, 496, 1.1, -3)
        + place(sunflower(72), 58, 500, 1.15, 7)
    )
