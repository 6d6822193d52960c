"""The town's isometric view.

A point is (u, v, h): u tiles up-left and v tiles up-right of the origin, h canvas units above the ground.
Of a solid one sees the top, the lit left wall and the shaded right wall. Draw what is furthest first.
"""

import math
from dataclasses import dataclass

from kit.palette import CREAM, darker, lighter
from kit.svg import blurred, curve, ellipse, group, horizontal, line, path, place, polygon
from kit.town import TILE_HEIGHT, TILE_WIDTH

HALF_WIDTH = TILE_WIDTH // 2
HALF_HEIGHT = TILE_HEIGHT / 2
SLOPE = HALF_HEIGHT / HALF_WIDTH


def iso(u, v, h=0):
    return HALF_WIDTH * (v - u), -HALF_HEIGHT * (u + v) - h


def between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def face(points, fill, **style):
    return polygon([iso(*point) for point in points], fill, **style)


def edge(points, colour, width=1, **style):
    return line([iso(*point) for point in points], colour, width, **style)


def beam(points, colour, width):
    """An outlined bar through the points."""
    return edge(points, darker(colour, 0.9), width + 3) + edge(points, colour, width)


def at(markup, u, v, h=0, **placing):
    """Stands an upright drawing with its origin on a point."""
    return place(markup, *iso(u, v, h), **placing)


def on_left(markup, u, v, h=0):
    """Lays a flat drawing on a wall that faces down-left."""
    return at(group(markup, transform=f"matrix(1 {SLOPE} 0 1 0 0)"), u, v, h)


def on_right(markup, u, v, h=0):
    return at(group(markup, transform=f"matrix(1 {-SLOPE} 0 1 0 0)"), u, v, h)


def patch(u, v, du, dv, fill, h=0, rounding=0.15, **style):
    """A level rectangle with round corners."""
    corners = [iso(u, v, h), iso(u + du, v, h), iso(u + du, v + dv, h), iso(u, v + dv, h)]
    data = ""
    for index, corner in enumerate(corners):
        start, end = (
            between(corner, other, rounding * HALF_WIDTH / abs(other[0] - corner[0]))
            for other in (corners[index - 1], corners[(index + 1) % 4])
        )
        data += "{}{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} ".format("L" if index else "M", *start, *corner, *end)
    return path(data + "Z", fill, **style)


def shingled(eave_start, eave_end, top_end, top_start, colour, rows, columns):
    """A roof slope laid with staggered courses; with one row, with long boards."""
    corners = [eave_start, eave_end, top_end, top_start]

    def point(along, up):
        return between(between(eave_start, eave_end, along), between(top_start, top_end, along), up)

    markup = face(corners, colour, stroke=None)
    for row in range(rows):
        low, high = row / rows, (row + 1) / rows
        joints = [0, *((n + (0.5 if row % 2 else 1)) / columns for n in range(columns - 1 + row % 2)), 1]
        for index, (start, end) in enumerate(zip(joints, joints[1:])):
            tint = lighter(colour, (0, 0.13, 0.04, 0, 0.08)[(index * 2 + row * 3) % 5])
            shingle = [point(start, low), point(end, low), point(end, high), point(start, high)]
            markup += face(shingle, tint, stroke=darker(colour, 0.25), stroke_width=1)
    return markup + face(corners, None)


@dataclass(frozen=True)
class Box:
    """A block whose nearest corner is (u, v), from `base` up to `base + height`."""

    u: float
    v: float
    du: float
    dv: float
    height: float
    base: float = 0

    @property
    def top(self):
        return self.base + self.height

    def corners(self, h, margin=0):
        """Near, left, far and right."""
        near_u, near_v = self.u - margin, self.v - margin
        far_u, far_v = self.u + self.du + margin, self.v + self.dv + margin
        return [(near_u, near_v, h), (far_u, near_v, h), (far_u, far_v, h), (near_u, far_v, h)]

    def shadow(self):
        ground = patch(self.u - 0.13, self.v - 0.03, self.du + 0.13, self.dv + 0.1, "#1e3a12", 0, 0.04, stroke=None)
        return group(blurred(ground, 1.5), opacity=0.26)

    def solid(self, colour, top=None, rows=1, columns=1):
        """Its three faces; `columns` alone makes upright boards, `rows` alone siding, and both masonry."""
        low, high = self.corners(self.base), self.corners(self.top)
        return (
            shingled(low[0], low[1], high[1], high[0], colour, rows, columns)
            + shingled(low[0], low[3], high[3], high[0], darker(colour, 0.17), rows, columns)
            + face(high, top or lighter(colour))
        )

    def left(self, markup):
        """A flat drawing on the left wall, its origin at the middle of the wall's foot."""
        return on_left(markup, self.u + self.du / 2, self.v, self.base)

    def right(self, markup):
        return on_right(markup, self.u, self.v + self.dv / 2, self.base)

    def above(self, markup, h=0, **placing):
        return at(markup, self.u + self.du / 2, self.v + self.dv / 2, self.top + h, **placing)

    def roof(self, profile, colour, wall, gable_right=False, rows=4, columns=7, eaves=0.09, trim=CREAM):
        """A ridged roof. `profile` holds its bends as (share of the gable's width, rise), nearest first."""
        across, length = (self.dv, self.du) if gable_right else (self.du, self.dv)

        def point(share, rise, depth):
            du, dv = (depth, share * across) if gable_right else (share * across, depth)
            return self.u + du, self.v + dv, self.top + rise

        overhang = eaves / across
        drop = -overhang * profile[0][1] / profile[0][0] * 0.6
        bends = [(-overhang, drop), *profile, (1 + overhang, drop)]
        behind = in_front = ""
        for near, far in reversed(list(zip(bends, bends[1:]))):
            rising = far[1] > near[1]
            tint = darker(colour, 0.1) if rising != gable_right and near is bends[0] else lighter(colour, 0.08)
            ends = [(*near, -eaves), (*near, length + eaves), (*far, length + eaves), (*far, -eaves)]
            slope = shingled(*(point(*end) for end in ends), tint, rows, columns)
            behind, in_front = (behind, in_front + slope) if rising else (behind + slope, in_front)
        outline = [point(*bend, 0) for bend in [(0, -1.5), (0, 0), *profile, (1, 0), (1, -1.5)]]
        gable = face(outline, darker(wall, 0.17) if gable_right else wall, stroke=None)
        return behind + gable + in_front + beam([point(*bend, -eaves) for bend in bends], trim, min(3.5, eaves * 45))

    def hip_roof(self, rise, colour, flat=0.0, rows=4, columns=6, eaves=0.1):
        """A roof that slopes all round, to a point or to a flat top of that share of its width."""
        low = self.corners(self.top - 2, eaves)
        apex = (self.u + self.du / 2, self.v + self.dv / 2, self.top + rise)
        high = [(*between(apex, corner, flat)[:2], apex[2]) for corner in low]
        sides = ((1, 2, colour), (3, 2, colour), (0, 1, lighter(colour, 0.08)), (0, 3, darker(colour, 0.15)))
        slopes = "".join(shingled(low[a], low[b], high[b], high[a], tint, rows, columns) for a, b, tint in sides)
        return slopes + face(high, lighter(colour))


def rounded(colour):
    """The paint of an upright round thing."""
    return horizontal(colour, lighter(colour, 0.25), colour, darker(colour, 0.1), darker(colour, 0.28))


def drum(radius, height, colour, top=None, top_radius=None, bands=0):
    """An upright cylinder or cone, its origin at the middle of its foot."""
    upper = radius if top_radius is None else top_radius
    side = f"M{-upper} {-height} L{-radius} 0 A{radius} {radius / 2} 0 0 0 {radius} 0 L{upper} {-height} Z"
    markup = path(side, rounded(colour))
    for band in range(1, bands + 1):
        r, y = between((radius - 1, 0), (upper - 1, -height), band / (bands + 1))
        markup += curve(f"M{-r:.1f} {y:.1f} A{r:.1f} {r / 2:.1f} 0 0 0 {r:.1f} {y:.1f}", darker(colour, 0.3), 1.1)
    return markup + (ellipse(0, -height, upper, upper / 2, top or lighter(colour)) if upper else "")


def ring(radius, count, start=0.0):
    """Evenly spaced screen points on a level circle about the origin, furthest first."""
    angles = [2 * math.pi * (n + start) / count for n in range(count)]
    return sorted(((radius * math.cos(a), radius * math.sin(a) / 2) for a in angles), key=lambda p: round(p[1], 3))
