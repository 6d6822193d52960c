"""The movements that the pets share."""

from figures.rig import OPAQUE, gesture, key, swing

BLEND = 0.1


def blink(share):
    return gesture(share, share + 0.07, scaleY=0.1)


def stand():
    return {
        "body": swing(2, y=(0, -0.8), scaleY=(1, 0.975)),
        "head": swing(rotation=(-2, 3)),
        "tail": swing(3, rotation=(-8, 10)),
        "near_ear": gesture(0.3, 0.42, rotation=-14),
        "far_ear": swing(2, rotation=(0, 4)),
        "near_wing": swing(2, rotation=(4, -12)),
        "far_wing": swing(2, rotation=(-4, 10)),
        "eyes": blink(0.7),
    }


def frolic():
    """Looks about, then hops twice for joy."""

    def hops(crouched, airborne):
        poses = {0.5: {}, 0.56: crouched, 0.63: airborne, 0.7: crouched, 0.77: airborne, 0.84: crouched, 0.91: {}}
        return [key(0), *(key(share, **pose) for share, pose in poses.items()), key(1)]

    looks = {0: 0, 0.1: -9, 0.22: -9, 0.32: 8, 0.44: 8, 0.54: 0, 0.7: -6, 1: 0}
    return {
        "root": hops({"scaleX": 1.06, "scaleY": 0.91}, {"y": 11, "scaleX": 0.97, "scaleY": 1.04}),
        "shadow": hops({"scale": 1.05}, {"scale": 0.78}),
        "body": swing(3, y=(0, -0.8)),
        "head": [key(share, rotation=angle) for share, angle in looks.items()],
        "tail": swing(8, rotation=(-13, 14)),
        "near_ear": hops({"rotation": 5}, {"rotation": -16}),
        "far_ear": hops({"rotation": -5}, {"rotation": 14}),
        "near_wing": swing(8, rotation=(8, -22)),
        "far_wing": swing(8, rotation=(-8, 18)),
        "near_foreleg": hops({}, {"rotation": -30}),
        "far_foreleg": hops({}, {"rotation": -38}),
        "near_hindleg": hops({}, {"rotation": 22}),
        "far_hindleg": hops({}, {"rotation": 16}),
        "carrot": hops({}, {"rotation": -24}),
        "mouth": hops({"opacity": OPAQUE}, {"opacity": OPAQUE}),
        "eyes": blink(0.24),
    }


def trot():
    return {
        "root": swing(2, y=(0, 2.5)),
        "head": swing(2, rotation=(2, -2)),
        "tail": swing(2, rotation=(-10, 8)),
        "near_ear": swing(2, rotation=(-8, 3)),
        "far_ear": swing(2, rotation=(-6, 4)),
        "near_wing": swing(2, rotation=(8, -20)),
        "far_wing": swing(2, rotation=(-8, 16)),
        "near_foreleg": swing(rotation=(-28, 26)),
        "far_foreleg": swing(rotation=(26, -28)),
        "near_hindleg": swing(rotation=(26, -26)),
        "far_hindleg": swing(rotation=(-26, 26)),
    }


def hop():
    return {
        "root": swing(y=(0, 13), rotation=(4, -6), scaleY=(0.93, 1.04)),
        "shadow": swing(scale=(1, 0.75)),
        "tail": swing(rotation=(-12, 12)),
        "near_ear": swing(rotation=(6, -22)),
        "far_ear": swing(rotation=(8, -18)),
        "carrot": swing(rotation=(8, -14)),
        "near_hindleg": swing(rotation=(-4, 38)),
        "far_hindleg": swing(rotation=(-4, 30)),
    }


def pounce():
    def strike(wound_up, struck):
        return [key(0), key(0.3, **wound_up), key(0.48, **struck), key(0.66, **struck), key(1)]

    return {
        "root": strike({"x": -6, "scaleY": 0.88, "rotation": 4}, {"x": 15, "y": 7, "rotation": -11}),
        "shadow": strike({"x": -6}, {"x": 13, "scale": 0.85}),
        "head": strike({"rotation": -8}, {"rotation": 10, "x": 2}),
        "tail": strike({"rotation": 20}, {"rotation": -22}),
        "near_ear": strike({"rotation": 6}, {"rotation": -22}),
        "far_ear": strike({"rotation": 6}, {"rotation": -16}),
        "near_wing": strike({"rotation": 18}, {"rotation": -28}),
        "near_foreleg": strike({"rotation": 10}, {"rotation": -65}),
        "far_foreleg": strike({"rotation": 10}, {"rotation": -80}),
        "near_hindleg": strike({"rotation": -10}, {"rotation": 30}),
        "far_hindleg": strike({"rotation": -10}, {"rotation": 24}),
        "eyes": strike({"scaleY": 0.5}, {}),
        "mouth": strike({}, {"opacity": OPAQUE, "scale": 1.2}),
        "carrot": strike({"rotation": -24}, {"rotation": 22, "x": 4}),
        "flame": strike({"scale": 0.1}, {"opacity": OPAQUE}),
    }


def add_movements(figure, gait):
    figure.movement("stand", 3.2, stand(), loop=True, blend=BLEND)
    figure.movement("daiji", 4.4, frolic(), loop=True, blend=BLEND)
    figure.movement("walk", 0.5, gait(), loop=True, blend=BLEND)
    figure.movement("attack", 0.65, pounce(), blend=BLEND)
