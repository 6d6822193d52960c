"""The logos and the start menu's buttons."""

from PIL import ImageFont

from baker.font import typeface_file
from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, CREAM, GOLD, GRASS, INK, ORANGE, RED, STRAW, WHITE, WOOD, darker, lighter
from kit.svg import (
    blurred,
    circle,
    clipped,
    curve,
    ellipse,
    greyed,
    group,
    lit,
    path,
    place,
    polygon,
    rect,
    rod,
    sparkle,
    star,
)
from kit.svg import text, vertical
from pictures.interface.materials import BUTTON_GREEN, SWITCHED_OFF, gloss, grain, leaf, round_key, symbol
from pictures.title.plants import daisy, sunflower_head, wheat_ear

LOGO_SIZE = (540, 170)
LETTER_SIZE = 72
SIGN = "M36 62 Q270 10 504 62 L494 84 L510 100 L498 112 L502 142 Q270 96 38 142 L42 114 L30 100 L46 86 Z"


def arched_title(draw_letter):
    """The game's name along the sign's curve. `draw_letter` draws one letter, centred on the origin's baseline."""
    typeface = ImageFont.truetype(typeface_file(), LETTER_SIZE)
    name = "Velkandrum"
    widths = [typeface.getlength(letter) for letter in name]
    widths[0] -= 4
    left = -sum(widths) / 2
    letters = ""
    for letter, width in zip(name, widths):
        middle = left + width / 2
        letters += place(draw_letter(letter), 270 + middle, 101 + middle**2 / 2200, angle=round(middle / 19, 1))
        left += width
    return letters


def lettering(fill, edge, outline):
    return arched_title(lambda letter: text(letter, 0, 0, LETTER_SIZE, fill, outline, stroke=edge))


@picture("logo.png", sheets.TITLE, *LOGO_SIZE)
def logo():
    sign = path(SIGN, vertical(WOOD, BARK, darker(BARK)), stroke_width=3)
    seams = curve("M30 88 Q270 38 510 88 M30 114 Q270 66 510 114", INK, 1.5, opacity=0.45)
    garland = (
        "".join(place(wheat_ear(), 264 - 7 * n, 38, 1.1, angle) for n, angle in enumerate((-54, -72, -88)))
        + leaf(52, 128, 150, 1.5)
        + leaf(52, 128, 205, 1.5, GRASS)
        + leaf(60, 134, 15, 1.4)
    )
    flowers = place(daisy(), 50, 134, 1.7) + place(daisy(), 74, 141, 1.15)
    return (
        sign
        + clipped(grain(30, 30, 480, 115, INK, 0.3) + seams, sign)
        + "".join(place(garland + flowers, x, mirrored=x > 0) for x in (0, 540))
        + place(sunflower_head(), 270, 27, 1.15)
        + place(lettering(INK, INK, 7), y=4)
        + lettering(INK, INK, 7)
        + place(lettering(ORANGE, darker(ORANGE, 0.08), 3), y=1.5)
        + lettering(GOLD, GOLD, 2.2)
        + place(lettering(vertical(WHITE, lighter(GOLD, 0.6), GOLD), GOLD, 0), y=-0.6)
    )


@picture("logo_eff.png", sheets.TITLE, 600, 220, density=0.6)
def logo_glow():
    halo = blurred(path(SIGN, CREAM, stroke=lighter(GOLD, 0.7), stroke_width=26), 10)
    stars = [(40, 38, 11), (150, 20, 8), (400, 18, 10), (506, 40, 8), (190, 146, 8), (372, 148, 10)]
    return place(group(halo, opacity=0.8) + "".join(sparkle(*each) for each in stars), 30, 25)


@picture("drelmontag.png", sheets.STUDIO, 260, 150)
def studio_logo():
    sprout = rod("M0 14 Q-1 4 1 -3", GRASS, 2.5) + leaf(1, -2, -38, 0.95) + leaf(0, 1, -155, 0.75, GRASS)
    return (
        rect(6, 50, 248, 94, INK, 22, stroke=None, opacity=0.3)
        + rect(4, 44, 252, 95, lit(WOOD), 22, stroke_width=2.5)
        + rect(11, 51, 238, 81, vertical(WHITE, CREAM), 16)
        + circle(130, 36, 32, lit(WOOD), stroke_width=2.5)
        + circle(130, 36, 26, vertical(lighter(GOLD, 0.7), GOLD))
        + place(sprout, 129, 37)
        + path("M111 54 Q130 41 149 54 A26 26 0 0 1 111 54 Z", BARK)
        + text("Drelmon", 130, 106, 42, BARK, 0.8, stroke=BARK)
        + text("G A M E S", 130, 124, 13, darker(GRASS, 0.3), 0)
        + curve("M44 119.5 H86 M174 119.5 H216", STRAW, 2)
    )


@picture("btplaygo.png", sheets.TITLE, 190, 104)
def play_button():
    sprig = leaf(34, 56, -150, 1.35) + leaf(34, 60, 160, 1.3, GRASS)
    return (
        sprig
        + place(sprig, 190, mirrored=True)
        + gloss(24, 5, 142, 86, 40, WOOD, 6)
        + gloss(32, 13, 126, 66, 33, BUTTON_GREEN, 5)
        + path("M80 29 Q80 22 87 26 L118 43 Q123 47 118 51 L87 68 Q80 72 80 65 Z", vertical(WHITE, CREAM),
               stroke_width=2.5)
    )


def union_flag():
    diagonals, upright = "M0 0 L72 44 M72 0 L0 44", "M36 0 V44 M0 22 H72"
    stripes = [(diagonals, WHITE, 9), (diagonals, "#d8322f", 3), (upright, WHITE, 14), (upright, "#d8322f", 8)]
    return rect(0, 0, 72, 44, "#27479b", stroke=None) + "".join(curve(*stripe) for stripe in stripes)


def vietnamese_flag():
    return rect(0, 0, 72, 44, "#da251d", stroke=None) + star(36, 23, 14.5, 5.6, "#ffe600", stroke=None)


def framed_flag(flag, frame):
    cloth = rect(0, 0, 72, 44, None, 7, stroke_width=1.5)
    glint = ellipse(26, -4, 60, 20, WHITE, stroke=None, opacity=0.16)
    return gloss(1, 1, 82, 52, 11, frame, 2) + place(clipped(flag + glint, cloth) + cloth, 6, 6)


def speaker(waves):
    return polygon([(-15, -5), (-9, -5), (0, -13), (0, 13), (-9, 5), (-15, 5)], WHITE) + waves


for number, flag in enumerate([union_flag(), vietnamese_flag()]):
    add_picture(f"btlanguge{number}.png", sheets.TITLE, 84, 58, framed_flag(flag, GOLD))
    add_picture(f"btlanguge{number}_dis.png", sheets.TITLE, 84, 58, framed_flag(greyed(flag, 0.55), SWITCHED_OFF))

for number, colour, waves in [
    (0, SWITCHED_OFF, symbol("M6 -4.5 L15 4.5 M15 -4.5 L6 4.5", 2.8, RED)),
    (1, ORANGE, symbol("M5.5 -4 Q8 0 5.5 4 M11 -9 Q17 0 11 9", 2.2)),
]:
    add_picture(f"sound{number}.png", sheets.TITLE, 56, 56, round_key(56, 47, colour, speaker(waves)))
