"""The town's sizes, read from the files that the game reads: the map's grid and tiles, and each kind's footprint.

A drawing that repeats one of them checks it here, and the bake fails, naming the file, when the two disagree.
"""

from xml.etree import ElementTree

from baker.registry import Disagreement, hand_written

MAP_FILE = hand_written("map/bgplay0.tmx")
KINDS_FILE = hand_written("velkandrum5house.xml")


def _number(element, attribute, file):
    value = element.get(attribute)
    if value is None or not value.isdigit() or int(value) == 0:
        raise Disagreement(file, f"<{element.tag}> has {attribute}={value!r}, where a positive whole number belongs")
    return int(value)


def _same(file, what, found, expected):
    if found != expected:
        raise Disagreement(file, f"{what} is {found}, but the map's is {expected}")


def _read_map():
    root = ElementTree.parse(MAP_FILE).getroot()
    size = {each: _number(root, each, MAP_FILE) for each in ("width", "height", "tilewidth", "tileheight")}
    tileset = root.find("tileset")
    for attribute in ("tilewidth", "tileheight"):
        _same(MAP_FILE, f"the tileset's {attribute}", _number(tileset, attribute, MAP_FILE), size[attribute])
    layer = root.find("layer[@name='Main']")
    for attribute in ("width", "height"):
        _same(MAP_FILE, f"the Main layer's {attribute}", _number(layer, attribute, MAP_FILE), size[attribute])
    ids = [int(tile) for tile in layer.findtext("data").split(",")]
    _same(MAP_FILE, "the Main layer's count of tiles", len(ids), size["width"] * size["height"])
    if size["tilewidth"] % 2:
        raise Disagreement(MAP_FILE, f"the tilewidth {size['tilewidth']} is odd, but a row is shifted by half a tile")
    image = tileset.find("image")
    return size, ids, (_number(image, "width", MAP_FILE), _number(image, "height", MAP_FILE))


def _read_footprints():
    kinds = ElementTree.parse(KINDS_FILE).getroot()
    return {_number(kind, "id", KINDS_FILE): (_number(kind, "hang", KINDS_FILE), _number(kind, "cot", KINDS_FILE))
            for kind in kinds}


_size, TILE_IDS, TILESET_IMAGE_SIZE = _read_map()
COLUMNS, ROWS = _size["width"], _size["height"]
TILE_WIDTH, TILE_HEIGHT = _size["tilewidth"], _size["tileheight"]
FOOTPRINTS = _read_footprints()


def check_footprint(number, hang, cot, drawn_in):
    """Fails unless kind `number` has the footprint that its picture in module `drawn_in` is drawn for."""
    drawn_in = f"art/{drawn_in.replace('.', '/')}.py"
    if number not in FOOTPRINTS:
        raise Disagreement(KINDS_FILE, f"no kind has id {number}, but {drawn_in} draws mvhouse{number}.png")
    if FOOTPRINTS[number] != (hang, cot):
        found = "hang={} cot={}".format(*FOOTPRINTS[number])
        raise Disagreement(KINDS_FILE, f"kind {number} has {found}, but {drawn_in} draws it for hang={hang} cot={cot}")
