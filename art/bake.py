#!/usr/bin/python3
"""Bakes everything under art/, together with the hand-written files of assets/, into one folder.

Each output is remembered in a manifest beside the folder, under a digest of all that it is made from. A bake makes
again only the outputs whose digest changed, writes only the files whose bytes changed, and removes what it made
before and no longer makes, so a file that nothing fed keeps its bytes and its time.
"""

import argparse
import json
import pickle
import shutil
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from baker import font, raster, registry, sheet
from baker.atlas import Atlas
from baker.cache import ART_FOLDER, Cache, digest, module_digest
from baker.registry import HAND_WRITTEN, Disagreement
from kit.fonts import BITMAP_FONTS, TEXT_BOX_FONT, TYPEFACE_NOTICE
from kit.sheets import COMMON_PAGE


@dataclass
class Job:
    """Makes the files named in `outputs`, by name, from what `recipe` digests."""

    outputs: list[str]
    recipe: str
    make: Callable[[list], dict[str, bytes]]
    pictures: tuple = ()


def bake_page(page, rendered, cache):
    """The texture, sheets and fonts of one page, by file name. `rendered` holds (picture, image)."""
    images = {}
    sheets = defaultdict(list)
    for picture, image in rendered:
        box = raster.visible_box(image)
        images[picture.name] = image.crop(box)
        sheets[picture.sheet].append((picture, image.size, box))

    fonts = {each: cut(each, cache) for each in fonts_on(page)}
    for each, glyphs in fonts.items():
        images.update({(each.file, character): glyph.image for character, glyph in glyphs.items()})

    atlas = Atlas(page, images)
    baked = {page.file: atlas.encode(cache)}
    baked.update({each.file: sheet.describe(each, atlas, frames) for each, frames in sheets.items()})
    baked.update({each.file: each.describe(glyphs, atlas) for each, glyphs in fonts.items()})
    return baked


def cut(bitmap_font, cache):
    """The font's glyphs, by character. Cutting them takes longer than all the rest of a page."""
    key = (bitmap_font, digest(font.typeface()))
    return pickle.loads(cache.get(key, lambda: pickle.dumps(bitmap_font.cut())))


def fonts_on(page):
    return BITMAP_FONTS if page == COMMON_PAGE else []


def baker_version(cache):
    return digest(cache.baker_version, Path(__file__).read_bytes())


def page_job(page, pictures, cache):
    typeface = [font.typeface()] if fonts_on(page) else []
    outputs = [page.file, *dict.fromkeys(picture.sheet.file for picture in pictures)]
    outputs += [each.file for each in fonts_on(page)]
    recipe = digest(baker_version(cache), page, pictures, fonts_on(page), *typeface)
    return Job(outputs, recipe, lambda rendered: bake_page(page, rendered, cache), tuple(pictures))


def file_job(name, make, cache):
    read = digest(*(path.read_bytes() for path in registry.read_assets))
    key = (name, module_digest(registry.file_modules[name]), read)
    return Job([name], digest(baker_version(cache), key), lambda _: {name: cache.get(key, make)})


def copy_job(name, content):
    return Job([name], digest(content), lambda _: {name: content})


def jobs(cache):
    """Everything that a bake makes."""
    registry.import_sources()
    copied = [path for path in sorted(HAND_WRITTEN.rglob("*")) if path.is_file()]
    found = [copy_job(path.relative_to(HAND_WRITTEN).as_posix(), path.read_bytes()) for path in copied]
    found += [copy_job(TEXT_BOX_FONT, font.typeface()), copy_job(TYPEFACE_NOTICE, font.notice())]
    found += [file_job(name, make, cache) for name, make in registry.files.items()]
    pages = defaultdict(list)
    for picture in registry.pictures.values():
        pages[picture.sheet.page].append(picture)
    found += [page_job(page, pictures, cache) for page, pictures in pages.items()]
    names = [name for job in found for name in job.outputs]
    if twice := sorted({name for name in names if names.count(name) > 1}):
        raise ValueError(f"more than one source makes {', '.join(twice)}")
    return found


def read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (FileNotFoundError, ValueError):
        return None


def is_due(job, manifest, output):
    return any(manifest.get(name) != job.recipe or not (output / name).is_file() for name in job.outputs)


def bake(output, manifest_file, cache):
    """Brings `output` up to date and returns the names of the files that it wrote."""
    manifest = read_manifest(manifest_file)
    if manifest is None:
        manifest = {}
        shutil.rmtree(output, ignore_errors=True)

    everything = jobs(cache)
    made = {name: job.recipe for job in everything for name in job.outputs}
    due = [job for job in everything if is_due(job, manifest, output)]
    with ThreadPoolExecutor() as pool:
        results = [pool.submit(job.make, []) for job in due if not job.pictures]
        pictures = [picture for job in due for picture in job.pictures]
        images = dict(zip(pictures, pool.map(lambda each: raster.render(each, cache), pictures)))
        pages = [job for job in due if job.pictures]
        results += [pool.submit(job.make, [(each, images[each]) for each in job.pictures]) for job in pages]

    manifest_file.unlink(missing_ok=True)
    written = []
    for result in results:
        for name, content in result.result().items():
            target = output / name
            if target.is_file() and target.read_bytes() == content:
                continue
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
            written.append(name)
    for name in sorted(set(manifest) - set(made)):
        (output / name).unlink(missing_ok=True)
    manifest_file.write_text(json.dumps(made, indent=0, sort_keys=True) + "\n")
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to bring up to date")
    parser.add_argument("--manifest", type=Path, help="what the folder was baked from; OUTPUT.manifest by default")
    parser.add_argument("--cache", type=Path, default=ART_FOLDER.parent / "build/art-cache")
    arguments = parser.parse_args()

    manifest = arguments.manifest or arguments.output.with_name(arguments.output.name + ".manifest")
    try:
        written = bake(arguments.output, manifest, Cache(arguments.cache))
    except Disagreement as error:
        sys.exit(f"The assets cannot be baked. {error}")
    print(f"Baked {len(written)} files" + (f": {' '.join(written)}" if 0 < len(written) <= 10 else ""))


if __name__ == "__main__":
    main()
