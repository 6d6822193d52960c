"""The pictures of the stage, boss, duel, cup tier and result dialogs."""

from baker.registry import add_picture, picture
from figures.pets import baby_dragon, cheeks, coated, eye, patch
from kit.palette import BARK, BLUE, CREAM, DARK_WOOD, GOLD, GRASS, ORANGE, PURPLE, RED, SKY, STEEL, STONE, STRAW, WHITE
from kit.palette import WOOD, darker, lighter
from kit.sheets import ADVENTURE
from kit.svg import both_sides, circle, clipped, curve, ellipse, lit, path, place, polygon, radial, rect, rod, shine
from kit.svg import star, text, vertical
from pictures.adventure.controls import arrow
from pictures.interface.materials import AMBER, HOLLOW, SWITCHED_OFF, rays, recess, stud

SLATE = "#6f7f99"
CHICK = "#ffe066"


def sword():
    blade = path("M-3 10 V-17 L0 -23 L3 -17 V10 Z", lit(STEEL), stroke_width=1.4)
    return blade + rod("M0 11 V18", BARK, 2.4) + rod("M-6 10 H6", GOLD, 2)


def stage_banner(cloth, trim):
    """A number is written on its boss; in the world dialog a companion covers its swords."""
    swords = "".join(place(sword(), 35, 82, 0.95, angle) for angle in (-40, 40))
    return (
        path("M5 40 H65 V104 L35 118 L5 104 Z", lit(cloth))
        + curve("M9.5 44 V101 L35 113 L60.5 101 V44", trim, 1.6)
        + swords
        + rod("M4 40 H66", trim, 3.5)
        + circle(35, 38, 20.5, lit(trim))
        + circle(35, 38, 16.5, darker(cloth, 0.5), stroke_width=1.2)
    )


def egg():
    speckles = "".join(patch(x, y, 1.6, 1.2, STRAW) for x, y in ((5, -8), (8, 1), (-5, 3), (1, -1)))
    shell = coated("M0 -17 C12 -17 20 14 0 14 C-20 14 -12 -17 0 -17 Z", CREAM, speckles + shine(-5, -8, 4, 2, -60))
    nest = path("M-18 7 Q0 14 18 7 Q15 21 0 21 Q-15 21 -18 7 Z", lit(WOOD)) + curve("M-12 13 Q0 18 12 13", STRAW, 1.3)
    return shell + nest


def chick(wing_angle):
    wing = place(ellipse(5, 0, 7, 4, CHICK, stroke_width=1.6), 11, 5, angle=wing_angle)
    face = place(eye(BARK), -5.5, -3, 0.55) + place(eye(BARK), 5.5, -3, 0.55) + place(cheeks(0, 0), 0, 2, 0.6)
    beak = polygon([(-3.2, 1), (0, -1), (3.2, 1), (0, 4.5)], ORANGE, stroke_width=1)
    crest = curve("M0 -13 Q-1 -18 -4 -18 M0 -13 Q1 -19 4 -19", width=1.5)
    return both_sides(wing) + crest + ellipse(0, 2, 14, 15, lit(CHICK)) + face + beak


def companion(stars):
    """An egg that hatches and grows up as a stage earns its stars."""
    shell = path("M-16 5 L-10 10 L-5 6 L0 11 L5 6 L10 10 L16 5 C16 26 -16 26 -16 5 Z", lit(CREAM), stroke_width=1.6)
    crown = path("M-7 -11 L-10 -21 L-4 -17 L0 -23 L4 -17 L10 -21 L7 -11 Z", AMBER, stroke_width=1.3)
    ages = [egg(), chick(80) + shell, chick(35), place(chick(-35) + crown, 0, 2)]
    sky = (STEEL, SKY, GRASS, lighter(PURPLE))[stars]
    tally = "".join(
        star(x, y, 8.5, 4.2, lit(GOLD) if n < stars else darker(STONE, 0.4), stroke_width=1.4)
        for n, (x, y) in enumerate(((14, 51), (30, 55), (46, 51)))
    )
    return circle(30, 31, 24, radial(WHITE, sky)) + place(ages[stars], 30, 30, 0.92) + tally


@picture("heroicon1.png", ADVENTURE, 64, 64)
def hero_portrait():
    window = circle(32, 32, 26.5, radial(CREAM, SKY), stroke_width=1.4)
    return circle(32, 32, 30.5, lit(GOLD)) + window + clipped(place(baby_dragon().still(), 25, 74, 0.72), window)


def tier_card(frame, cloth, light):
    """A medal hangs in its light; the cups and the bonus are written on the plate below."""
    back = rect(11, 9, 200, 255, vertical(cloth, darker(cloth, 0.4)), 11, stroke=None)
    beams = rays(111, 93, 130, 14, radial((CREAM, light), (CREAM, 0)))
    beams += circle(111, 93, 80, radial((CREAM, light), (CREAM, 0)), stroke=None)
    return (
        rect(4, 2, 214, 269, lit(frame), 17)
        + back
        + clipped(beams, back)
        + recess(11, 9, 200, 255, 11)
        + recess(21, 157, 180, 92, 10, vertical(HOLLOW, darker(DARK_WOOD, 0.4)))
        + "".join(stud(x, 22) for x in (24, 198))
    )


@picture("js_shibai.png", ADVENTURE, 170, 170)
def gloom():
    """It turns behind the title of a lost level."""
    light = radial((STEEL, 0.9), (SLATE, 0.7), (SLATE, 0))
    return rays(85, 85, 85, 12, light) + star(85, 85, 50, 40, radial(darker(SLATE, 0.4), SLATE), tips=12)


def result_title(words, cloth, letters):
    tail = path("M44 22 H4 L17 40 L4 58 H44 Z", darker(cloth, 0.3)) + path("M28 50 L44 58 V48 Z", darker(cloth, 0.6))
    band = path("M28 8 Q160 -2 292 8 V52 Q160 44 28 52 Z", vertical(lighter(cloth, 0.2), cloth, darker(cloth, 0.15)))
    stitches = curve("M33 12 Q160 2 287 12 M33 47.5 Q160 40 287 47.5", WHITE, 1, opacity=0.4, stroke_dasharray="5 4")
    return tail + place(tail, 320, mirrored=True) + band + stitches + text(words, 160, 38, 32, letters)


add_picture("mvattacklv1.png", ADVENTURE, 70, 120, stage_banner(RED, GOLD))
add_picture("mvattacklv2.png", ADVENTURE, 70, 120, stage_banner(BLUE, STEEL))
add_picture("mvattacklv1_dis.png", ADVENTURE, 70, 120, stage_banner(darker(SWITCHED_OFF), STONE))
for count in range(4):
    add_picture(f"donghanh{count}.png", ADVENTURE, 60, 66, companion(count), density=3)
add_picture("arrow_green_2.png", ADVENTURE, 34, 34, place(arrow(0, lit(GRASS)), 16.5, 17, 0.8))
add_picture("arrow_green.png", ADVENTURE, 34, 34, place(arrow(90, lit(GRASS)), 17, 16.5, 0.8))
add_picture("mvhuychuongct.png", ADVENTURE, 222, 273, tier_card(GOLD, BLUE, 0.7))
add_picture("mvhuychuongct_dis.png", ADVENTURE, 222, 273, tier_card(WOOD, darker(BARK), 0.15))
for name, words in (("gochienthang", "Chiến thắng!"), ("gochienthang_en", "Victory!")):
    add_picture(f"{name}.png", ADVENTURE, 320, 60, result_title(words, RED, vertical(CREAM, GOLD)))
for name, words in (("gothatbai", "Thất bại"), ("gothatbai_en", "Defeat")):
    add_picture(f"{name}.png", ADVENTURE, 320, 60, result_title(words, SLATE, vertical(WHITE, STEEL)))
