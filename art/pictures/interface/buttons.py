"""The buttons, tabs and switches that dialogs share."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, ORANGE, RED, SAND, WHITE, mix
from kit.svg import circle, group, place, rect, vertical
from pictures.interface.materials import BUTTON_GREEN, SWITCHED_OFF, cross, gloss, recess, round_key, symbol, tick


@picture("close.png", sheets.WIDGETS, 52, 52)
def close_button():
    return round_key(52, 40, RED, cross())


@picture("btguide.png", sheets.WIDGETS, 48, 48)
def help_button():
    question = symbol("M-5.5 -5.5 C-5.5 -13 6.5 -13 6 -5.5 C5.5 -1.5 0 -2 0 2.5 M0 10 v0.1", 4)
    return round_key(48, 38, BLUE, question)


@picture("btfacebook.png", sheets.WIDGETS, 56, 56)
def share_button():
    links = symbol("M8 -10 L-9 0 L8 10", 2.5)
    return round_key(56, 47, BLUE, links + "".join(circle(x, y, 5.3, WHITE) for x, y in [(7, -10), (-10, 0), (7, 10)]))


@picture("checkbox_off.png", sheets.WIDGETS, 48, 46)
def empty_box():
    return rect(5, 4, 38, 38, vertical(GOLD, ORANGE), 10) + recess(9, 8, 30, 30, 6, vertical(SAND, CREAM))


@picture("checkbox_on.png", sheets.WIDGETS, 48, 46)
def ticked_box():
    return empty_box() + place(tick(GRASS), 26, 20, 1.35)


@picture("mvloading.png", sheets.WIDGETS, 64, 64)
def spinner():
    dots = [place(circle(0, -23, 3 + 0.4 * n, mix(CREAM, GOLD, n / 9)), 32, 32, angle=36 * n) for n in range(10)]
    return "".join(group(dot, opacity=0.37 + 0.07 * n) for n, dot in enumerate(dots))


for state, colour in [("", BUTTON_GREEN), ("_dis", SWITCHED_OFF), ("_red", RED)]:
    add_picture(f"btsmall{state}.png", sheets.WIDGETS, 120, 62, gloss(2, 8, 116, 42, 15, colour, 5))

for state, colour in [("", mix(GOLD, ORANGE, 0.4)), ("_dis", BARK)]:
    add_picture(f"bttab{state}.png", sheets.WIDGETS, 144, 56, gloss(14, 8, 116, 36, 10, colour, 3))

for name, colour, sign in [("btadd", BUTTON_GREEN, "M-8 0 H8 M0 -8 V8"), ("btdown", ORANGE, "M-8 0 H8")]:
    for state, face in [("", colour), ("_dis", SWITCHED_OFF)]:
        key = gloss(7, 6, 32, 31, 10, face, 3) + place(symbol(sign, 4.5), 23, 22)
        add_picture(f"{name}{state}.png", sheets.WIDGETS, 46, 46, key)
