"""The few drawing words that every picture is made of. Lengths are design units, y points down."""

import math
from contextlib import contextmanager
from dataclasses import dataclass

import cairo

PIXELS_PER_UNIT = 2


def rgb(code, alpha=1.0):
    return (*(int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)), alpha)


def white(alpha):
    return (1, 1, 1, alpha)


def black(alpha):
    return (0, 0, 0, alpha)


def gradient(x0, y0, x1, y1, *stops):
    """A linear gradient through (offset, colour) stops."""
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        pattern.add_color_stop_rgba(offset, *colour)
    return pattern


def downwards(top, bottom, first, last):
    return gradient(0, top, 0, bottom, (0, first), (1, last))


class Canvas(cairo.Context):
    """A cairo context whose shapes chain: `canvas.disc(0, 0, 1).filled(RED)`."""

    @contextmanager
    def placed(self, x=0, y=0, angle=0, scale=(1, 1)):
        self.save()
        self.translate(x, y)
        self.rotate(angle)
        self.scale(*scale)
        yield
        self.restore()

    @contextmanager
    def clipped(self):
        """Keeps the drawing inside the current shape."""
        self.save()
        self.clip()
        yield
        self.restore()

    def around(self, count, start=0):
        """Runs a loop's body `count` times, turned evenly about the origin."""
        for i in range(count):
            with self.placed(angle=math.tau * (i + start) / count):
                yield i

    def box(self, x, y, width, height, radius=0):
        self.new_sub_path()
        left, right = x + radius, x + width - radius
        top, bottom = y + radius, y + height - radius
        for i, corner in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.arc(*corner, radius, i * math.pi / 2, (i + 1) * math.pi / 2)
        self.close_path()
        return self

    def disc(self, x, y, radius):
        return self.oval(x, y, radius, radius)

    def oval(self, x, y, across, down):
        with self.placed(x, y, scale=(across, down)):
            self.new_sub_path()
            self.arc(0, 0, 1, 0, math.tau)
        return self

    def path(self, start, *steps):
        """From a point, through lines (two numbers) and Bezier curves (six)."""
        self.move_to(*start)
        for step in steps:
            (self.line_to if len(step) == 2 else self.curve_to)(*step)
        return self

    def filled(self, paint):
        self._use(paint)
        self.fill()

    def stroked(self, paint, width):
        self._use(paint)
        self.set_line_width(width)
        self.set_line_cap(cairo.LINE_CAP_ROUND)
        self.set_line_join(cairo.LINE_JOIN_ROUND)
        self.stroke()

    def outlined(self, paint, outline, width):
        """Fills the shape, with an outline that lies wholly outside it."""
        shape = self.copy_path()
        self.stroked(outline, 2 * width)
        self.append_path(shape)
        self.filled(paint)

    def _use(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.set_source(paint)
        else:
            self.set_source_rgba(*paint)


@dataclass
class Frame:
    name: str
    surface: cairo.ImageSurface
    scale: float  # pixels per design unit


def frame(name, width, height, draw, *arguments, scale=PIXELS_PER_UNIT):
    """The frame that `draw(canvas, width, height, *arguments)` paints."""
    across, down = round(width * scale), round(height * scale)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, across, down)
    canvas = Canvas(surface)
    canvas.scale(across / width, down / height)
    draw(canvas, width, height, *arguments)
    return Frame(name, surface, scale)
