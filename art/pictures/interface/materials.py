"""What the interface is made of: boards, brass, glossy enamel and white symbols."""

import math
import random

from kit.palette import DARK_WOOD, GOLD, INK, LEAF, ORANGE, WHITE, WOOD, darker, lighter, mix
from kit.svg import circle, clipped, curve, ellipse, group, line, lit, path, place, polygon, rect, vertical

HOLLOW = "#38200f"
SHADE = "#1d0e05"
BUTTON_GREEN = "#5cbb35"
SWITCHED_OFF = "#9b948a"
AMBER = mix(GOLD, ORANGE, 0.55)


def grain(x, y, width, height, colour, opacity):
    """Streaks and the odd knot, running along a board."""
    chance = random.Random(int(x + 7 * y + width))
    marks = ""
    for _ in range(round(width * height / 900) + 1):
        left, top = x + chance.uniform(-20, width), y + chance.uniform(3, height - 3)
        step, sway = chance.uniform(12, 40), chance.uniform(-2.5, 2.5)
        marks += curve(f"M{left:.1f} {top:.1f} q{step / 2:.1f} {sway:.1f} {step:.1f} 0 t{step:.1f} 0", colour, 1)
        if chance.random() < 0.07:
            marks += ellipse(left - 7, top, 5, 2.2, None, stroke=colour, stroke_width=1)
    return group(marks, opacity=opacity)


def boards(x, y, width, height, radius, board_height=42):
    """A rounded area of level boards, without an outline."""
    count = max(1, round(height / board_height))
    each = height / count
    wood = ""
    for index in range(count):
        top = y + index * each
        shade = mix(DARK_WOOD, HOLLOW, 0.28 + 0.1 * (index % 2) + 0.2 * index / count)
        wood += rect(x, top, width, each + 1, shade, stroke=None) + grain(x, top, width, each, SHADE, 0.22)
        if index:
            wood += line([(x, top), (x + width, top)], SHADE, 1.4, opacity=0.45)
            wood += line([(x, top + 1.4), (x + width, top + 1.4)], WOOD, 1, opacity=0.14)
    return clipped(wood, rect(x, y, width, height, WHITE, radius))


def recess(x, y, width, height, radius, fill=None):
    """The outline and inner shadow of something sunk into the wood."""
    area = rect(x, y, width, height, fill, radius)
    shade = rect(x - 1, y + 1, width + 4, height + 6, None, radius + 1, stroke=SHADE, stroke_width=7, opacity=0.25)
    return area + clipped(shade, area)


def stud(x, y, radius=3):
    glint = circle(x - 0.8, y - 0.9, radius / 3.5, WHITE, stroke=None)
    return circle(x, y, radius, lit(GOLD), stroke_width=1.2) + glint


def gloss(x, y, width, height, radius, colour, depth=4):
    """An enamel key that stands on a darker lip `depth` high."""
    face = rect(x, y, width, height, vertical(lighter(colour, 0.22), colour, darker(colour, 0.08)), radius, stroke=None)
    glint = rect(x + 3, y + 3, width - 6, height * 0.44, vertical((WHITE, 0.42), (WHITE, 0.08)), 3, stroke=None)
    return (
        rect(x, y + 2.5, width, height + depth, SHADE, radius, stroke=None, opacity=0.3)
        + rect(x, y, width, height + depth, darker(colour, 0.36), radius, stroke=None)
        + face
        + clipped(glint, rect(x + 3, y + 3, width - 6, height - 6, WHITE, max(radius - 3, 1)))
        + rect(x, y, width, height + depth, None, radius)
    )


def round_key(size, diameter, colour, symbol):
    """A round enamel key in the middle of a square picture. `symbol` is drawn about the origin."""
    corner = (size - diameter) / 2
    key = gloss(corner, corner - 1.5, diameter, diameter, diameter / 2, colour, 3)
    return key + place(symbol, size / 2, size / 2 - 1)


def symbol(data, width, colour=WHITE, edge=INK):
    """A bold outlined stroke: a cross, a tick, an arrow."""
    return curve(data, edge, width + 3.4) + curve(data, colour, width)


def tick(colour=WHITE):
    return symbol("M-9 1 L-3 7.5 L10 -8", 5, colour)


def cross():
    return symbol("M-7.5 -7.5 L7.5 7.5 M7.5 -7.5 L-7.5 7.5", 5)


def leaf(x, y, angle, scale=1, colour=LEAF):
    """A leaf 24 long, with its stalk at (x, y); at angle 0 it points right."""
    blade = path("M0 0 C4 -10 17 -9 24 0 C17 9 4 10 0 0 Z", lit(colour), stroke_width=1.6 / scale)
    return place(blade + curve("M2 0 H17", darker(colour, 0.35), 1.1), x, y, scale, angle)


def scattered(drawing, places):
    """Copies of a drawing at each (x, y) or (x, y, scale)."""
    return "".join(place(drawing, *each) for each in places)


def rays(x, y, radius, count, fill, **style):
    """Wedges of light round a point."""
    angles = [math.pi * n / count for n in range(2 * count)]
    rim = [(x + radius * math.cos(angle), y + radius * math.sin(angle)) for angle in angles]
    corners = [corner for n in range(count) for corner in ((x, y), rim[2 * n], rim[2 * n + 1])]
    return polygon(corners, fill, stroke=None, **style)
