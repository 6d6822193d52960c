"""Builds a skeletal figure: its pictures, its bones, its movements and the files that hold them.

Drawings and joints count from the figure's origin with y down, like every other drawing. Keys are written as the game
reads them, with y up, except that their times are shares of the movement.
"""

import json

from baker.registry import DENSITY, Page, Sheet, add_file, add_picture
from kit.svg import place

OPAQUE = 255


def key(share, ease="smooth", scale=None, **pose):
    """A pose, `share` of the way through a movement. `scale` sets both scaleX and scaleY."""
    both = {} if scale is None else {"scaleX": scale, "scaleY": scale}
    return {"t": share, "ease": ease, **both, **pose}


def swing(times=1, **extremes):
    """A track that goes to and fro `times` times; each value is given as its two extremes."""
    turns = range(2 * times + 1)
    return [key(n / (2 * times), **{name: ends[n % 2] for name, ends in extremes.items()}) for n in turns]


def spin(degrees):
    return [key(0, "linear"), key(1, "linear", rotation=degrees)]


def gesture(start, end, **pose):
    """A track that rests but for one move to `pose` and back."""
    shares = sorted({0, start, end, 1})
    return sorted([*map(key, shares), key((start + end) / 2, **pose)], key=lambda each: each["t"])


def _rounded(entry):
    return {name: round(value, 3) if isinstance(value, float) else value for name, value in entry.items()}


class Figure:
    """`size` and `origin` are in canvas units, y up. Everything drawn or moved is enlarged by `zoom`."""

    def __init__(self, name, folder, size, origin=None, zoom=1, density=DENSITY, on_demand=False):
        self.name = name
        self.zoom = zoom
        self.density = density
        self.joints = {None: (0, 0)}
        self.bones = []
        self.movements = []
        stem = f"spine/{folder}/{name}/{name}"
        self.sheet = Sheet(f"{stem}0.plist", Page(f"{stem}0.png", on_demand))
        box = {"name": name, "size": size, "origin": origin or (size[0] / 2, size[1] / 2)}
        description = {**box, "bones": self.bones, "movements": self.movements}
        add_file(f"{stem}.ExportJson", lambda: json.dumps(description).encode())

    def frame(self, name, markup, reach=80):
        """Adds a picture that turns about its origin and keeps within `reach` of it. Returns the frame's name."""
        frame = f"{self.name}_{name}.png"
        half = round(reach * self.zoom)
        add_picture(frame, self.sheet, 2 * half, 2 * half, place(markup, half, half, self.zoom), self.density)
        return frame

    def bone(self, name, frame=None, joint=(0, 0), parent=None, **rest):
        """Adds a bone. Without a `z`, it is drawn over those added before it."""
        self.joints[name] = joint
        x, y = self.joints[parent]
        offset = {"x": (joint[0] - x) * self.zoom, "y": (y - joint[1]) * self.zoom}
        bone = {"name": name, "parent": parent, "frame": frame, **offset, "z": len(self.bones), **rest}
        self.bones.append(_rounded({field: value for field, value in bone.items() if value is not None}))

    def part(self, name, markup, joint=(0, 0), parent=None, **rest):
        """Adds a bone with a picture of its own, drawn where it stands in the figure."""
        self.bone(name, self.frame(name, place(markup, -joint[0], -joint[1])), joint, parent, **rest)

    def movement(self, name, duration, tracks, loop=False, blend=0):
        """Adds a movement. Tracks for bones that this figure lacks are left out, so that figures can share one."""
        timed = {
            bone: [self._timed(each, duration) for each in keys] for bone, keys in tracks.items() if bone in self.joints
        }
        self.movements.append({"name": name, "duration": duration, "loop": loop, "blend": blend, "tracks": timed})

    def _timed(self, pose, duration):
        moved = {axis: pose[axis] * self.zoom for axis in "xy" if axis in pose}
        return _rounded({**pose, **moved, "t": pose["t"] * duration})
