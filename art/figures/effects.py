"""Glows, bursts and auras. The game plays each one's first movement."""

import math

from figures.rig import OPAQUE, Figure, key, spin, swing
from kit.palette import BLUE, DARK_WOOD, GOLD, LEAF, ORANGE, PINK, RED, SAND, SKY, STONE, WHITE, WOOD, darker, lighter
from kit.svg import blob, blurred, circle, clipped, curve, ellipse, lit, path, place, polygon, radial, rect, shine, star

PALE_GOLD = lighter(GOLD, 0.6)


def around(count, radius, turn=0):
    """`count` points spread round a circle."""
    angles = [math.radians(turn) + math.tau * n / count for n in range(count)]
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def glow(radius, colour):
    return circle(0, 0, radius, radial((WHITE, 0.9), (colour, 0.55), (colour, 0)), stroke=None)


def sparkle(colour=GOLD):
    return glow(10, colour) + star(0, 0, 10, 2.6, WHITE, tips=4, stroke=colour, stroke_width=0.9)


def small_star():
    return star(0, 0, 8, 4, lit(GOLD), stroke_width=1.4)


def halo(radius, colour):
    soft = blurred(circle(0, 0, radius, None, stroke=colour, stroke_width=6), 2.5)
    return soft + circle(0, 0, radius, None, stroke=lighter(colour, 0.8), stroke_width=1.8)


def cloud(colour):
    puffs = [(-9, 2, 9), (0, -6, 11), (10, 1, 9), (1, 6, 9)]
    return blob(puffs, colour) + curve("M-6 10 Q2 15 9 8", darker(colour, 0.15), 2.5) + shine(-3, -10, 5, 2.5)


def flash(figure, name, markup, end=0.6, growth=1.3, **rest):
    """Adds a picture that swells and fades. Returns its track."""
    figure.part(name, markup, opacity=0, **rest)
    swelling = [key(0, "linear", 0.2, opacity=OPAQUE), key(end * 0.4, "linear", growth * 0.75, opacity=OPAQUE)]
    return {name: [*swelling, key(end, scale=growth)]}


def scatter(figure, name, markup, targets, arc=0, turn=120, growth=1):
    """Adds copies of a picture that fly to `targets` (y up), `arc` above the straight way. Returns their tracks."""
    frame = figure.frame(name, markup, reach=26)
    tracks = {}
    for index, (x, y) in enumerate(targets):
        figure.bone(f"{name}{index}", frame, opacity=0)
        start, end = 0.04 * (index % 3), 1 - 0.08 * (index % 2)
        size = growth * (1, 0.7, 0.85)[index % 3]
        keys = []
        for step, (swell, opacity) in enumerate(((0.3, 0), (0.8, 1), (1, 1), (1, 1), (1, 1), (0.85, 0.7), (0.5, 0))):
            time = step / 6
            way = 1 - (1 - time) ** 2
            pose = {"x": x * way, "y": y * way + 4 * arc * time * (1 - time), "rotation": math.copysign(turn, x) * time}
            share = start + (end - start) * time
            keys.append(key(share, "linear", size * swell, opacity=round(OPAQUE * opacity), **pose))
        tracks[f"{name}{index}"] = keys
    return tracks


def orbit(figure, name, markup, count, radius):
    """Adds a wheel of twinkling copies of a picture, each pointing along its way. Returns their tracks."""
    frame = figure.frame(name, markup, reach=26)
    figure.bone(name)
    tracks = {name: spin(360)}
    for index, joint in enumerate(around(count, radius)):
        figure.bone(f"{name}{index}", frame, joint, name, rotation=360 * index / count)
        tracks[f"{name}{index}"] = swing(4, scale=(0.55, 1.1) if index % 2 else (1.1, 0.55))
    return tracks


def attention_ring():
    """Lies over a button, so its middle stays clear."""
    figure = Figure("guangquan", "ui", (130, 130), density=1.5)
    figure.part("ring", halo(53, GOLD))
    tracks = {"ring": swing(3, scale=(0.96, 1.04), opacity=(110, 200))} | orbit(figure, "sparkle", sparkle(), 8, 53)
    figure.movement("glow", 4.2, tracks, loop=True)


def result_star():
    figure = Figure("ui_star", "ui", (110, 110), density=1.5)
    outline = star(0, 3, 50, 26, WHITE)
    facet = polygon([(0, 0), (0, -50), (16, -21)], ORANGE, stroke=None, opacity=0.35)
    facets = "".join(place(facet, 0, 3, angle=72 * n) for n in range(5))
    face = star(0, 3, 50, 26, lit(GOLD), stroke=None) + clipped(facets + shine(-12, -12, 13, 5, -40), outline)
    figure.part("socket", star(0, 3, 48, 25, darker(DARK_WOOD, 0.5), stroke=WOOD, stroke_width=3))
    figure.part("star", face + star(0, 3, 50, 26, None, stroke_width=3.5), opacity=0)
    landing = [key(0, scale=2, rotation=-70), key(0.3, scale=0.88, opacity=OPAQUE)]
    landing += [key(0.5, scale=1.12, opacity=OPAQUE), key(0.7, opacity=OPAQUE), key(1, opacity=OPAQUE)]
    figure.movement("won", 0.9, {"star": landing} | scatter(figure, "sparkle", sparkle(), around(8, 75), growth=1.3))
    figure.movement("missed", 0.4, {"socket": [key(0, scale=0.7), key(0.6, scale=1.06), key(1)]})


def growth_burst():
    """Marks a crop that grows or is picked, and whoever appears."""
    figure = Figure("ui_dachenggong", "skill", (120, 60), (60, 14), zoom=1.25, density=1.5)
    leaf = path("M-8 0 Q0 -8 8 0 Q0 8 -8 0 Z", lit(LEAF), stroke_width=1.3) + curve("M-6 0 H4", PALE_GOLD, 1)
    tracks = flash(figure, "ring", halo(42, GOLD), 0.7, 1.4, scaleY=0.5)
    tracks |= flash(figure, "glow", glow(36, PALE_GOLD), 0.55)
    tracks |= scatter(figure, "leaf", leaf, [(-56, 14), (50, 22), (-30, 34), (60, 4), (22, 40)], arc=26, turn=260)
    tracks |= scatter(figure, "star", small_star(), [(-40, 58), (36, 66), (4, 84), (-16, 70)], arc=10)
    tracks |= scatter(figure, "sparkle", sparkle(), [(-54, 40), (18, 96), (55, 46), (-26, 90), (-4, 52), (30, 34)])
    figure.movement("burst", 0.9, tracks)


def demolition_puff():
    figure = Figure("skill_last_20031", "skill", (140, 60), (70, 14), density=1.5)
    plank = rect(-11, -3, 22, 6, lit(WOOD), 1, stroke_width=1.5) + curve("M-6 0 H4", darker(WOOD), 1)
    pebble = polygon([(-6, 2), (-3, -5), (4, -4), (6, 3), (0, 5)], lit(STONE), stroke_width=1.5)
    skirt = [(x, y * 0.42) for x, y in around(7, 54, 10)]
    tracks = scatter(figure, "dust", cloud(SAND), sorted(skirt, key=lambda point: -point[1]), turn=25, growth=1.3)
    tracks |= scatter(figure, "smoke", cloud(lighter(SAND, 0.7)), [(2, 52), (-28, 34), (28, 36), (-2, 14)], 0, 30, 1.7)
    tracks |= scatter(figure, "plank", plank, [(-66, 6), (62, 12), (-30, 30), (38, -8)], arc=52, turn=400)
    tracks |= scatter(figure, "pebble", pebble, [(74, -6), (-48, -14), (16, 24), (-76, 16)], arc=40, turn=300)
    figure.movement("puff", 0.85, tracks)


def level_effect(name):
    """A figure that only a level shows."""
    return Figure(name, "skill", (120, 120), density=1.5, on_demand=True)


def fire_aura():
    figure = level_effect("buff_23")
    flame = path("M0 9 C-11 8 -9 -5 -4 -11 L-2 -6 Q-2 -15 -6 -22 C8 -14 13 7 0 9 Z", lit(ORANGE), stroke=RED)
    figure.part("ring", halo(66, ORANGE))
    tracks = orbit(figure, "flame", flame + ellipse(0, 2, 4, 5, PALE_GOLD, stroke=None), 6, 66)
    figure.movement("burn", 2, tracks | {"ring": swing(2, opacity=(70, 150))}, loop=True)


def shield_aura():
    figure = level_effect("buff_10")
    film = circle(0, 0, 76, radial((SKY, 0.05), (SKY, 0.08), (SKY, 0.15), (BLUE, 0.55)), stroke=lighter(SKY))
    figure.part("bubble", film + curve("M-60 -26 A66 66 0 0 1 -24 -61", WHITE, 6, opacity=0.7))
    tracks = {"bubble": swing(2, scaleX=(1.08, 1.14), scaleY=(1.14, 1.08))}
    figure.movement("shimmer", 3, tracks | orbit(figure, "sparkle", sparkle(SKY), 4, 84), loop=True)


def knockout():
    figure = level_effect("skill_last_10032")
    tracks = scatter(figure, "smoke", cloud(WHITE), around(6, 26), turn=40)
    figure.movement("poof", 0.6, tracks | scatter(figure, "star", small_star(), around(5, 56, 18), arc=12, turn=240))


def treasure_glint():
    figure = level_effect("skill_last_50007")
    tracks = flash(figure, "ring", halo(28, GOLD)) | flash(figure, "glint", place(sparkle(), scale=3), 0.8, 1.1)
    tracks |= scatter(figure, "sparkle", sparkle(PINK), around(6, 46, 30))
    figure.movement("glint", 0.55, tracks)


def impact():
    figure = level_effect("skill_attack_10012")
    bang = star(0, 0, 36, 19, ORANGE, tips=9, stroke=RED) + star(0, 0, 24, 12, PALE_GOLD, tips=9, stroke=None)
    ember = circle(0, 0, 4, GOLD, stroke=ORANGE)
    figure.movement("hit", 0.4, flash(figure, "bang", bang, 0.8) | scatter(figure, "ember", ember, around(9, 56)))


attention_ring()
result_star()
growth_burst()
demolition_puff()
fire_aura()
shield_aura()
knockout()
treasure_glint()
impact()
