#!/usr/bin/python3
"""Bakes everything under art/, together with the hand-written files of assets/, into one folder."""

import argparse
import shutil
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from baker import font, raster, registry, sheet
from baker.atlas import Atlas
from baker.cache import ART_FOLDER, Cache, package_digest
from kit.fonts import BITMAP_FONTS, TEXT_BOX_FONT
from kit.sheets import COMMON_PAGE


def bake_page(page, rendered, cache):
    """The texture, sheets and fonts of one page, by file name. `rendered` holds (picture, image)."""
    images = {}
    sheets = defaultdict(list)
    for picture, image in rendered:
        box = raster.visible_box(image)
        images[picture.name] = image.crop(box)
        sheets[picture.sheet].append((picture, image.size, box))

    fonts = {each: each.cut() for each in BITMAP_FONTS if page == COMMON_PAGE}
    for each, glyphs in fonts.items():
        images.update({(each.file, character): glyph.image for character, glyph in glyphs.items()})

    atlas = Atlas(page, images)
    baked = {page.file: atlas.encode(cache)}
    baked.update({each.file: sheet.describe(each, atlas, frames) for each, frames in sheets.items()})
    baked.update({each.file: each.describe(glyphs, atlas) for each, glyphs in fonts.items()})
    return baked


def bake_file(name, make, cache):
    package = make.__module__.split(".")[0]
    return {name: cache.get((name, package_digest(package), package_digest("kit")), make)}


def bake(cache):
    registry.import_sources()
    with ThreadPoolExecutor() as pool:
        jobs = [pool.submit(bake_file, name, make, cache) for name, make in registry.files.items()]
        pictures = registry.pictures.values()
        pages = defaultdict(list)
        for picture, image in zip(pictures, pool.map(lambda each: raster.render(each, cache), pictures)):
            pages[picture.sheet.page].append((picture, image))
        jobs += [pool.submit(bake_page, page, rendered, cache) for page, rendered in pages.items()]
    baked = {TEXT_BOX_FONT: Path(font.typeface_file()).read_bytes()}
    for job in jobs:
        baked.update(job.result())
    return baked


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to make; what it held is removed")
    parser.add_argument("--cache", type=Path, default=ART_FOLDER.parent / "build/art-cache")
    arguments = parser.parse_args()

    baked = bake(Cache(arguments.cache))
    shutil.rmtree(arguments.output, ignore_errors=True)
    shutil.copytree(ART_FOLDER.parent / "assets", arguments.output)
    for name, content in baked.items():
        target = arguments.output / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(content)


if __name__ == "__main__":
    main()
