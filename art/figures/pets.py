"""The five pets and the duel's rival. Each faces right and is drawn about 88 high, with its feet at the origin."""

from figures import gaits
from figures.rig import Figure
from kit.palette import BARK, BLUE, CREAM, GOLD, INK, LEAF, ORANGE, PINK, PURPLE, RED, STRAW, WHITE, darker, lighter
from kit.svg import blob, circle, clipped, curve, ellipse, lit, path, place, polygon, rod, shadow, shine, star

SNOW = "#fffaf0"

# Each bone's parent and z.
SKELETON = {
    "far_hindleg": ("root", 1),
    "far_foreleg": ("root", 2),
    "body": ("root", 6),
    "far_wing": ("body", 3),
    "tail": ("body", 4),
    "near_wing": ("body", 5),
    "near_hindleg": ("root", 7),
    "near_foreleg": ("root", 8),
    "collar": ("body", 9),
    "head": ("body", 12),
    "far_ear": ("head", 10),
    "near_ear": ("head", 11),
    "carrot": ("body", 13),
    "eyes": ("head", 14),
    "mouth": ("head", 15),
    "flame": ("head", 16),
}
OVER_THE_HEAD = 13


class Pet:
    def __init__(self, gait=gaits.trot):
        self.gait = gait
        self.parts = {}

    def part(self, name, joint, markup, **rest):
        self.parts[name] = (joint, markup, {"z": SKELETON[name][1], **rest})

    def four_legs(self, coat, paws):
        for name, x in (("far_hindleg", -14), ("far_foreleg", 14), ("near_hindleg", -22), ("near_foreleg", 4)):
            is_far = name.startswith("far")
            colours = (darker(coat), darker(paws, 0.15)) if is_far else (coat, paws)
            self.part(name, (x, -19), place(leg(*colours), x, -2 if is_far else 0))

    def face(self, eye_line, mouth, iris=BARK):
        """`eye_line` is the point between the eyes."""
        x, y = eye_line
        self.part("eyes", eye_line, place(eye(iris), x - 9.5, y) + place(eye(iris), x + 9.5, y, 0.93))
        self.part("mouth", mouth, place(open_mouth(), *mouth), opacity=0)

    def still(self):
        """The pet at rest, as one drawing."""
        shown = [(rest["z"], markup) for _, markup, rest in self.parts.values() if rest.get("opacity") != 0]
        return "".join(markup for _, markup in sorted(shown))

    def add_figure(self, name, size=(170, 190), origin=(85, 19), on_demand=False):
        """The game anchors a pet a tenth of the way up its box, so that is where its feet are."""
        figure = Figure(name, "monter", size, origin, zoom=1.7, density=1.5, on_demand=on_demand)
        figure.part("shadow", shadow(-2, -1, 31, 6.5))
        figure.bone("root")
        for bone, (parent, _) in SKELETON.items():
            if bone in self.parts:
                joint, markup, rest = self.parts[bone]
                figure.part(bone, markup, joint, parent, **rest)
        gaits.add_movements(figure, self.gait)


def coated(outline, colour, markings=""):
    """A shape in `colour` with `markings` kept inside its outline."""
    return path(outline, lit(colour), stroke=None) + clipped(markings, path(outline, WHITE)) + path(outline)


def patch(x, y, rx, ry, colour, **style):
    return ellipse(x, y, rx, ry, colour, stroke=None, **style)


def leg(coat, paw):
    """Open at the top, so that it grows out of the body."""
    outline = "M-5.5 -17 L-5 -4 Q-5 0 0 0 H4 Q8 0 7.5 -3.5 Q7 -6 5 -6.5 L5.5 -17"
    fur = path(outline + "Q0 -25 -5.5 -17", coat, stroke=None) + clipped(patch(1, -1, 10, 7, paw), path(outline, WHITE))
    return fur + curve(outline) + curve("M1 -.5 V-3 M4.3 -.5 V-3", width=1)


def eye(iris):
    pupil = patch(0, 0, 4.2, 5.3, "#2e1a10") + patch(0.2, 2.4, 2.8, 2, iris)
    return pupil + patch(-1.2, -2, 1.8, 1.9, WHITE) + patch(1.7, 1.6, 0.8, 0.8, WHITE)


def open_mouth():
    outline = "M-4.2 0 Q0 1.4 4.2 0 Q4 7 0 7 Q-4 7 -4.2 0 Z"
    tongue = clipped(patch(0, 6.5, 3.6, 3.2, PINK), path(outline, WHITE))
    return path(outline, "#8c2a2a", stroke=None) + tongue + curve(outline, width=1.3)


def snout(x, y, colour, size=1):
    smile = curve("M0 1 V3.5 M-5.5 3.6 Q-2.8 7 0 3.5 Q2.8 7 5.5 3.6", width=1.3)
    nose = path("M-3 -1.6 Q0 -3 3 -1.6 Q3 1 0 2 Q-3 1 -3 -1.6 Z", colour, stroke_width=1) + shine(-1, -1.1, 1.1, 0.6, 0)
    return place(smile + place(nose, scale=size), x, y)


def cheeks(x, y):
    return patch(x - 16, y, 4.2, 2.6, "#ff7f8e", opacity=0.55) + patch(x + 14.5, y, 3, 2.4, "#ff7f8e", opacity=0.55)


def pointed_ear(coat, inside, height, tip=None):
    outline = f"M-9 5 Q-10 {-height * 0.55} -2 {-height} Q8 {-height * 0.6} 10 5 Z"
    lining = path(f"M-5 4 Q-5.5 {-height * 0.35} -1.6 {-height * 0.66} Q4 {-height * 0.35} 5 4 Z", inside, stroke=None)
    return coated(outline, coat, (patch(-2, -height, 12, 8, tip) if tip else "") + lining)


def puppy():
    coat, ears = "#e9ae62", "#9a5a2c"
    pet = Pet()
    pet.four_legs(coat, SNOW)
    back = patch(-17, -39, 12, 9, ears) + patch(13, -22, 10, 14, SNOW)
    pet.part("body", (-5, -20), coated("M-29 -24 C-29 -44 21 -46 21 -26 C21 -6 -29 -6 -29 -24 Z", coat, back))
    tail = coated("M-24 -26 C-38 -27 -43 -40 -37 -51 C-34 -42 -30 -37 -21 -35 Z", coat, patch(-38, -50, 8, 9, SNOW))
    pet.part("tail", (-25, -30), tail)
    pet.part("collar", (10, -36), rod("M-5 -39 Q9 -28 23 -37", RED, 4) + circle(13, -28, 3.6, GOLD, stroke_width=1.4))
    blaze = path("M14 -82 Q15 -60 6 -52 H29 Q19 -60 20 -82 Z", SNOW, stroke=None) + patch(18, -46, 14, 10, SNOW)
    markings = patch(6, -61, 8.5, 9.5, darker(coat, 0.2)) + blaze + cheeks(16, -51) + shine(1, -73, 6, 2.6)
    head = coated("M-13 -55 C-14 -88 38 -88 37 -55 C37 -30 -13 -30 -13 -55 Z", coat, markings)
    pet.part("head", (10, -38), head + snout(18, -51, INK, 1.35))
    near_ear = path("M1 -78 C-12 -83 -23 -66 -20 -52 C-18 -43 -8 -46 -6 -55 C-4 -63 -1 -68 1 -78 Z", lit(ears))
    pet.part("near_ear", (-2, -76), near_ear, z=OVER_THE_HEAD)
    pet.part("far_ear", (27, -76), path("M24 -78 C37 -83 46 -68 44 -56 C42 -47 33 -50 31 -57 Z", lit(ears)))
    pet.face((16, -60), (18, -46.5))
    return pet


def kitten():
    coat, stripes = "#aeb6c8", "#737c96"
    pet = Pet()
    pet.four_legs(coat, SNOW)
    back = curve("M-22 -38 Q-19 -33 -21 -28 M-14 -40 Q-11 -34 -13 -27 M-6 -40 Q-4 -35 -5 -31", stripes, 3)
    body = coated("M-28 -23 C-28 -41 20 -43 20 -25 C20 -7 -28 -7 -28 -23 Z", coat, back + patch(13, -22, 9, 13, SNOW))
    pet.part("body", (-5, -20), body)
    tail = "M-25 -27 C-44 -30 -28 -52 -36 -60 Q-39 -63 -42 -61"
    rings = curve(tail, stripes, 6.5, stroke_dasharray="3.5 5", stroke_linecap="butt")
    pet.part("tail", (-25, -27), rod(tail, coat, 6.5) + rings + patch(-41, -61.4, 4, 3.2, SNOW))
    bell = circle(13, -27, 4, lit(GOLD), stroke_width=1.4) + curve("M13 -26.5 V-23.5", width=1.2)
    pet.part("collar", (10, -35), rod("M-4 -38 Q9 -27 22 -36", BLUE, 3.5) + bell)
    brow = curve("M8 -76 L9 -67 M15 -77 V-65 M22 -76 L21 -67 M-14 -56 L-7 -55 M-14 -50 L-8 -50", stripes, 2.8)
    markings = brow + patch(16, -42, 13, 9, SNOW) + cheeks(15, -47)
    head = coated("M-13 -56 C-11 -81 35 -81 37 -56 L40 -49 L37 -47 C32 -30 -8 -30 -13 -46 L-17 -49 Z", coat, markings)
    whiskers = curve("M1 -45 L-10 -44 M2 -42 L-7 -38 M31 -45 L44 -45 M30 -42 L41 -39", width=0.9)
    pet.part("head", (10, -36), head + whiskers + snout(16, -48, PINK, 0.85))
    pet.part("near_ear", (-1, -69), place(pointed_ear(coat, PINK, 19), -1, -69, angle=-22))
    pet.part("far_ear", (26, -69), place(pointed_ear(coat, PINK, 18), 26, -69, angle=20, mirrored=True))
    pet.face((15, -55), (16, -43.5), LEAF)
    return pet


def bunny():
    fur, shade = "#fdf3ea", "#e3cdc4"
    pet = Pet(gaits.hop)
    body = coated("M-21 -13 C-23 -46 19 -48 19 -17 C19 3 -20 3 -21 -13 Z", fur, patch(9, -15, 8, 11, WHITE))
    pet.part("body", (0, -6), body)
    pet.part("tail", (-19, -13), blob([(-26, -16, 5), (-28, -11, 4.5), (-23, -9, 4.5), (-22, -14, 5)], WHITE))
    haunch = path("M-17 -7 C-22 -22 0 -25 -1 -8", fur)
    foot = path("M-16 -7 Q-19 0 -12 0 H3 Q8 0 7 -4 Q5 -9 -3 -8", fur) + curve("M0 -.5 V-3 M3.5 -.5 V-3", width=1)
    pet.part("near_hindleg", (-9, -12), haunch + foot)
    pet.part("far_hindleg", (6, -10), ellipse(14, -4.5, 11, 4, shade))
    carrot = path("M-4 0 Q0 -3 4 0 Q3 11 0 17 Q-3 11 -4 0 Z", lit(ORANGE), stroke_width=1.5)
    carrot = rod("M0 -1 L-3 -6 M0 -1 V-7 M0 -1 L3 -6", LEAF, 1.6) + carrot + curve("M-3 4 H0 M2 9 H0", width=0.9)
    paw = path("M5 -26 Q17 -27 17 -21 Q16 -16 4 -19", fur)
    pet.part("carrot", (4, -23), place(carrot, 24, -25, angle=42) + paw)
    pet.part("collar", (6, -30), rod("M-9 -33 Q4 -25 17 -32", PURPLE, 3))
    markings = patch(-1, -53, 9, 10, "#e8cdb0") + cheeks(11, -41)
    head = coated("M-15 -43 C-15 -76 31 -76 31 -43 C31 -25 -15 -25 -15 -43 Z", fur, markings)
    teeth = path("M9.8 -38 V-34 H14.2 V-38 L12 -39 Z", WHITE, stroke_width=1)
    pet.part("head", (6, -31), head + teeth + snout(12, -43, PINK, 0.8))
    long_ear = "M-4 4 C-11 -10 -8 -27 0 -28 C8 -27 10 -10 4 4 Z"
    ear = coated(long_ear, fur, patch(0, -11, 3.3, 12, PINK))
    pet.part("near_ear", (0, -63), place(ear, 0, -63, angle=-16))
    pet.part("far_ear", (15, -63), place(ear, 15, -63, 0.95, 14))
    pet.face((11, -49), (12, -38), PURPLE)
    return pet


def fox():
    coat, socks = "#f57f2c", "#6b3d2a"
    pet = Pet()
    pet.four_legs(coat, socks)
    bib = path("M2 -38 L5 -27 L8 -29 L12 -16 L24 -22 V-40 Z", SNOW, stroke=None)
    pet.part("body", (-5, -20), coated("M-28 -23 C-28 -40 20 -44 20 -26 C20 -8 -28 -8 -28 -23 Z", coat, bib))
    tip = path("M-60 -46 L-47 -44 L-44 -50 L-38 -45 L-35 -52 L-28 -49 L-20 -70 H-60 Z", SNOW, stroke=None)
    brush = "M-23 -22 C-50 -17 -56 -48 -42 -67 C-38 -58 -19 -52 -23 -30 Z"
    pet.part("tail", (-24, -26), coated(brush, coat, tip))
    mask = path("M-20 -53 Q2 -57 11 -48 Q17 -44 22 -49 Q30 -56 44 -53 V-30 H-20 Z", SNOW, stroke=None)
    brows = patch(5, -65, 2.6, 1.5, CREAM) + patch(25, -65, 2.4, 1.5, CREAM)
    outline = "M-11 -57 C-8 -80 33 -80 36 -57 L43 -50 L38 -48 L40 -44 Q28 -34 17 -34 Q-2 -33 -16 -43 l3 -4 l-6 -3 Z"
    pet.part("head", (10, -36), coated(outline, coat, mask + brows + cheeks(15, -47)) + snout(17, -46, INK))
    pet.part("near_ear", (0, -68), place(pointed_ear(coat, CREAM, 24, socks), 0, -68, angle=-18))
    pet.part("far_ear", (25, -68), place(pointed_ear(coat, CREAM, 23, socks), 25, -68, angle=17, mirrored=True))
    pet.face((15, -56), (17, -41.5), ORANGE)
    return pet


def baby_dragon():
    scales, belly = "#5cc7a4", "#fbe7a1"
    pet = Pet()
    plates = patch(9, -19, 11, 16, belly) + curve("M0 -27 H20 M-1 -20 H20 M0 -13 H19", darker(belly), 1)
    pet.part("body", (0, -8), coated("M-18 -18 C-18 -52 20 -52 20 -20 C20 1 -18 1 -18 -18 Z", scales, plates))
    spikes = polygon([(-17, -22), (-23, -27), (-25, -19), (-31, -24), (-32, -17)], ORANGE, stroke_width=1.5)
    barb = path("M-44 -38 Q-33 -33 -36 -27 Q-45 -22 -44 -38 Z", ORANGE, stroke_width=1.5)
    tail = path("M-12 -24 C-24 -17 -34 -17 -39 -29 C-42 -10 -26 -4 -10 -7 Z", lit(scales))
    pet.part("tail", (-14, -14), spikes + tail + barb)
    ribs = curve("M-14 -23 L-19 -5 M-14 -23 L-9 -1", darker(ORANGE), 1.1)
    wing = path("M0 -4 L-14 -23 Q-27 -20 -30 -7 Q-23 -11 -19 -4 Q-13 -7 -9 0 Q-4 -2 0 3 Z", lighter(ORANGE)) + ribs
    wing += rod("M0 -3 L-14 -23 Q-26 -20 -30 -8", scales, 1.8)
    pet.part("near_wing", (-11, -32), place(wing, -11, -32))
    pet.part("far_wing", (16, -30), place(wing, 16, -30, 0.85, 22, mirrored=True))
    pet.part("near_hindleg", (-7, -16), place(leg(scales, belly), -7, 0))
    pet.part("far_hindleg", (11, -16), place(leg(darker(scales), darker(belly)), 12, -1))
    pet.part("near_foreleg", (-4, -30), path("M-8 -29 Q-5 -18 2 -20 Q6 -23 0 -31", scales))
    crest = polygon([(3, -76), (5, -86), (11, -80), (16, -85), (18, -75)], ORANGE, stroke_width=1.5)
    spots = "".join(patch(x, y, r, r, darker(scales)) for x, y, r in ((-8, -63, 2), (-4, -69, 1.5), (-10, -57, 1.3)))
    markings = patch(21, -45, 18, 9.5, lighter(scales, 0.45)) + spots + cheeks(14, -50) + shine(6, -73, 5, 2, -12)
    outline = "M-15 -55 C-16 -85 31 -87 33 -58 C43 -52 39 -36 16 -36 C-4 -35 -15 -41 -15 -55 Z"
    muzzle = patch(20, -50, 1.1, 1.4, INK) + patch(28, -50.5, 1.1, 1.4, INK)
    muzzle += curve("M11 -45 Q21 -40 32 -45", width=1.3)
    fang = polygon([(14, -43.6), (16, -39.8), (18, -42.7)], WHITE, stroke_width=0.9)
    pet.part("head", (8, -38), crest + coated(outline, scales, markings) + fang + muzzle)
    horn = coated("M-4 3 Q-7 -8 -2 -15 Q0 -7 5 2 Z", CREAM, curve("M-7 -4 L3 -6", STRAW, 1.5))
    pet.part("near_ear", (-4, -73), place(horn, -4, -73, angle=-25))
    pet.part("far_ear", (23, -73), place(horn, 23, -73, 0.92, 22, mirrored=True))
    pet.face((13, -60), (22, -43), GOLD)
    fire = path("M0 0 Q10 -12 26 -9 L22 -5 Q30 -4 35 1 Q28 4 23 4 L26 9 Q9 10 0 0 Z", ORANGE, stroke=RED)
    fire += path("M3 0 Q12 -6 23 0 Q12 6 3 0 Z", GOLD, stroke=None)
    pet.part("flame", (27, -40), place(fire, 27, -40), opacity=0)
    return pet


def raccoon():
    """The duel's rival: a masked bandit with a sack of loot."""
    coat, dark = "#9d948e", "#4f4650"
    pet = Pet()
    pet.four_legs(coat, dark)
    body = coated("M-29 -23 C-29 -44 21 -45 21 -25 C21 -6 -29 -6 -29 -23 Z", coat, patch(13, -20, 9, 11, CREAM))
    sack = path("M-20 -52 L-24 -59 L-12 -59 L-15 -52 C-2 -46 -4 -32 -17 -33 C-31 -32 -32 -46 -20 -52 Z", lit(STRAW))
    sack += rod("M-21 -52 H-14", RED, 1.2) + star(-19, -41, 5, 2.3, BARK, stroke=None)
    pet.part("body", (-5, -20), body + sack)
    rings = curve("M-38 -16 L-31 -36 M-52 -24 L-34 -37 M-56 -39 L-35 -43 M-54 -53 L-40 -52", dark, 5.5)
    pet.part("tail", (-26, -24), coated("M-25 -19 C-48 -14 -57 -36 -48 -55 C-36 -50 -38 -34 -24 -30 Z", coat, rings))
    pet.part("collar", (10, -35), path("M-6 -39 H26 Q22 -27 13 -21 Q0 -26 -6 -39 Z", lit(RED)))
    mask = "M-14 -50 Q0 -68 15 -58 Q29 -68 41 -50 Q28 -45 15 -52 Q2 -44 -14 -50 Z"
    markings = path(mask, dark, stroke=SNOW, stroke_width=6) + patch(16, -42, 12, 9, SNOW)
    markings += path(mask, dark, stroke=None) + patch(5.5, -55, 5.6, 6.3, WHITE) + patch(24.5, -55, 5.3, 6, WHITE)
    head = coated("M-12 -57 C-9 -82 34 -82 36 -57 L43 -46 Q30 -33 14 -34 Q-6 -33 -19 -46 Z", coat, markings)
    pet.part("head", (10, -36), head + curve("M-1 -66 L11 -61 M31 -66 L20 -61", width=2.4) + snout(16, -46, INK))
    pet.part("near_ear", (-1, -69), place(pointed_ear(coat, dark, 15), -1, -69, angle=-28))
    pet.part("far_ear", (26, -69), place(pointed_ear(coat, dark, 15), 26, -69, angle=26, mirrored=True))
    pet.face((15.5, -55), (16, -41.5), GOLD)
    return pet


for number, draw in enumerate((puppy, kitten, bunny, fox, baby_dragon), 1):
    draw().add_figure(f"H_{number}0002")

# The duel dialog places the rival by the middle of its box, just above the rival's cups.
raccoon().add_figure("Pet_053", size=(170, 330), origin=(85, 145), on_demand=True)
