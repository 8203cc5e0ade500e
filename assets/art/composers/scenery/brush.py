"""Palettes, and the canvas with its basic strokes. Chance is seeded by name, so a picture always comes out alike."""

import math
import random
from dataclasses import dataclass

from art import Picture


@dataclass(frozen=True)
class Palette:
    sky: str = "#d9c9a0"
    mist: str = "#f3e9d2"
    peak: str = "#23565e"
    slope: str = "#6f9f86"
    ground: str = "#c3c692"
    road: str = "#ecdcb0"
    water: str = "#8fbab4"
    leaf: str = "#2f5f4c"
    roof: str = "#3d4f58"
    wall: str = "#efe3c6"
    ink: str = "#1f2a2a"
    sun: str = "#d5583f"


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    pairs = [(int(first[at : at + 2], 16), int(second[at : at + 2], 16)) for at in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def line(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def curve(points, steps=10):
    """Points along a Catmull-Rom curve through the given ones."""
    padded = [points[0], *points, points[-1]]

    def between(a, b, c, d, t):
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    spans = [padded[at : at + 4] for at in range(len(points) - 1)]
    return [tuple(between(*axis, step / steps) for axis in zip(*span)) for span in spans for step in range(steps)] + [
        points[-1]
    ]


class Canvas:
    """A picture being painted, back to front."""

    def __init__(self, name, width, height, palette):
        self.name, self.width, self.height, self.palette = name, width, height, palette
        self.chance = random.Random(name)
        self.parts = []
        self._washes = {}

    def roll(self, low, high):
        return self.chance.uniform(low, high)

    def add(self, markup):
        self.parts.append(markup)

    def place(self, markup, x, y, scale=1, flip=False, opacity=1):
        across = -scale if flip else scale
        self.add(
            f'<g transform="translate({x:.1f} {y:.1f}) scale({across:.2f} {scale:.2f})"'
            f' opacity="{opacity}">{markup}</g>'
        )

    def wash(self, *stops, radial=False):
        """A paint that runs from top to bottom, or outwards, through (offset, colour, opacity) stops."""
        tag, direction = ("radialGradient", "") if radial else ("linearGradient", ' x2="0" y2="1"')
        if (tag, stops) not in self._washes:
            self._washes[tag, stops] = name = f"wash{len(self._washes)}"
            steps = "".join(
                f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops
            )
            self.add(f'<{tag} id="{name}"{direction}>{steps}</{tag}>')
        return f"url(#{self._washes[tag, stops]})"

    def band(self, top, bottom, paint):
        self.add(f'<rect y="{top}" width="{self.width}" height="{bottom - top}" fill="{paint}"/>')

    def blot(self, x, y, across, down, colour, opacity=1):
        """A soft-edged patch of colour: mist, light or shade."""
        paint = self.wash((0, colour, 1), (0.45, colour, 0.62), (1, colour, 0), radial=True)
        self.add(
            f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{across:.0f}" ry="{down:.0f}" fill="{paint}"'
            f' opacity="{opacity:.2f}"/>'
        )

    def stroke(self, points, width, colour, opacity=1, blunt=False):
        """The markup of a brush stroke that swells and thins; a blunt one starts at its full width."""
        left, right, last = [], [], len(points) - 1
        for index, (x, y) in enumerate(points):
            (x0, y0), (x1, y1) = points[max(index - 1, 0)], points[min(index + 1, last)]
            swell = 1 - 0.85 * index / last if blunt else math.sin(math.pi * (index + 0.4) / (last + 0.8)) ** 0.6
            reach = width / 2 * swell * self.roll(0.75, 1.2) / (math.hypot(x1 - x0, y1 - y0) or 1)
            left.append((x + (y1 - y0) * reach, y - (x1 - x0) * reach))
            right.append((x - (y1 - y0) * reach, y + (x1 - x0) * reach))
        return f'<path d="{line(left + right[::-1])}Z" fill="{colour}" fill-opacity="{opacity:.2f}"/>'

    def roughen(self, points, amount, passes):
        for _ in range(passes):
            finer = []
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                reach = math.hypot(x1 - x0, y1 - y0) * amount
                finer += [
                    (x0, y0),
                    ((x0 + x1) / 2 + self.roll(-reach, reach), (y0 + y1) / 2 + self.roll(-reach, reach)),
                ]
            points = finer + [points[-1]]
        return points

    def finish(self, vignette=0.3):
        """The picture, under the grain of the paper."""
        grain = (
            '<pattern id="fibres" width="400" height="400" patternUnits="userSpaceOnUse">'
            '<image href="baked:_grain" width="400" height="400"/></pattern>'
        )
        size = f'width="{self.width}" height="{self.height}"'
        over = f'<rect {size} fill="url(#fibres)"/><rect {size} fill="url(#vignette)" opacity="{vignette}"/>'
        return Picture(self.name, self.width, self.height, "".join(self.parts) + grain + over)


GRAIN = Picture(
    "_grain",
    400,
    400,
    """
    <filter id="speckle" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".25 .4" numOctaves="2"/>
      <feColorMatrix values="0 0 0 0 .3  0 0 0 0 .22  0 0 0 0 .12  .17 0 0 0 -.06"/>
    </filter><rect width="400" height="400" filter="url(#speckle)"/>""",
)
