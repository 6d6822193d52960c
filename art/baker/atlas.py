"""Packs images onto one texture page."""

import io
import math

import numpy
from PIL import Image

from baker import raster
from baker.cache import digest

BORDER = 1
LARGEST_SIDE = 4096


def _stack(sizes, width):
    """Drops each box, tallest first, onto the lowest stretch of the skyline. Returns the height and the corners."""
    skyline = numpy.zeros(width, dtype=int)
    corners = {}
    for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0])):
        starts = [0, *(x for x in numpy.flatnonzero(numpy.diff(skyline)) + 1 if x + w <= width)]
        y, x = min((int(skyline[x : x + w].max()), int(x)) for x in starts)
        skyline[x : x + w] = y + h
        corners[key] = (x, y)
    return int(skyline.max()), corners


class Atlas:
    """`images` maps any key to an image; `places` then maps it to the image's top-left pixel on the page."""

    def __init__(self, page, images):
        self.page = page
        self.images = images
        sizes = {key: (image.width + 2 * BORDER, image.height + 2 * BORDER) for key, image in images.items()}
        widest = max(w for w, _ in sizes.values())
        square = math.isqrt(sum(w * h for w, h in sizes.values()))
        widths = {min(max(widest, round(square * share)), LARGEST_SIDE) for share in (0.8, 1, 1.1, 1.25, 1.5)}
        layouts = [(width, *_stack(sizes, width)) for width in sorted(widths)]
        fitting = [layout for layout in layouts if layout[1] <= LARGEST_SIDE]
        if not fitting:
            raise ValueError(f"{page.file} would be larger than {LARGEST_SIDE} pixels a side")
        self.width, self.height, corners = min(fitting, key=lambda layout: layout[0] * layout[1])
        self.places = {key: (x + BORDER, y + BORDER) for key, (x, y) in corners.items()}

    def encode(self, cache):
        content = [(self.places[key], image.size, digest(image.tobytes())) for key, image in self.images.items()]
        return cache.get((self.page.file, content), self._paint)

    def _paint(self):
        texture = Image.new("RGBA", (self.width, self.height))
        for key, (x, y) in self.places.items():
            texture.paste(raster.with_border(self.images[key], BORDER), (x - BORDER, y - BORDER))
        encoded = io.BytesIO()
        if self.page.file.endswith(".jpg"):
            texture.convert("RGB").save(encoded, "JPEG", quality=93, subsampling=0)
        else:
            texture.save(encoded, "PNG", compress_level=4)
        return encoded.getvalue()
