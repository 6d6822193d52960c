"""Plants seen from the side. A flower head is drawn about the origin; whatever stands has its foot there."""

from kit.palette import BARK, GOLD, GRASS, LEAF, PINE, RED, SOIL, STRAW, WHITE, darker, lighter
from kit.svg import blob, circle, clipped, curve, ellipse, lit, path, place, rod, shadow
from pictures.interface.materials import AMBER, leaf


def daisy(colour=WHITE):
    petals = "".join(place(ellipse(0, -5, 2.7, 3.8, colour, stroke_width=0.9), angle=60 * n) for n in range(6))
    return petals + circle(0, 0, 2.7, GOLD, stroke_width=0.9)


def sunflower_head():
    def ring(colour, turn):
        petal = path("M0 -7 Q-6.5 -14 0 -21 Q6.5 -14 0 -7 Z", colour, stroke_width=1.1)
        return "".join(place(petal, angle=turn + 36 * n) for n in range(10))

    seeds = "".join(place(circle(0, -0.9 - 0.36 * n, 0.8, STRAW, stroke=None), angle=137.5 * n) for n in range(18))
    return ring(AMBER, 18) + ring(GOLD, 0) + circle(0, 0, 9.5, lit(SOIL), stroke_width=1.3) + seeds


def sunflower(height):
    leaves = leaf(2, -height * 0.35, -25, 1.2) + leaf(2, -height * 0.55, -160, 1.1, GRASS)
    return leaves + rod(f"M0 0 Q5 {-height / 2} 0 {-height}", LEAF, 3) + place(sunflower_head(), 0, -height, 1.15)


def wheat_ear():
    kernel = path("M0 0 Q-4.5 -5 0 -11 Q4.5 -5 0 0 Z", lit(GOLD), stroke=darker(AMBER, 0.4), stroke_width=0.9)
    pairs = "".join(place(kernel, 0, -y, angle=side) for y in (40, 33, 26, 19) for side in (-35, 35))
    return curve("M0 0 V-42", darker(AMBER), 1.8) + place(kernel, 0, -44) + pairs


def foliage(circles, colour):
    """A crown of (x, y, radius) clumps, each lit from the upper left."""
    area = "".join(circle(*clump, colour) for clump in circles)
    light = "".join(circle(x - r * 0.14, y - r * 0.22, r * 0.88, colour, stroke=None) for x, y, r in circles)
    light += "".join(
        ellipse(x - r * 0.3, y - r * 0.48, r * 0.34, r * 0.2, lighter(colour, 0.28), stroke=None) for x, y, r in circles
    )
    return blob(circles, darker(colour, 0.18)) + clipped(light, area)


def tree(colour=LEAF, fruit=RED):
    crown = foliage([(0, -86, 25), (-25, -66, 22), (25, -66, 22), (-11, -50, 18), (12, -52, 19)], colour)
    apples = "".join(circle(x, y, 3.8, lit(fruit), stroke_width=1.2) for x, y in
                     [(-28, -62), (-8, -76), (12, -92), (28, -68), (6, -52)])
    return shadow(4, 0, 34, 7) + path("M-9 1 Q-4 -14 -6 -42 H6 Q4 -14 9 1 Z", lit(BARK)) + crown + apples


def fir(colour=PINE):
    outline = "M0 -52 L11 -32 H7 L16 -17 H11 L20 -2 Q0 3 -20 -2 L-11 -17 H-16 L-7 -32 H-11 Z"
    return path(outline, lit(colour), stroke=darker(colour, 0.3))


def bush(colour=LEAF):
    return foliage([(0, -16, 17), (-19, -8, 12), (19, -8, 13), (0, -6, 11)], colour)


def tuft(colour):
    return curve("M-4 0 L-6 -5 M0 0 V-8 M4 0 L6 -5", colour, 1.5)
