"""The list of everything to bake, which the source modules fill as they are imported."""

import importlib
import pkgutil
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

DENSITY = 2
HAND_WRITTEN = Path(__file__).resolve().parent.parent.parent / "assets"
SOURCE_PACKAGES = ("pictures", "figures", "sound")


@dataclass(frozen=True)
class Page:
    """One texture. Whatever is drawn in turn should share a page: a change of texture ends a draw batch."""

    file: str
    on_demand: bool = False


@dataclass(frozen=True)
class Sheet:
    """One .plist: a group of frames that the game loads by name."""

    file: str
    page: Page


@dataclass(frozen=True)
class Picture:
    """SVG markup in canvas units, with the origin at the top left and y pointing down."""

    name: str
    sheet: Sheet
    width: float
    height: float
    markup: str
    density: float


class Disagreement(ValueError):
    """Two files that the game reads, or a file and a drawing, give one fact differently."""

    def __init__(self, file, message):
        super().__init__(f"{file.relative_to(HAND_WRITTEN.parent)}: {message}")


pictures: dict[str, Picture] = {}
files: dict[str, Callable[[], bytes]] = {}
file_modules: dict[str, str] = {}
read_assets: list[Path] = []


def hand_written(name):
    """The path of a file of assets/ that the drawings read, which is then baked again when it changes."""
    path = HAND_WRITTEN / name
    read_assets.append(path)
    return path


def add_picture(name, sheet, width, height, markup, density=DENSITY):
    if name in pictures:
        raise ValueError(f"two pictures are named {name}")
    pictures[name] = Picture(name, sheet, width, height, markup, density)


def picture(name, sheet, width, height, density=DENSITY):
    """Decorates a function that returns a picture's markup. The function stays usable in other drawings."""

    def register(draw):
        add_picture(name, sheet, width, height, draw(), density)
        return draw

    return register


def add_file(name, make):
    """Registers any other asset. `make` returns its bytes, and is called again only when the module that registers it,
    what that module imports, or a file of assets/ that a drawing reads changes."""
    files[name] = make
    file_modules[name] = _module_being_run()


def _module_being_run():
    frame = sys._getframe(1)
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def import_sources():
    for package in SOURCE_PACKAGES:
        for module in pkgutil.walk_packages(importlib.import_module(package).__path__, package + "."):
            importlib.import_module(module.name)
