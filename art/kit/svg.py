"""Shapes as SVG markup; drawings are made by adding the strings up.

A filled shape gets the dark outline unless `stroke=None` is passed. Any other keyword becomes an attribute,
with `_` for `-`: `opacity=0.5`, `stroke_width=1`.
"""

import hashlib
import math
from xml.sax.saxutils import escape

from kit.palette import INK, WHITE, darker, lighter

OUTLINE = 2


class Gradient:
    """A paint to pass as a fill or stroke. A stop is a colour or (colour, opacity); they are spread evenly."""

    def __init__(self, kind, geometry, stops):
        markup = ""
        for index, stop in enumerate(stops):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            markup += element("stop", offset=index / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
        self.name = _name_for(kind, geometry, markup)
        self.definition = element(kind, markup, id=self.name, **geometry)

    def __str__(self):
        return f"url(#{self.name})"


def _name_for(*content):
    return "d" + hashlib.sha1(repr(content).encode()).hexdigest()[:10]


def _value(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _points(points):
    return " ".join(f"{_value(x)},{_value(y)}" for x, y in points)


def element(tag, content="", **attributes):
    definitions = "".join(value.definition for value in attributes.values() if isinstance(value, Gradient))
    written = "".join(f' {key.replace("_", "-")}="{_value(v)}"' for key, v in attributes.items() if v is not None)
    return f"{definitions}<{tag}{written}>{content}</{tag}>"


def _shape(tag, fill, style, **geometry):
    return element(tag, **geometry, **{"fill": fill or "none", "stroke": INK, "stroke_width": OUTLINE, **style})


def vertical(*stops):
    return Gradient("linearGradient", {"x2": 0, "y2": 1}, stops)


def horizontal(*stops):
    return Gradient("linearGradient", {"x2": 1, "y2": 0}, stops)


def radial(*stops):
    return Gradient("radialGradient", {}, stops)


def lit(colour):
    """`colour`, a little lighter towards the light and darker away from it."""
    return Gradient("linearGradient", {"x2": 0.5, "y2": 1}, (lighter(colour, 0.25), colour, darker(colour, 0.14)))


def rect(x, y, width, height, fill, radius=0, **style):
    return _shape("rect", fill, style, x=x, y=y, width=width, height=height, rx=radius)


def ellipse(x, y, rx, ry, fill, **style):
    return _shape("ellipse", fill, style, cx=x, cy=y, rx=rx, ry=ry)


def circle(x, y, radius, fill, **style):
    return ellipse(x, y, radius, radius, fill, **style)


def polygon(points, fill, **style):
    return _shape("polygon", fill, style, points=_points(points))


def path(data, fill=None, **style):
    return _shape("path", fill, style, d=data)


def line(points, colour=INK, width=OUTLINE, **style):
    return element("polyline", points=_points(points), fill="none", stroke=colour, stroke_width=width, **style)


def curve(data, colour=INK, width=OUTLINE, **style):
    return path(data, stroke=colour, stroke_width=width, **style)


def rod(data, colour, width):
    """An outlined stroke along a path: a stalk, a handle, a rail."""
    return curve(data, INK, width + 2 * OUTLINE * 0.8) + curve(data, colour, width)


def star(x, y, outer, inner, fill, tips=5, **style):
    corners = [(inner if n % 2 else outer, math.pi * n / tips) for n in range(2 * tips)]
    return polygon([(x + r * math.sin(angle), y - r * math.cos(angle)) for r, angle in corners], fill, **style)


def sparkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, radius * 0.27, colour, tips=4, stroke=None)


def blob(circles, fill):
    """Overlapping (x, y, radius) circles under one outline: a crown of leaves, a fleece, a cloud."""
    outline = "".join(circle(x, y, r, INK, stroke_width=2 * OUTLINE) for x, y, r in circles)
    return outline + "".join(circle(x, y, r, fill, stroke=None) for x, y, r in circles)


def shadow(x, y, rx, ry):
    """The soft shadow under something that stands on the ground."""
    return ellipse(x, y, rx, ry, "#1e3a12", stroke=None, opacity=0.22)


def shine(x, y, rx, ry, angle=-30, opacity=0.55):
    return place(ellipse(0, 0, rx, ry, "#ffffff", stroke=None, opacity=opacity), x, y, angle=angle)


def text(words, x, y, size, fill, outline=3, anchor="middle", stroke=INK):
    """Lettering in the game's typeface; y is the baseline."""
    font = {"x": x, "y": y, "font_family": "Quicksand", "font_weight": "bold", "font_size": size, "text_anchor": anchor}
    behind = element("text", escape(words), **font, fill=stroke, stroke=stroke, stroke_width=2 * outline)
    return (behind if outline else "") + element("text", escape(words), **font, fill=fill)


def group(markup, **style):
    return element("g", markup, **style)


def place(markup, x=0, y=0, scale=1, angle=0, mirrored=False):
    """Moves a drawing's origin to (x, y), turning it clockwise and scaling it about that point."""
    across = -scale if mirrored else scale
    return group(markup, transform=f"translate({_value(x)} {_value(y)}) rotate({angle}) scale({across} {scale})")


def both_sides(markup):
    """A drawing and its mirror image about x = 0."""
    return markup + place(markup, mirrored=True)


def clipped(markup, shape):
    """The part of `markup` that lies inside `shape`."""
    name = _name_for(shape)
    return element("clipPath", shape, id=name) + group(markup, clip_path=f"url(#{name})")


def _filtered(markup, effect):
    name = _name_for(effect)
    area = {"x": "-50%", "y": "-50%", "width": "200%", "height": "200%"}
    definition = element("filter", effect, id=name, color_interpolation_filters="sRGB", **area)
    return definition + group(markup, filter=f"url(#{name})")


def blurred(markup, radius):
    return _filtered(markup, element("feGaussianBlur", stdDeviation=radius))


def greyed(markup, saturation=0.0):
    """The look of something switched off."""
    return _filtered(markup, element("feColorMatrix", type="saturate", values=saturation))
