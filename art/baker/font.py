"""The game's typeface, a changed copy of the system's Quicksand Bold, and the bitmap fonts cut from it: white letters
with a dark outline."""

import io
import itertools
import statistics
import subprocess
import textwrap
import unicodedata
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from baker import raster
from baker.registry import DENSITY
from baker.sheet import page_as_seen_from

TONE_MARKS = ("", "\u0300", "\u0301", "\u0303", "\u0309", "\u0323")
VOWELS = "aăâeêioôơuưy"
VIETNAMESE = "đ" + "".join(unicodedata.normalize("NFC", vowel + mark) for vowel in VOWELS for mark in TONE_MARKS)
CHARACTERS = sorted(set(map(chr, range(32, 127))) | set(VIETNAMESE + VIETNAMESE.upper()))
OUTLINE_COLOUR = (46, 26, 14)
OVERSAMPLING = 4

# The font's own copyright names "Quicksand" as a Reserved Font Name, which a changed copy may not bear.
FAMILY = "Velkandrum Rounded"
LICENCE_FILE = Path("/usr/share/doc/fonts-quicksand/copyright")
FIGURES = "0123456789"


@cache
def typeface_file():
    found = subprocess.run(["fc-list", "Quicksand:style=Bold", "-f", "%{file}\n"], capture_output=True, check=True)
    files = sorted(found.stdout.decode().split("\n")[:-1])
    if not files:
        raise ValueError("the typeface Quicksand Bold is not installed")
    return files[0]


@cache
def typeface():
    """The bytes of the typeface that the game ships and cuts its bitmap fonts from. Quicksand's four has far wider
    sides than its other figures, and so stands apart from its neighbours: here they are narrowed, evenly, until the
    four is as far from the next figure as the median figure is. No other glyph changes, and every other glyph keeps
    its bytes."""
    font = TTFont(typeface_file(), recalcBBoxes=False, recalcTimestamp=False)
    names = font["name"]
    original = _full_name(font)
    _narrow_four(font, four_narrowing())
    for record in names.names:
        if record.nameID in (1, 3, 4, 6, 16, 17, 18, 21):
            family = FAMILY.replace(" ", "") if record.nameID in (3, 6) else FAMILY
            record.string = record.toUnicode().replace("Quicksand", family)
    names.setName(f"A changed copy of {original}; see the notice that comes with it.", 10, 3, 1, 0x409)
    saved = io.BytesIO()
    font.save(saved)
    return saved.getvalue()


@cache
def four_narrowing():
    """By how many font units each side of the four is narrowed. Measured on a copy of its own, since a glyph that is
    read is packed anew when saved."""
    font = TTFont(typeface_file())

    def gap(figure):
        """From the figure's ink to the ink of the same figure after it. The typeface kerns no figure with another."""
        glyph = font.getBestCmap()[ord(figure)]
        outline = font["glyf"][glyph]
        return font["hmtx"][glyph][0] - (outline.xMax - outline.xMin)

    return max(round((gap("4") - statistics.median(map(gap, FIGURES))) / 2), 0)


def _narrow_four(font, units):
    four = font.getBestCmap()[ord("4")]
    glyphs = font["glyf"]
    # Read as they are stored, so that they keep their bytes.
    if users := [name for name, glyph in glyphs.glyphs.items() if four in glyph.getComponentNames(glyphs)]:
        raise ValueError(f"the four would move in {', '.join(users)}, which are made of it")
    outline = glyphs[four]
    outline.coordinates.translate((-units, 0))
    outline.recalcBounds(glyphs)
    advance, left = font["hmtx"][four]
    font["hmtx"][four] = (advance - 2 * units, left - units)


def _full_name(font):
    return f"{font['name'].getDebugName(4)}, {font['name'].getDebugName(5).lower()}"


@cache
def notice():
    """The typeface's copyright notice and licence, which must come with every copy, and what was changed."""
    original = TTFont(typeface_file())
    names = original["name"]
    lines = LICENCE_FILE.read_text().splitlines()
    licence = itertools.takewhile(lambda line: line.startswith(" "), lines[lines.index("License: OFL-1.1") + 1 :])
    return "\n".join(
        [
            "The typeface beside this file, and the game's bitmap fonts, which are cut from it, are a changed copy of",
            f"{_full_name(original)}, from Debian's package fonts-quicksand.",
            "",
            names.getDebugName(0),
            "",
            *textwrap.wrap(
                f"What was changed: each side of the figure four is narrower by {four_narrowing()} units of"
                f" {original['head'].unitsPerEm}, so that the four stands as far from the next figure as the other"
                f" figures do. The family is called {FAMILY}, as the Reserved Font Name may not name a changed copy.",
                width=100,
            ),
            "",
            f"This Font Software is licensed under the SIL Open Font License, Version 1.1 ({names.getDebugName(14)}):",
            "",
            "SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007",
            "",
            *("" if line == " ." else line[1:] for line in licence),
            "",
        ]
    ).encode()


@dataclass(frozen=True)
class Glyph:
    image: Image.Image
    offset: tuple[int, int]
    advance: int


@dataclass(frozen=True)
class BitmapFont:
    """Lengths are canvas units. `spacing` is added to every advance, to make room for the outline."""

    file: str
    size: float
    line_height: float
    baseline: float
    outline: float
    spacing: float
    density: int = DENSITY

    def cut(self):
        scale = self.density * OVERSAMPLING
        face = ImageFont.truetype(io.BytesIO(typeface()), round(self.size * scale))
        return {character: self._glyph(face, character, scale) for character in CHARACTERS}

    def _glyph(self, face, character, scale):
        margin = round(self.size) * self.density
        side = 3 * margin * OVERSAMPLING
        pen = (margin * OVERSAMPLING + self.spacing * scale / 2, margin * OVERSAMPLING + self.baseline * scale)
        large = Image.new("RGBA", (side, side), (*OUTLINE_COLOUR, 0))
        outline = {"stroke_width": round(self.outline * scale), "stroke_fill": OUTLINE_COLOUR}
        ImageDraw.Draw(large).text(pen, character, "white", face, anchor="ls", **outline)
        image = large.reduce(OVERSAMPLING)
        box = raster.visible_box(image)
        advance = round((face.getlength(character) + self.spacing * scale) / OVERSAMPLING)
        return Glyph(image.crop(box), (box[0] - margin, box[1] - margin), advance)

    def describe(self, glyphs, atlas):
        lines = [
            f'info face="{FAMILY}" size={round(self.size * self.density)} density={self.density}',
            f"common lineHeight={round(self.line_height * self.density)} base={round(self.baseline * self.density)}"
            f" scaleW={atlas.width} scaleH={atlas.height} pages=1",
            f'page id=0 file="{page_as_seen_from(self.file, atlas.page)}"',
            f"chars count={len(glyphs)}",
        ]
        for character, glyph in glyphs.items():
            x, y = atlas.places[self.file, character]
            lines.append(
                f"char id={ord(character)} x={x} y={y} width={glyph.image.width} height={glyph.image.height}"
                f" xoffset={glyph.offset[0]} yoffset={glyph.offset[1]} xadvance={glyph.advance}"
            )
        return ("\n".join(lines) + "\n").encode()
