"""The town's tile grid, as the map file has it. Points are the map's: from its lower left, with y up."""

import io
from xml.etree import ElementTree

from PIL import Image, ImageDraw

from baker.registry import Disagreement, add_file, hand_written
from kit.iso import HALF_HEIGHT, HALF_WIDTH
from kit.palette import GOLD, GRASS, RED
from kit.town import COLUMNS, MAP_FILE, ROWS, TILE_HEIGHT, TILE_IDS, TILE_WIDTH, TILESET_IMAGE_SIZE

BLOCKED = 3
FIELD_KIND = "4"
CELLS_FILE = hand_written("velkandrum5tile.xml")
TILESET_COLOURS = (GRASS, GOLD, RED)

if TILESET_IMAGE_SIZE != (len(TILESET_COLOURS) * TILE_WIDTH, TILE_HEIGHT):
    raise Disagreement(MAP_FILE, f"the tileset's image is {TILESET_IMAGE_SIZE}, but map/tiles.png is drawn with"
                       f" {len(TILESET_COLOURS)} tiles of {TILE_WIDTH} by {TILE_HEIGHT}")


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
        if 0 <= column < COLUMNS and distance <= 1 - margin and TILE_IDS[row * COLUMNS + column] != BLOCKED:
            return True
    return False


def tileset():
    """Free, occupied and blocked, for a map editor to show; the game hides the layer."""
    width, height = 2 * HALF_WIDTH, round(2 * HALF_HEIGHT)
    image = Image.new("RGBA", (len(TILESET_COLOURS) * width, height))
    for index, colour in enumerate(TILESET_COLOURS):
        x = index * width + HALF_WIDTH
        corners = [(x, 0), (x + HALF_WIDTH - 1, height // 2), (x, height - 1), (x - HALF_WIDTH, height // 2)]
        ImageDraw.Draw(image).polygon(corners, colour)
    encoded = io.BytesIO()
    image.save(encoded, "PNG")
    return encoded.getvalue()


add_file("map/tiles.png", tileset)
