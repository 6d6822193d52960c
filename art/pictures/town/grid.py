"""The town's tile grid, as the map file has it. Points are the map's: from its lower left, with y up."""

import io
from xml.etree import ElementTree

from PIL import Image, ImageDraw

from baker.cache import ART_FOLDER
from baker.registry import add_file
from kit.iso import HALF_HEIGHT, HALF_WIDTH
from kit.palette import GOLD, GRASS, RED

COLUMNS, ROWS = 16, 33
BLOCKED = 3
FIELD_KIND = "4"
MAP_FILE = ART_FOLDER.parent / "assets/map/bgplay0.tmx"
CELLS_FILE = ART_FOLDER.parent / "assets/velkandrum5tile.xml"

_ids = [int(tile) for tile in ElementTree.parse(MAP_FILE).findtext("layer/data").split(",")]


def centre(column, row):
    return (2 * column + 1 + row % 2) * HALF_WIDTH, (ROWS - row) * HALF_HEIGHT


def field_centres():
    tiles = [int(cell.get("tile")) for cell in ElementTree.parse(CELLS_FILE).getroot() if cell.get("id") == FIELD_KIND]
    return [centre(tile % COLUMNS, tile // COLUMNS) for tile in tiles]


def is_buildable(x, y, margin=0.0):
    """Whether the point lies on a tile that is not blocked, leaving out that share of the tile at its rim."""
    middle_row = round(ROWS - y / HALF_HEIGHT)
    for row in range(max(middle_row - 1, 0), min(middle_row + 2, ROWS)):
        column = round((x / HALF_WIDTH - 1 - row % 2) / 2)
        centre_x, centre_y = centre(column, row)
        distance = abs(x - centre_x) / HALF_WIDTH + abs(y - centre_y) / HALF_HEIGHT
        if 0 <= column < COLUMNS and distance <= 1 - margin and _ids[row * COLUMNS + column] != BLOCKED:
            return True
    return False


def tileset():
    """Free, occupied and blocked, for a map editor to show; the game hides the layer."""
    width, height = 2 * HALF_WIDTH, round(2 * HALF_HEIGHT)
    image = Image.new("RGBA", (3 * width, height))
    for index, colour in enumerate((GRASS, GOLD, RED)):
        x = index * width + HALF_WIDTH
        corners = [(x, 0), (x + HALF_WIDTH - 1, height // 2), (x, height - 1), (x - HALF_WIDTH, height // 2)]
        ImageDraw.Draw(image).polygon(corners, colour)
    encoded = io.BytesIO()
    image.save(encoded, "PNG")
    return encoded.getvalue()


add_file("map/tiles.png", tileset)
