"""Writes a sprite sheet's .plist."""

import plistlib
import posixpath

from baker.registry import DENSITY


def page_as_seen_from(file, page):
    return posixpath.relpath(page.file, posixpath.dirname(file) or ".")


def _pair(first, second):
    return f"{{{first},{second}}}"


def _frame(picture, whole_size, box, place):
    size = _pair(box[2] - box[0], box[3] - box[1])
    entry = {
        "frame": _pair(_pair(*place), size),
        "sourceSize": _pair(*whole_size),
        "sourceColorRect": _pair(_pair(*box[:2]), size),
    }
    if picture.density != DENSITY:
        entry["density"] = float(picture.density)
    return entry


def describe(sheet, atlas, frames):
    """`frames` holds (picture, its untrimmed size in pixels, the box kept of it)."""
    metadata = {
        "textureFileName": page_as_seen_from(sheet.file, sheet.page),
        "size": _pair(atlas.width, atlas.height),
        "density": float(DENSITY),
    }
    if sheet.page.on_demand:
        metadata["onDemand"] = True
    entries = {picture.name: _frame(picture, size, box, atlas.places[picture.name]) for picture, size, box in frames}
    return plistlib.dumps({"frames": entries, "metadata": metadata})
