"""Trees, bushes and stones, for the decorations and the landscape alike. The origin is where they stand."""

from kit.palette import BARK, LEAF, PINE, STONE, WHITE, darker, lighter
from kit.svg import blob, circle, clipped, curve, ellipse, lit, path, polygon, rect, shadow, shine

ROUND_CROWN = ((0, -82, 24), (-24, -64, 20), (24, -64, 20), (-12, -50, 17), (13, -50, 17))
TALL_CROWN = ((0, -92, 17), (-13, -72, 19), (13, -72, 19), (-15, -50, 17), (15, -50, 17), (0, -46, 16))
WIDE_CROWN = ((-14, -84, 19), (15, -86, 18), (-35, -66, 17), (36, -68, 17), (-17, -55, 16), (17, -56, 16), (0, -68, 20))


def foliage(circles, colour):
    """Clumps of leaves, each catching the light."""
    outline = "".join(circle(x, y, r, WHITE, stroke=None) for x, y, r in circles)
    light = "".join(circle(x - r * 0.12, y - r * 0.2, r * 0.9, colour, stroke=None) for x, y, r in circles)
    for x, y, r in circles:
        light += ellipse(x - r * 0.3, y - r * 0.42, r * 0.4, r * 0.26, lighter(colour, 0.28), stroke=None)
        light += curve(f"M{x - r * 0.1:.1f} {y + r * 0.25:.1f} q2.5 3.5 5 0 q2.5 3 5 -1", darker(colour, 0.2), 1.2)
    return blob(circles, darker(colour, 0.2)) + clipped(light, outline)


def tree(colour=LEAF, crown=ROUND_CROWN, bark=BARK):
    trunk = path("M-11 1 Q-5 -6 -5 -44 H5 Q5 -6 11 1 Q4 1 0 4 Q-4 1 -11 1 Z", lit(bark))
    return shadow(6, 1, 36, 14) + trunk + curve("M-1 -6 V-16 M2 -20 v-8", darker(bark), 1.1) + foliage(crown, colour)


def fir(colour=PINE):
    markup = shadow(5, 1, 32, 13) + rect(-5, -20, 10, 22, lit(BARK), 3)
    for r, y in ((36, -20), (29, -42), (22, -63), (14, -83)):
        scallops = f" q{-r / 4} 9 {-r * 2 / 3:.1f} 3 q{-r / 3:.1f} 8 {-r * 2 / 3:.1f} 0 Q{-r * 0.75} {y + 9} {-r} {y}"
        top = y - 16 - r * 0.75
        markup += path(f"M0 {top} Q{r * 0.4} {y - 12} {r} {y}{scallops} Q{-r * 0.4} {y - 12} 0 {top} Z", lit(colour))
        markup += curve(f"M{-r * 0.3} {y - 12} l{-r * 0.3} 10", lighter(colour, 0.35), 2)
    return markup


def bush(colour=LEAF):
    return shadow(3, 1, 24, 8) + foliage(((0, -17, 12), (-12, -8, 10), (12, -8, 10), (0, -6, 9)), colour)


def tuft(colour):
    return curve("M-2 0 l-4 -7 M0 0 v-10 M2 0 l4 -7", colour, 1.6)


def blades(colour, height):
    """A clump of long grass."""
    tips = ((-15, -0.6), (-5, -0.35), (-9, -0.9), (-2, -0.45), (1, -1), (3, -0.42), (11, -0.85), (6, -0.3), (16, -0.5))
    return polygon([(-7, 0), *((x, y * height) for x, y in tips), (7, 0), (0, 2)], lit(colour), stroke_width=1.4)


def reeds():
    stalks = curve("M-3 0 L-6 -30 M3 0 L6 -35", darker(LEAF), 1.6)
    heads = rect(-8.5, -36, 5, 12, BARK, 2.5, stroke_width=1.1) + rect(3.5, -41, 5, 12, BARK, 2.5, stroke_width=1.1)
    return stalks + heads + blades(LEAF, 24)


def lily_pad():
    return path("M0 0 L11 2.5 A12 6 0 1 1 11 -2.5 Z", lit(LEAF), stroke=darker(PINE), stroke_width=1.2)


def rock(colour=STONE):
    return (
        path("M-20 0 L-18 -14 L-8 -26 L8 -27 L18 -16 L21 -1 L8 6 L-9 6 Z", colour)
        + polygon([(7, -25.5), (17, -15.5), (20, -1.5), (8, 5), (3, 5), (8, -11)], darker(colour, 0.2), stroke=None)
        + polygon([(-16.5, -14), (-7.5, -25), (7, -25.5), (8, -11), (-5, -9)], lighter(colour), stroke=None)
        + shine(-6, -19, 4, 2)
    )


def toadstool(colour):
    return (
        rect(-2, -7, 4, 7, WHITE, 1.5, stroke_width=1.1)
        + path("M-7 -6 Q-6 -14 0 -14 Q6 -14 7 -6 Z", colour, stroke_width=1.2)
        + circle(-2.5, -10, 1.3, WHITE, stroke=None)
        + circle(3, -9, 1.1, WHITE, stroke=None)
    )
