"""The game's colours. Light falls from the upper left."""

INK = "#4a2c1a"
WHITE = "#ffffff"
CREAM = "#fdf0d0"
STRAW = "#ecc864"
SAND = "#e8cf94"
GOLD = "#ffc72e"
ORANGE = "#f7862a"
RED = "#e04b3a"
PINK = "#f7a1b5"
PURPLE = "#9459c9"
BLUE = "#4f9bd9"
SKY = "#a6e1f7"
GRASS = "#8ccd4e"
LEAF = "#58b03f"
PINE = "#2f8445"
WOOD = "#c2864a"
BARK = "#96592e"
SOIL = "#875330"
DARK_WOOD = "#633d22"
STONE = "#b4aea3"
STEEL = "#c3ced6"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.3):
    return mix(colour, "#fffbe8", share)


def darker(colour, share=0.22):
    return mix(colour, "#3a1c14", share)
