"""What the drawings of goods share."""

from baker.registry import picture
from kit import sheets
from kit.palette import CREAM, INK, LEAF, WHITE, WOOD, darker, lighter, mix
from kit.svg import both_sides, circle, clipped, curve, ellipse, lit, path, place, rect

CRUST = "#dd9440"
CHINA = "#f3f8fb"
GLASS = "#dff3fa"


def icon(good):
    """Decorates the drawing of a good, made in an 80 × 80 box."""
    return picture(f"heroicon{good}_0.png", sheets.GOODS, 80, 80)


def centred(markup, x, y, scale, angle=0):
    """Puts the middle of an icon at (x, y)."""
    return place(place(markup, -40, -40), x, y, scale, angle)


def patterned(outline, fill, pattern):
    """A closed path with a pattern that stops at its outline."""
    return path(outline, fill, stroke=None) + clipped(pattern, path(outline, fill)) + path(outline)


def oval(x, y, rx, ry):
    """An ellipse as path data."""
    return f"M{x - rx} {y} a{rx} {ry} 0 1 0 {2 * rx} 0 a{rx} {ry} 0 1 0 {-2 * rx} 0 Z"


def dots(points, radius, colour, **style):
    return "".join(circle(x, y, radius, colour, **{"stroke": None, **style}) for x, y in points)


def leaf(x, y, length, angle, colour=LEAF, plump=0.36, outline=1.6):
    """A pointed leaf that grows from (x, y); at angle 0 it points up."""
    side, waist = length * plump * 1.4, -length * 0.45
    blade = f"M0 0 Q{-side:.1f} {waist:.1f} 0 {-length:.1f} Q{side:.1f} {waist:.1f} 0 0 Z"
    vein = curve(f"M0 -2 V{-length * 0.7:.1f}", darker(colour, 0.25), outline * 0.6)
    return place(path(blade, lit(colour), stroke_width=outline) + vein, x, y, angle=angle)


def lobed_leaf(x, y, scale, angle=0, colour=LEAF):
    """A vine's leaf, 20 units across, centred on (x, y)."""
    blade = "M0 6 Q-7 11 -10 4 L-7 1 Q-12 -3 -10 -7 L-4 -6 Q-4 -10 0 -12 Q4 -10 4 -6 L10 -7 Q12 -3 7 1 L10 4 Q7 11 0 6Z"
    veins = curve("M0 5 V-8 M-7 -4 L0 3 L7 -4", darker(colour, 0.25), 0.9)
    return place(path(blade, lit(colour), stroke_width=1.3) + veins, x, y, scale, angle)


def gleam(data, width=2.5):
    return curve(data, WHITE, width, opacity=0.65)


def steam(x, y):
    """Three wisps that rise from (x, y)."""
    wisps = " ".join(f"M{x + dx} {y + abs(dx) * 0.3} q-4 -4 0 -8 t0 -8" for dx in (-11, 0, 11))
    return curve(wisps, mix(WHITE, INK, 0.35), 4) + curve(wisps, WHITE, 2.4)


def plate(y):
    return ellipse(40, y, 37, 11, lit(CHINA)) + ellipse(40, y - 0.5, 29, 7.5, darker(CHINA, 0.1), stroke=None)


def wicker(outline, colour=WOOD):
    """Basketwork inside an outline that lies in an icon's box."""
    rows = " ".join(f"M{x + y % 12} {y} h7" for y in range(0, 80, 6) for x in range(-6, 80, 12))
    return patterned(outline, lit(darker(colour, 0.15)), curve(rows, lighter(colour, 0.3), 3.6))


def gingham(outline, colour):
    """Checked cloth inside an outline that lies in an icon's box."""
    bands = [(n, 0, 4.5, 80) for n in range(1, 80, 9)] + [(0, n, 80, 4.5) for n in range(1, 80, 9)]
    return patterned(outline, CREAM, "".join(rect(*band, colour, stroke=None, opacity=0.6) for band in bands))


def bow(x, y, colour, scale=1):
    half = path("M0 0 L8 12 L9 8 L13 8 Z", darker(colour, 0.15), stroke_width=1.5)
    half += path("M0 0 C8 -15 21 -9 15 0 C12 4 5 2 0 0 Z", lit(colour), stroke_width=1.6)
    return place(both_sides(half) + circle(0, 0, 3.4, colour, stroke_width=1.6), x, y, scale)
