"""The farm animals, facing left. Each is about 80 units tall, with its origin between its feet and no shadow."""

from kit.palette import GOLD, INK, ORANGE, PINK, RED, SKY, STRAW, WHITE, darker, lighter, mix
from kit.svg import blob, both_sides, circle, clipped, curve, ellipse, lit, path, place, rect, rod, shine

MILK = "#fffaf0"
FLEECE_SHADE = "#eadcc6"
HIDE = "#352b31"


def eyes(x, y, gap, happy):
    """A pair of eyes around (x, y), shut with pleasure when happy."""
    sides = (x - gap / 2, x + gap / 2)
    if happy:
        return "".join(curve(f"M{side - 3.2} {y + 1} q3.2 -5.5 6.4 0") for side in sides)
    return "".join(
        ellipse(side, y, 2.7, 3.4, "#2e1a10", stroke=None) + circle(side - 0.8, y - 1.2, 1.1, WHITE, stroke=None)
        for side in sides
    )


def cheeks(x, y, gap, colour=PINK):
    return "".join(ellipse(x + side * gap / 2, y, 3.4, 2.3, colour, stroke=None, opacity=0.8) for side in (-1, 1))


def legs(xs, height, width, colour, hoof):
    """Legs at each x; every other one is on the far side, in the shade."""

    def leg(x, foot, fill):
        left = x - width / 2
        return rect(left, foot - height, width, height, fill, 3) + rect(left, foot - 5, width, 5, hoof, 2)

    return "".join(leg(x, -2, darker(colour, 0.16)) for x in xs[::2]) + "".join(leg(x, 0, colour) for x in xs[1::2])


def hen(happy=False):
    tail = "".join(
        place(ellipse(0, -14, 7, 15, colour), 17, -36, angle=angle)
        for angle, colour in ((75, darker(ORANGE)), (48, ORANGE), (20, STRAW))
    )
    feet = "".join(rod(f"M{x} -14 V-2 m-6 0 h9", GOLD, 2) for x in (-5, 9))
    body = "M-30 -53 C-30 -74 1 -75 2 -53 C3 -44 12 -43 24 -45 C33 -26 20 -11 1 -11 C-24 -11 -33 -30 -30 -53 Z"
    return (
        tail
        + feet
        + blob([(-22, -70, 5), (-14, -74, 6), (-6, -70, 5)], RED)
        + path(body, lit(MILK))
        + path("M-4 -34 C4 -41 14 -38 22 -35 q0 6 -5 6 q0 6 -6 5 C4 -17 -6 -24 -4 -34 Z", lit(STRAW), stroke_width=1.6)
        + curve("M-23 -33 q3 4 6 0 q3 4 6 0 M-19 -26 q3 4 6 0", FLEECE_SHADE, 1.6)
        + ellipse(-23, -43, 3.2, 5, RED, stroke_width=1.5)
        + path("M-19 -52 Q-24 -55 -35 -49 Q-25 -43 -19 -46 Z", GOLD, stroke_width=1.6)
        + eyes(-17, -57.5, 14, happy)
        + ellipse(-7, -50, 3.6, 2.4, PINK, stroke=None)
    )


def cow(happy=False):
    body = rect(-24, -52, 62, 39, lit(MILK), 18)
    spots = ((19, -49, 12, 11), (37, -27, 8, 8), (5, -26, 7, 5.5))
    patches = "".join(ellipse(*spot, HIDE, stroke=None) for spot in spots)
    skull = ellipse(0, 0, 18.5, 18, lit(MILK))
    head = (
        both_sides(path("M7 -15 Q14 -18 13 -26 Q22 -18 14 -10 Z", STRAW))
        + both_sides(path("M15 -8 Q25 -14 30 -5 Q23 2 15 -1 Z", HIDE))
        + skull
        + clipped(ellipse(14, -11, 10, 11, lighter(HIDE, 0.4), stroke=None), skull)
        + ellipse(0, 0, 18.5, 18, None)
        + path("M-7 -16 Q-5 -23 -1 -20 Q4 -24 6 -16 Q2 -11 0 -14 Q-4 -11 -7 -16 Z", HIDE, stroke_width=1.4)
        + ellipse(-1, 11, 16.5, 10.5, lit(PINK))
        + "".join(ellipse(x, 8.5, 1.7, 2.2, darker(PINK, 0.5), stroke=None) for x in (-7, 5))
        + curve("M-6 14.5 q5 4 10 0", INK, 1.5)
        + eyes(-1, -4, 15, happy)
    )
    return (
        rod("M36 -42 Q45 -39 43 -26", MILK, 1.6)
        + ellipse(43, -23, 3.2, 5, HIDE)
        + legs((-5, -14, 21, 30), 22, 9.5, MILK, HIDE)
        + ellipse(12, -13, 7, 5, PINK)
        + body
        + clipped(patches, body)
        + rect(-24, -52, 62, 39, None, 18)
        + path("M-26 -22 Q-25 -33 -20 -33 Q-15 -33 -14 -22 Z", lit(GOLD), stroke_width=1.6)
        + place(head, -19, -54)
    )


def sheep(happy=False):
    face = "#e9c29c"
    tufts = [(-14, -34, 13), (-8, -50, 13), (8, -55, 13), (23, -49, 12), (28, -35, 12), (19, -25, 11), (0, -24, 12)]
    head = (
        both_sides(path("M12 -6 Q24 -8 27 4 Q17 8 12 1 Z", darker(face, 0.15)))
        + ellipse(0, 2, 15.5, 16.5, lit(face))
        + blob([(-10, -12, 6), (-3, -17, 7), (5, -16, 7), (11, -11, 5.5), (0, -11, 5.5)], MILK)
        + eyes(-1, 2, 14, happy)
        + cheeks(-0.5, 8.5, 19)
        + path("M-3.5 7.5 h5 l-2.5 3 Z", INK, stroke_width=1)
        + curve("M-5 12.5 q2 2.5 4 -1 q2 3.5 4 1", INK, 1.3)
    )
    return (
        legs((-2, -11, 16, 24), 22, 7, face, HIDE)
        + blob([(41, -44, 5)], MILK)
        + blob([*tufts, (7, -38, 18)], FLEECE_SHADE)
        + "".join(circle(x - 1, y - 2, r - 2.4, MILK, stroke=None) for x, y, r in [*tufts, (7, -38, 18)])
        + curve("M8 -49 q6 -4 8 2 M20 -37 q6 -1 5 5 M2 -33 q3 6 8 2", darker(FLEECE_SHADE, 0.15), 1.6)
        + place(head, -20, -50)
    )


def pig(happy=False):
    skin = lighter(PINK, 0.18)
    rosy = mix(PINK, RED, 0.3)
    head = (
        both_sides(path("M6 -18 Q13 -28 23 -26 Q25 -16 18 -8 Z", rosy))
        + ellipse(0, 0, 22, 20, lit(skin))
        + shine(-9, -13, 5, 2.4)
        + eyes(-2, -4, 19, happy)
        + cheeks(-1, 5, 30, rosy)
        + ellipse(-3, 5, 9.5, 7, rosy)
        + "".join(ellipse(x, 5, 1.5, 2.5, INK, stroke=None) for x in (-6.3, 0.3))
        + curve("M-4 15 q5 2 8 -2", INK, 1.5)
    )
    return (
        rod("M35 -38 c9 2 12 -9 6 -9 c-5 0 -3 8 5 6", skin, 1.6)
        + legs((-3, -13, 16, 25), 20, 9.5, skin, darker(rosy, 0.35))
        + ellipse(7, -33, 31, 23, lit(skin))
        + ellipse(22, -39, 7, 5, rosy, stroke=None, opacity=0.55)
        + ellipse(14, -27, 3.5, 2.6, rosy, stroke=None, opacity=0.55)
        + place(head, -16, -45)
    )


def bee(happy=False):
    """It hovers a little above its origin."""
    body = ellipse(0, -32, 30, 23, lit(GOLD))
    wings = "".join(
        place(ellipse(0, -16, 10.5, 17, lighter(SKY, 0.5)) + curve("M0 -4 V-23", SKY, 1.6), 4, -47, angle=angle)
        for angle in (48, 4)
    )
    feelers = curve("M-20 -48 Q-21 -60 -28 -63 M-11 -52 Q-10 -63 -15 -69")
    return (
        wings
        + feelers
        + circle(-28, -63, 2.8, HIDE)
        + circle(-15, -69, 2.8, HIDE)
        + curve("M-8 -11 q0 6 -4 6 M7 -11 q0 6 -4 6", INK, 2.6)
        + path("M28 -36 L39 -30 L27 -26 Z", HIDE)
        + body
        + clipped(curve("M1 -57 Q12 -32 1 -7 M17 -57 Q28 -32 17 -7", HIDE, 8), body)
        + ellipse(0, -32, 30, 23, None)
        + shine(-12, -48, 7, 2.5, -20)
        + eyes(-15, -35, 14, happy)
        + cheeks(-14, -28, 21, mix(PINK, RED, 0.3))
        + curve("M-19 -27 q4 5 8 0", INK, 1.6)
    )
