"""Shapes in the game's style, and the SVG that they become.

A curve is written as the points it passes through, "x,y x,y! x,y"; a "!" makes a point a corner.
A drawing is a shape or a list of drawings, back to front; None and False draw nothing.
"""

import cmath
import math
from dataclasses import dataclass, replace

INK = "#2b1d33"
WHITE = "#ffffff"
CREAM = "#fbeec1"
GOLD = "#ffc933"
STEEL = "#c3cfe2"
LEATHER = "#8a5230"
BLUSH = "#ff8a80"

OUTLINE = 5
FINE = 3
SMALLEST_SHADED = 15


@dataclass(frozen=True)
class Shape:
    """A run of cubic curves, or an ellipse as its centre and the ends of its two axes."""

    points: tuple  # Of complex numbers, x + yj.
    fill: str = None
    width: float = OUTLINE
    stroke: str = INK
    opacity: float = 1
    closed: bool = True
    is_ellipse: bool = False

    def extremes(self):
        if not self.is_ellipse:
            return self.points[::3]
        centre, a, b = self.points[0], *(p - self.points[0] for p in self.points[1:])
        reach = complex(math.hypot(a.real, b.real), math.hypot(a.imag, b.imag))
        return centre - reach, centre + reach


def mix(colour, other, share):
    pairs = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def dark(colour, share=0.24):
    return mix(colour, "#4a2060", share)


def light(colour, share=0.45):
    return mix(colour, "#fffbe8", share)


def _knots(text):
    return [(complex(*map(float, word.rstrip("!").split(","))), word.endswith("!"))
            for word in text.split()]


def _curve(knots, closed):
    count = len(knots)

    def heading(i):
        if knots[i][1] or (not closed and i in (0, count - 1)):
            return 0
        chord = knots[(i + 1) % count][0] - knots[i - 1][0]
        return chord / abs(chord)

    points = [knots[0][0]]
    for i in range(count if closed else count - 1):
        start, end = knots[i][0], knots[(i + 1) % count][0]
        handle = abs(end - start) * 0.36
        points += [start + heading(i) * handle, end - heading((i + 1) % count) * handle, end]
    return tuple(points)


def blob(fill, text, width=OUTLINE):
    return Shape(_curve(_knots(text), True), fill, width)


def twin(fill, text, width=OUTLINE):
    """A symmetric blob from its right half, which starts and ends at x = 0."""
    half = _knots(text)
    other = [(-point.conjugate(), corner) for point, corner in half[-2:0:-1]]
    return Shape(_curve(half + other, True), fill, width)


def limb(fill, text, width=OUTLINE):
    """A blob with no outline between its last point and its first, where it joins the body."""
    return Shape(_curve(_knots(text), False), fill, width, closed=False)


def line(text, width=3, colour=INK):
    return replace(limb(None, text, width), stroke=colour)


def tube(fill, text, width, outline=3.5):
    return [line(text, width + 2 * outline), line(text, width, fill)]


def oval(fill, x, y, rx, ry=None, width=OUTLINE):
    centre = complex(x, y)
    return Shape((centre, centre + rx, centre + (ry or rx) * 1j), fill, width, is_ellipse=True)


def dot(fill, x, y, rx, ry=None, opacity=1):
    return replace(oval(fill, x, y, rx, ry, 0), opacity=opacity)


def _ring(fill, x, y, rx, ry, count, inner, width, corners):
    knots = []
    for i in range(2 * count):
        way = cmath.rect(inner if i % 2 else 1, math.pi * (i / count - 0.5))
        knots.append((complex(x + way.real * rx, y + way.imag * ry), corners[i % 2]))
    return Shape(_curve(knots, True), fill, width)


def puff(fill, x, y, rx, ry, count, inner=0.84, width=OUTLINE):
    return _ring(fill, x, y, rx, ry, count, inner, width, (False, True))


def burst(fill, x, y, rx, ry, count, inner=0.8, width=OUTLINE):
    return _ring(fill, x, y, rx, ry, count, inner, width, (True, False))


def star(fill, x, y, radius, width=0):
    return _ring(fill, x, y, radius, radius, 5, 0.48, width, (True, True))


def shine(text, colour, width=3.5):
    return line(text, width, light(colour, 0.6))


def cheek(x, y, size=6):
    return dot(BLUSH, x, y, size, size * 0.6, 0.65)


def gem(fill, x, y, size):
    cut = [twin(fill, "0,-6! 5,0! 0,6!", 2.5), dot(WHITE, -1, -1.5, 1.2)]
    return put(cut, x, y, size / 6)


def flame(colours, x, y, scale=1, angle=0):
    """A tongue of fire standing on (x, y); `colours` are its rim and its heart."""
    rim, heart = colours
    tongue = blob(rim, "0,6 -10,1 -12,-14! -6,-10! -4,-21 4,-31! 5,-20 11,-9 9,2", 2.5)
    return put([replace(tongue, stroke=mix(rim, INK, 0.6)),
                blob(heart, "0,3 -5,-2 -2,-9 1,-16! 5,-6 4,0", 0)], x, y, scale, angle)


def shapes(drawing):
    if isinstance(drawing, Shape):
        return [drawing]
    return [shape for part in drawing or () for shape in shapes(part)]


def _mapped(drawing, move):
    return [replace(s, points=tuple(map(move, s.points))) for s in shapes(drawing)]


def put(drawing, x=0, y=0, scale=1, angle=0):
    """Scales and turns (clockwise) about the origin, then moves. Outlines keep their width."""
    turn = cmath.rect(scale, math.radians(angle))
    return _mapped(drawing, lambda p: p * turn + complex(x, y))


def flip(drawing):
    return _mapped(drawing, lambda p: -p.conjugate())


def both(*drawing):
    return [flip(drawing), drawing]


def shadowed(drawing):
    """The drawing as it looks on the far side of a body."""
    return [replace(s, fill=s.fill and dark(s.fill),
                    stroke=s.stroke if s.stroke == INK else dark(s.stroke))
            for s in shapes(drawing)]


def finer(drawing):
    """The drawing with thinner outlines, for showing it large."""
    def thinned(shape):
        is_tube = shape.width > OUTLINE + 1
        return shape.width - 1.4 if is_tube else shape.width * 0.74

    return [replace(s, width=round(thinned(s), 1)) if s.stroke == INK else s
            for s in shapes(drawing)]


def bounds(drawing):
    """The centre and the half size."""
    points = [p for shape in shapes(drawing) for p in shape.extremes()]
    low = complex(min(p.real for p in points), min(p.imag for p in points))
    high = complex(max(p.real for p in points), max(p.imag for p in points))
    return (low + high) / 2, (high - low) / 2


def _number(value):
    return f"{round(value, 1) + 0:g}"


def _pair(point):
    return f"{_number(point.real)} {_number(point.imag)}"


class Sheet:
    """One SVG file. It shades every outlined shape of some size, lit from the top left."""

    def __init__(self, view_box):
        self._view_box = view_box
        self._gradients = {}
        self._lines = []

    def add(self, drawing, group=None, transform=None):
        attributes = (f' id="{group}"' if group else "") + (
            f' transform="{transform}"' if transform else "")
        self._lines += [f"<g{attributes}>", *map(self._element, shapes(drawing)), "</g>"]
        return self

    def text(self):
        gradients = (f'<radialGradient id="{name}" {body}</radialGradient>'
                     for body, name in self._gradients.items())
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{self._view_box}">',
            "<!-- Made by tools/art/characters.py -->", "<defs>", *gradients, "</defs>",
            f'<g stroke="{INK}" stroke-linejoin="round" stroke-linecap="round">',
            *self._lines, "</g>", "</svg>", ""])

    def _paint(self, shape):
        centre, half = bounds(shape)
        if not shape.fill or not shape.width or 2 * min(half.real, half.imag) < SMALLEST_SHADED:
            return shape.fill or "none"
        # The rasteriser cannot clip, so the crescent of shade is the hard edge of a gradient.
        lamp = centre - complex(half.real * 0.4, half.imag * 0.7)
        matrix = f"{_number(half.real * 1.5)} 0 0 {_number(half.imag * 1.48)} {_pair(lamp)}"
        base = shape.fill
        glow = light(base, 0.2) if shape.closed else base  # A limb must melt into its body.
        stops = ((0, glow), (0.55, base), (0.98, base), (1, dark(base, 0.2)))
        body = (f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
                f'gradientTransform="matrix({matrix})">'
                + "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops))
        return f"url(#{self._gradients.setdefault(body, f's{len(self._gradients)}')})"

    def _element(self, shape):
        style = f'fill="{self._paint(shape)}"'
        style += f' stroke-width="{shape.width}"' if shape.width else ' stroke="none"'
        style += f' stroke="{shape.stroke}"' if shape.stroke != INK else ""
        style += f' opacity="{shape.opacity}"' if shape.opacity < 1 else ""
        first, *rest = shape.points
        if not shape.is_ellipse:
            path = f"M{_pair(first)}C{' '.join(map(_pair, rest))}{'Z' if shape.closed else ''}"
            return f'<path d="{path}" {style}/>'
        a, b = (end - first for end in rest)
        angle = round(math.degrees(cmath.phase(a))) % 180
        style += f' transform="rotate({angle} {_pair(first)})"' if angle else ""
        return (f'<ellipse cx="{_number(first.real)}" cy="{_number(first.imag)}" '
                f'rx="{_number(abs(a))}" ry="{_number(abs(b))}" {style}/>')
