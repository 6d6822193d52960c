"""Pictures as pixels."""

import io
import subprocess

import numpy
from PIL import Image


def render(picture, cache):
    width, height = round(picture.width * picture.density), round(picture.height * picture.density)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" preserveAspectRatio="none"'
        f' viewBox="0 0 {picture.width} {picture.height}" stroke-linejoin="round" stroke-linecap="round">'
        f"{picture.markup}</svg>"
    )

    def convert():
        result = subprocess.run(["rsvg-convert"], input=document.encode(), capture_output=True, check=False)
        if result.returncode != 0:
            raise ValueError(f"{picture.name}: {result.stderr.decode().strip()}")
        return result.stdout

    return Image.open(io.BytesIO(cache.get(document, convert))).convert("RGBA")


def visible_box(image):
    """What must be kept of an image: all that shows, and one clear pixel around it for the filter to fade into."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def with_border(image, border):
    """Repeats an image's edge outwards, so that no neighbour on the texture shows through between pixels."""
    return Image.fromarray(numpy.pad(numpy.array(image), ((border, border), (border, border), (0, 0)), mode="edge"))
