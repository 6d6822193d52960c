#!/usr/bin/python3
"""Lays pictures out side by side under their names, to look at while drawing."""

import argparse
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch

from PIL import Image, ImageDraw

from baker import raster, registry
from baker.cache import ART_FOLDER, Cache
from kit.palette import DARK_WOOD, GRASS

GAP = 12
CAPTION_HEIGHT = 14
NARROWEST_CELL = 110


def lay_out(images, width):
    """The top-left corner of each image, row by row, and the height that they take."""
    corners = []
    x = y = bottom = GAP
    for image in images:
        if x > GAP and x + image.width > width:
            x, y = GAP, bottom
        corners.append((x, y))
        x += max(image.width, NARROWEST_CELL) + GAP
        bottom = max(bottom, y + image.height + CAPTION_HEIGHT + GAP)
    return corners, bottom


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("patterns", nargs="+", help="frame or sheet names, with wildcards: 'heroicon*_0.png'")
    parser.add_argument("--wood", action="store_true", help="show them on a panel's wood in place of grass")
    parser.add_argument("--width", type=int, default=1600)
    arguments = parser.parse_args()

    registry.import_sources()
    chosen = [
        picture
        for picture in registry.pictures.values()
        if any(fnmatch(name, pattern) for pattern in arguments.patterns for name in (picture.name, picture.sheet.file))
    ]
    cache = Cache(ART_FOLDER.parent / "build/art-cache")
    with ThreadPoolExecutor() as pool:
        images = list(pool.map(lambda picture: raster.render(picture, cache), chosen))

    width = max(arguments.width, *(image.width + 2 * GAP for image in images))
    corners, height = lay_out(images, width)
    page = Image.new("RGBA", (width, height), DARK_WOOD if arguments.wood else GRASS)
    for picture, image, (x, y) in zip(chosen, images, corners):
        page.alpha_composite(image, (x, y))
        ImageDraw.Draw(page).text((x, y + image.height + 2), picture.name, "white" if arguments.wood else "black")
    page.save(arguments.output)


if __name__ == "__main__":
    main()
