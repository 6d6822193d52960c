"""The map of the six worlds, and the buttons that stand on it."""

from baker.registry import add_picture, picture
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, LEAF, ORANGE, PINE, PINK, RED, SAND, SKY, SOIL, STONE, STRAW
from kit.palette import WHITE, WOOD, darker, lighter, mix
from kit.sheets import ADVENTURE
from kit.svg import blob, circle, clipped, curve, ellipse, group, lit, path, place, polygon, radial, rect, rod
from kit.svg import shadow, star, vertical
from pictures.adventure.level import castle
from pictures.interface.marks import padlock
from pictures.interface.materials import BUTTON_GREEN, SWITCHED_OFF, leaf, round_key, scattered, tick
from pictures.interface.panels import framed_boards
from pictures.title.backdrop import barn, cloud, windmill
from pictures.title.plants import bush, daisy, fir, tree, tuft

# Meadow, forest, snow, desert, lagoon and volcano, where the world table puts their buttons.
WORLDS = [(110, 310), (235, 205), (130, 105), (370, 100), (470, 250), (600, 130)]
ROAD = (
    "M110 310 C190 335 285 290 235 205 C205 165 95 190 130 105 C190 60 270 160 370 100"
    " C450 90 370 215 470 250 C560 280 640 230 600 130"
)
COAST = (
    "M40 120 C25 60 90 36 160 42 C230 30 270 52 330 40 C400 26 470 40 490 72 C520 50 560 44 610 56"
    " C680 66 682 140 664 190 C680 250 640 300 590 304 C560 350 490 362 440 338 C390 320 360 340 320 362"
    " C260 394 190 372 140 382 C60 392 22 340 38 280 C48 230 22 180 40 120 Z"
)
SNOW = "#f2f9ff"
ASH = "#86707a"
SEA = "#55b7e6"


def peak(rock, cap):
    body = polygon([(-34, 0), (-6, -50), (0, -54), (6, -49), (36, 0)], rock, stroke=None)
    top = path("M-30 -26 L-13 -30 L-7 -24 L0 -32 L8 -25 L14 -32 L30 -28 L0 -70 Z", cap, stroke=None)
    shade = polygon([(0, -56), (4, -30), (-2, -18), (8, 0), (40, 0)], "#2c2a55", stroke=None, opacity=0.2)
    return body + clipped(top + shade, body) + curve("M-34 0 L-6 -50 L0 -54 L6 -49 L36 0", width=1.6)


def volcano():
    cone = path("M-48 0 Q-22 -22 -14 -56 H14 Q22 -22 48 0 Q0 10 -48 0 Z", lit(darker(ASH)))
    flow = "M-14 -56 L-17 -42 Q-12 -36 -9 -44 Q-8 -18 -2 -26 L2 -42 Q9 -30 12 -42 L17 -44 L14 -56 Z"
    lava = path(flow, lit(ORANGE), stroke_width=1.3)
    smoke = blob([(2, -70, 6), (9, -77, 8), (20, -80, 6)], lighter(STONE, 0.5))
    return cone + lava + ellipse(0, -56, 14, 3.5, GOLD, stroke_width=1.5) + smoke


def cactus():
    return shadow(3, 1, 10, 3) + rod("M0 0 V-25 M0 -8 Q-9 -8 -9 -17 M0 -12 Q8 -12 8 -20", LEAF, 4.5)


def pyramid():
    courses = curve("M-20 -10 L4 -6 M-13 -20 L3 -18 M-7 -29 L1 -28", darker(STRAW), 1)
    lit_side = polygon([(-28, 0), (0, -40), (6, 6)], lighter(STRAW), stroke_width=1.6)
    return polygon([(6, 6), (0, -40), (30, -2)], darker(STRAW), stroke_width=1.6) + lit_side + courses


def palm():
    fronds = "".join(leaf(4, -28, angle, 0.8) for angle in (150, 195, 245, 295, 345, 30))
    return shadow(4, 1, 12, 3) + rod("M0 0 Q-2 -16 4 -28", WOOD, 3) + fronds + circle(3, -26, 2.6, BARK, stroke_width=1)


def sailing_boat():
    sails = path("M1 -36 Q18 -22 17 -7 H1 Z M-2 -29 L-15 -7 H-2 Z", WHITE, stroke_width=1.5)
    wake = ellipse(0, 6, 26, 4, WHITE, stroke=None, opacity=0.4)
    return wake + sails + path("M-20 -4 H22 Q16 6 10 6 H-13 Z", lit(RED))


def compass():
    ring = circle(0, 0, 19, CREAM, stroke_width=1.5) + place(star(0, 0, 17, 5, WOOD, tips=4, stroke_width=1), angle=45)
    return ring + star(0, 0, 27, 6, lit(GOLD), tips=4, stroke_width=1.4) + circle(0, 0, 3, RED, stroke_width=1)


def sea():
    wave = curve("M-10 0 q5 4 10 0 q5 4 10 0", WHITE, 1.6, opacity=0.6)
    waves = [(385, 385), (440, 372), (580, 384), (628, 312), (510, 30), (285, 22), (40, 396), (500, 394), (590, 30)]
    shallows = curve(COAST, lighter(SEA, 0.22), 44) + curve(COAST, lighter(SEA, 0.5), 22)
    return rect(0, 0, 700, 420, vertical(SEA, darker(BLUE, 0.03)), stroke=None) + shallows + scattered(wave, waves)


def island():
    def region(outline, colour):
        return path(outline, lit(colour), stroke=darker(colour, 0.12), stroke_width=3)

    land = path(COAST, vertical(GRASS, lighter(GRASS, 0.12)), stroke=None)
    regions = (
        region("M0 100 H330 C380 200 350 275 285 274 Q230 250 180 264 T90 250 T0 250 Z", mix(LEAF, GRASS, 0.25))
        + region("M250 0 H520 V150 C470 195 400 180 340 172 C280 160 250 120 250 0 Z", "#f5d77e")
        + region("M0 0 H270 C285 70 262 120 225 140 C160 170 80 165 0 178 Z", SNOW)
        + region("M495 0 H700 V215 C640 200 600 215 550 195 C490 170 480 110 495 0 Z", ASH)
        + rod("M542 120 Q530 140 546 152 T548 174", ORANGE, 4)
        + ellipse(548, 177, 13, 6, radial(GOLD, ORANGE), stroke_width=1.5)
    )
    water = "M330 195 C345 235 385 250 372 285 S385 330 380 350"
    shore = "M478 308 C472 286 520 282 548 286 C580 296 550 322 520 324 C500 326 482 322 478 308 Z"
    lagoon = path(shore, lit(SKY), stroke=SAND, stroke_width=6) + curve("M500 302 h14 M522 311 h16", WHITE, 1.6)
    river = curve(water, SAND, 15) + curve(water, SKY, 9) + ellipse(328, 196, 19, 10, SKY, stroke=SAND, stroke_width=3)
    inland = clipped(regions + curve(COAST, SAND, 11) + lagoon + river, land)
    return place(path(COAST, lit(SOIL)), 0, 8) + land + inland + path(COAST)


def road():
    clearings = "".join(ellipse(x, y + 9, 33, 21, lighter(SAND), stroke=darker(SAND, 0.3)) for x, y in WORLDS)
    steps = curve(ROAD, BARK, 2.5, stroke_dasharray="5 8", opacity=0.7)
    return curve(ROAD, darker(SAND, 0.3), 17) + curve(ROAD, lighter(SAND), 13) + steps + clearings


def scenery():
    """Each kind of thing with its (x, y, scale) places. What stands nearer is drawn later."""
    kinds = [
        (peak("#9db1cf", WHITE), [(75, 100, 0.9), (175, 76, 0.85), (222, 84, 1), (62, 138, 0.6)]),
        (fir(mix(PINE, SNOW, 0.45)), [(188, 140, 0.55), (210, 132, 0.48), (92, 160, 0.55), (122, 66, 0.42)]),
        (pyramid(), [(312, 92, 1), (440, 84, 1.05), (466, 104, 0.6)]),
        (cactus(), [(345, 160, 1), (455, 155, 0.95), (300, 152, 0.7), (398, 64, 0.7)]),
        (volcano(), [(540, 118, 1)]),
        (place(castle(), -99, -250), [(640, 122, 0.27)]),
        (peak(darker(ASH, 0.3), ASH), [(516, 156, 0.45), (578, 196, 0.4), (648, 158, 0.35)]),
        (fir(), [(66, 215, 0.7), (92, 228, 0.8), (122, 218, 0.65), (290, 205, 0.7), (305, 250, 0.75), (172, 240, 0.8),
                 (262, 172, 0.55), (330, 262, 0.6)]),
        (tree(), [(146, 240, 0.4), (205, 278, 0.38), (305, 325, 0.42), (380, 222, 0.34)]),
        (tree(PINK, WHITE), [(338, 312, 0.36), (515, 232, 0.36)]),
        (barn(), [(200, 366, 0.32)]),
        (windmill(), [(66, 300, 0.36)]),
        (palm(), [(460, 332, 0.9), (584, 300, 0.8), (428, 320, 0.8), (640, 262, 0.85)]),
        (bush(), [(150, 290, 0.42), (275, 350, 0.45), (558, 236, 0.45), (82, 358, 0.45), (408, 266, 0.4)]),
        (daisy(), [(112, 362, 0.6), (132, 354, 0.5), (152, 364, 0.6), (174, 298, 0.5), (60, 330, 0.55)]),
        (tuft(LEAF), [(110, 268), (262, 322), (405, 305), (470, 205), (175, 272)]),
    ]
    things = sorted((spot[1], place(drawing, *spot)) for drawing, spots in kinds for spot in spots)
    return "".join(markup for _, markup in things)


@picture("mapworld.png", ADVENTURE, 700, 420)
def world_map():
    offshore = place(sailing_boat(), 540, 384, 0.85) + place(compass(), 640, 360)
    clouds = group(scattered(cloud(), [(20, 190, 0.42), (680, 282, 0.4), (345, 396, 0.36)]), opacity=0.9)
    return framed_boards(700, 420, sea() + island() + road() + scenery() + offshore + clouds)


add_picture("star_0.png", ADVENTURE, 56, 56, round_key(56, 46, SWITCHED_OFF, place(padlock(), -19, -21, 0.8)))
add_picture("star_1.png", ADVENTURE, 56, 56, round_key(56, 46, BUTTON_GREEN, place(tick(), scale=1.1)))
add_picture("star_5.png", ADVENTURE, 56, 56, round_key(56, 46, RED, star(0, 0.5, 17, 8.5, lit(GOLD))))
