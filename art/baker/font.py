"""Cuts bitmap fonts from the game's typeface: white letters with a dark outline."""

import subprocess
import unicodedata
from dataclasses import dataclass
from functools import cache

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


@cache
def typeface_file():
    found = subprocess.run(["fc-list", "Quicksand:style=Bold", "-f", "%{file}\n"], capture_output=True, check=True)
    files = sorted(found.stdout.decode().split("\n")[:-1])
    if not files:
        raise ValueError("the typeface Quicksand Bold is not installed")
    return files[0]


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
        face = ImageFont.truetype(typeface_file(), round(self.size * scale))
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
            f'info face="Quicksand" size={round(self.size * self.density)} density={self.density}',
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
