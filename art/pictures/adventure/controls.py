"""The buttons, counters and warning that lie over a level."""

from baker.registry import picture
from figures.pets import raccoon
from kit.palette import BLUE, GOLD, INK, ORANGE, RED, WHITE, WOOD, darker
from kit.sheets import LEVEL
from kit.svg import circle, clipped, curve, lit, path, place, polygon, radial, rect, shine, star
from pictures.adventure.level import fireball
from pictures.interface.materials import BUTTON_GREEN, boards, gloss, recess, round_key


def arrow(angle, fill=WHITE):
    """About the origin; at angle 0 it points right."""
    return place(path("M-17 -7.5 H-1 V-18 L19 0 L-1 18 V7.5 H-17 Z", fill), angle=angle)


@picture("btmoveleft.png", LEVEL, 84, 84)
def left_button():
    return round_key(84, 74, BLUE, arrow(180))


@picture("btmoveright.png", LEVEL, 84, 84)
def right_button():
    return round_key(84, 74, BLUE, arrow(0))


@picture("btjump.png", LEVEL, 96, 96)
def jump_button():
    return round_key(96, 86, BUTTON_GREEN, place(arrow(-90), 0, -6, 1.1) + rect(-17, 19, 34, 7, WHITE, 3.5))


def fire_key(fireball_y):
    return round_key(84, 74, darker(RED, 0.1), place(fireball(ORANGE, GOLD), 0, fireball_y, 1.25))


@picture("btbullet.png", LEVEL, 84, 84)
def fire_button():
    """The count of fireballs is written in its upper half."""
    return fire_key(13)


@picture("mvhuongdanplay1.png", LEVEL, 216, 56)
def button_legend():
    buttons = [left_button(), right_button(), fire_key(0), place(jump_button(), scale=84 / 96)]
    return "".join(place(button, 1 + 54 * n, 2, 0.62) for n, button in enumerate(buttons))


@picture("mvplayheart.png", LEVEL, 38, 34)
def heart():
    lobes = path("M19 9 C24 -3 39 2 36 14 C34 23 25 28 19 32 C13 28 4 23 2 14 C-1 2 14 -3 19 9 Z", lit(RED))
    return lobes + shine(9, 9, 4, 2.4)


@picture("mvbgtip.png", LEVEL, 176, 46)
def coin_counter():
    return rect(1, 1, 174, 44, lit(WOOD), 22) + boards(5, 5, 166, 36, 18) + recess(5, 5, 166, 36, 18)


@picture("mvboss.png", LEVEL, 280, 130)
def boss_warning():
    """Wordless, since it serves both languages."""
    sign = polygon([(0, -22), (24, 19), (-24, 19)], lit(GOLD), stroke_width=3)
    sign += curve("M0 -8 V4", width=5) + circle(0, 12, 1.8, INK)
    face = clipped(place(raccoon().still(), 124, 141, 1.3), circle(140, 65, 47, WHITE))
    return (
        gloss(4, 32, 272, 62, 16, RED)
        + place(sign, 44, 64)
        + place(sign, 236, 64)
        + star(140, 65, 63, 50, lit(GOLD), tips=14)
        + circle(140, 65, 47, radial(ORANGE, darker(RED, 0.3)))
        + face
        + circle(140, 65, 47, None)
    )
