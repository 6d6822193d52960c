"""The payment dialogs' badges and the buttons that choose a card's network."""

from baker.registry import add_picture, picture
from kit import sheets
from kit.palette import BARK, BLUE, CREAM, GOLD, GRASS, LEAF, ORANGE, PINK, PURPLE, RED, SAND, STEEL, STONE, WHITE, WOOD
from kit.palette import darker, lighter
from kit.svg import circle, lit, path, place, polygon, sparkle, star, text
from pictures.interface.materials import BUTTON_GREEN, gloss, leaf, tick

NETWORKS = {"viettel": "Viettel", "vms": "VMS", "vnp": "VNP", "vnm": "VNM", "vcoin": "Vcoin", "gate": "Gate"}

# The metal and the enamel of each VIP level's shield.
VIP_COLOURS = [
    (STONE, darker(STONE, 0.4)),
    (WOOD, BARK),
    (WOOD, LEAF),
    (WOOD, BLUE),
    (STEEL, LEAF),
    (STEEL, BLUE),
    (STEEL, PURPLE),
    (GOLD, BLUE),
    (GOLD, PURPLE),
    (GOLD, RED),
]


@picture("mvdolla.png", sheets.PAYMENTS, 48, 48)
def dollar():
    return (
        circle(24, 24, 21, lit(LEAF))
        + circle(24, 24, 17, None, stroke=lighter(GRASS, 0.5), stroke_width=1.5)
        + text("$", 24, 35, 31, WHITE, 2)
    )


@picture("mvx2.png", sheets.PAYMENTS, 44, 44)
def double_badge():
    caption = text("×2", 0, 7, 20, lighter(GOLD, 0.5), 2)
    return star(22, 22, 20, 16, lit(RED), tips=11) + place(caption, 22, 22, angle=-12)


def network_button(wordmark, chosen):
    if not chosen:
        return gloss(3, 4, 110, 42, 11, darker(SAND, 0.2)) + text(wordmark, 58, 33, 22, darker(BARK, 0.5), 0)
    mark = circle(104, 11, 9.5, lit(BUTTON_GREEN), stroke_width=1.5) + place(tick(), 104, 11, 0.5)
    return gloss(3, 4, 110, 42, 11, ORANGE) + text(wordmark, 58, 33, 22, WHITE, 2.2) + mark


def crown(metal):
    points = [(-12, 0), (-15, -13), (-7, -7), (0, -16), (7, -7), (15, -13), (12, 0)]
    return polygon(points, lit(metal), stroke_width=1.6) + circle(0, -6, 2.4, PINK, stroke_width=1)


def vip_badge(level):
    """A shield whose laurels grow with the level; from level 4 it is crowned."""
    metal, enamel = VIP_COLOURS[level]
    laurel = GOLD if metal == GOLD else LEAF
    leaves = [leaf(42 - n, 60 - 5 * n, 178 + 17 * n, 1.4 - 0.04 * n, laurel) for n in range((level + 1) // 2)]
    wing = "".join(reversed(leaves)) + (sparkle(14, 20, 6) if level >= 7 else "")
    return (
        wing
        + place(wing, 120, mirrored=True)
        + place(crown(metal) if level >= 4 else "", 60, 19)
        + path("M60 15 Q72 21 85 19 C87 50 79 68 60 77 C41 68 33 50 35 19 Q48 21 60 15 Z", lit(metal))
        + path("M60 21 Q70 25 80 24.5 C80.5 48 75 63 60 71 C45 63 39.5 48 40 24.5 Q50 25 60 21 Z", lit(enamel),
               stroke_width=1.3)
        + text("VIP", 60, 39, 15, CREAM, 1.6)
        + text(str(level), 60, 63, 26, WHITE, 2.2)
    )


for network, wordmark in NETWORKS.items():
    add_picture(f"nt{network}.png", sheets.PAYMENTS, 116, 56, network_button(wordmark, chosen=True))
    add_picture(f"nt{network}_dis.png", sheets.PAYMENTS, 116, 56, network_button(wordmark, chosen=False))

for level in range(len(VIP_COLOURS)):
    add_picture(f"vip{level}.png", sheets.VIP, 120, 80, vip_badge(level))
