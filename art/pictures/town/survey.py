"""Where the landscape's lanes and waters run, in the map's points."""

import math
from dataclasses import dataclass


@dataclass(frozen=True)
class Course:
    """A winding band through (x, y, half width) stations."""

    stations: tuple

    def samples(self):
        """Closely spaced (x, y, half width) along a smooth curve."""
        points = list(self.stations)
        for _ in range(4):
            cuts = [
                tuple(a + (b - a) * share for a, b in zip(start, end))
                for start, end in zip(points, points[1:])
                for share in (0.25, 0.75)
            ]
            points = [points[0], *cuts, points[-1]]
        return points

    def discs(self, spacing=7):
        """Level discs (x, y, radius) that together cover the band. Seen from above, each is squashed in y."""
        points = self.samples()
        return [
            tuple(a + (b - a) * step / steps for a, b in zip(start, end))
            for start, end in zip(points, points[1:])
            for steps in [math.ceil(math.dist(start[:2], end[:2]) / spacing)]
            for step in range(steps)
        ]


SQUASH = 0.62
PET_SPOT = (1408, 845)
BRIDGE = (448, 812)

LANES = (
    Course(
        (
            (-200, 880, 30),
            (40, 850, 30),
            (200, 806, 29),
            (448, 812, 28),
            (700, 822, 29),
            (950, 812, 29),
            (1220, 816, 29),
            (1408, 840, 32),
            (1580, 808, 29),
            (1900, 816, 29),
            (2100, 800, 30),
            (2310, 740, 30),
        )
    ),
    Course(
        (
            (1408, 845, 34),
            (1402, 700, 28),
            (1416, 560, 28),
            (1344, 480, 30),
            (1152, 396, 30),
            (960, 286, 30),
            (768, 200, 30),
            (576, 92, 30),
            (400, 0, 30),
            (360, -230, 32),
        )
    ),
    Course(((1024, 815, 30), (1024, 868, 22))),
)
WATERS = (
    Course(
        (
            (380, 1270, 34),
            (440, 1130, 30),
            (540, 1050, 34),
            (600, 990, 110),
            (570, 945, 130),
            (470, 900, 36),
            (444, 812, 30),
            (452, 730, 30),
            (320, 650, 34),
            (190, 600, 34),
            (130, 530, 110),
            (40, 490, 150),
            (-60, 420, 50),
            (-200, 380, 38),
        )
    ),
    Course(((1730, 110, 60), (1850, 120, 150), (1980, 70, 190), (2080, 10, 120), (2150, -90, 40), (2310, -160, 36))),
)
