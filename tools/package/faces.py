"""What is engraved on the 37 tiles.

A face is laid out afresh for each box it must fill, centred on the origin, so that circles stay
round and marks stay as large as they can be on the foreshortened tiles of the discards.
"""

import logging
import math
from functools import cache

import cairo
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.cairoPen import CairoPen
from fontTools.ttLib import TTFont

from bird import draw_bird
from inks import BARE, BLACK, GOLD, GREEN, NAVY, RED, SCARLET

BRUSH_FONT = "/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf"  # public domain

TILES = [f"{number}{suit}" for suit in "mps" for number in range(1, 10)]
TILES += ["5mr", "5pr", "5sr", *"ESWNPFC"]

INKS = {"n": NAVY, "g": GREEN, "r": RED}

# The character, and the share of the box that it takes across and down.
NUMERALS = [
    ("一", 0.92, 0.36), ("二", 0.90, 0.74), ("三", 0.90, 0.98),
    ("四", 0.88, 0.86), ("伍", 0.94, 1.00), ("六", 0.92, 1.00),
    ("七", 0.88, 0.98), ("八", 0.94, 0.84), ("九", 0.92, 1.00),
]  # fmt: skip
HONOURS = {
    "E": ("東", 0.98, 0.94, BLACK),
    "S": ("南", 0.94, 0.94, BLACK),
    "W": ("西", 0.96, 0.74, BLACK),
    "N": ("北", 0.98, 0.76, BLACK),
    "F": ("發", 1.00, 0.92, GREEN),
    "C": ("中", 0.84, 0.98, RED),
}


def grid(columns, rows, inks):
    """Marks as (x, y, ink), where -1 and 1 touch the edges of the box."""
    places = [(x, y) for y in rows for x in columns]
    return [(x, y, ink) for (x, y), ink in zip(places, inks, strict=True)]


# For each number: how many circles would fit across and down, and the circles.
CIRCLES = {
    2: (1.5, 2.1, grid([0], [-1, 1], "gn")),
    3: (2.25, 2.65, [(-1, -1, "n"), (0, 0, "r"), (1, 1, "n")]),
    4: (2.15, 2.3, grid([-0.95, 0.95], [-0.82, 0.82], "nnnn")),
    5: (2.35, 2.55, grid([-1, 1], [-1, 1], "nnnn") + [(0, 0, "r")]),
    6: (2.4, 3.35, grid([-0.82, 0.82], [-1, 0.11, 1], "ggrrrr")),
    7: (2.95, 3.8, [(-1, -1, "g"), (0, -0.72, "g"), (1, -0.44, "g")]
        + grid([-0.62, 0.62], [0.28, 1], "rrrr")),
    8: (2.7, 4.15, grid([-0.7, 0.7], [-1, -1 / 3, 1 / 3, 1], "n" * 8)),
    9: (3.05, 3.2, grid([-1, 0, 1], [-0.94, 0, 0.94], "nnnrrrnnn")),
}  # fmt: skip

# For each number: how many canes would fit down, and the canes. The eight has a shape of its own.
CANES = {
    2: (2.1, grid([0], [-1, 1], "gg")),
    3: (2.1, [(0, -1, "g")] + grid([-0.75, 0.75], [1], "gg")),
    4: (2.1, grid([-0.68, 0.68], [-1, 1], "gggg")),
    5: (2.1, grid([-0.95, 0.95], [-1, 1], "gggg") + [(0, 0, "r")]),
    6: (2.1, grid([-0.95, 0, 0.95], [-1, 1], "g" * 6)),
    7: (3.15, [(0, -1, "r")] + grid([-0.95, 0, 0.95], [0, 1], "g" * 6)),
    9: (3.15, grid([-0.95, 0, 0.95], [-1, 0, 1], "grg" * 3)),
}


def draw_face(canvas, tile, width, height):
    canvas.set_operator(cairo.OPERATOR_SOURCE)  # so that BARE takes ink away
    if tile in HONOURS:
        character, across, down, ink = HONOURS[tile]
        brush(canvas, character, 0, width * across, min(height, 1.3 * width) * down, ink)
    elif tile != "P":  # the white dragon is a blank tile
        suit = {"m": draw_characters, "p": draw_circles, "s": draw_bamboo}[tile[1]]
        suit(canvas, int(tile[0]), width, height, SCARLET if is_red_five(tile) else None)


def is_red_five(tile):
    return tile.endswith("r")


@cache
def brush_font():
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # it frets about the font's dates
    return TTFont(BRUSH_FONT)


def brush(canvas, character, y, width, height, ink, weight=0.016):
    """A brush-written character, stretched to a box centred on (0, y)."""
    glyphs = brush_font().getGlyphSet()
    glyph = glyphs[brush_font().getBestCmap()[ord(character)]]
    bounds = BoundsPen(glyphs)
    glyph.draw(bounds)
    left, bottom, right, top = bounds.bounds
    with canvas.placed(0, y, scale=(width / (right - left), -height / (top - bottom))):
        canvas.translate(-(left + right) / 2, -(top + bottom) / 2)
        glyph.draw(CairoPen(glyphs, canvas))
    canvas.outlined(ink, ink, weight * width)


def draw_characters(canvas, number, width, height, only_ink):
    numeral, across, down = NUMERALS[number - 1]
    weight = 0.018 if number < 4 else 0.008  # the crowded characters would clog
    size = across * width, down * 0.46 * height
    brush(canvas, numeral, -0.27 * height, *size, only_ink or BLACK, weight)
    brush(canvas, "萬", 0.255 * height, 0.78 * width, 0.51 * height, only_ink or RED, 0.006)


def draw_circles(canvas, number, width, height, only_ink):
    if number == 1:
        radius = min(width * 1.04, height) / 2
        with canvas.placed(scale=(radius, radius)):
            draw_rosette(canvas)
        return
    across, down, circles = CIRCLES[number]
    size = min(width / across, height / down)
    for x, y, ink in circles:
        centre = x * (width - size) / 2, y * (height - size) / 2
        with canvas.placed(*centre, scale=(size / 2, size / 2)):
            draw_circle(canvas, only_ink or INKS[ink])


def draw_circle(canvas, ink):
    """A ring around a plum blossom, of radius 1."""
    canvas.disc(0, 0, 1).filled(ink)
    canvas.disc(0, 0, 0.72).filled(BARE)
    for _ in canvas.around(5):
        canvas.disc(0, -0.37, 0.265).filled(ink)
    canvas.disc(0, 0, 0.36).filled(ink)
    canvas.disc(0, 0, 0.13).filled(BARE)


def draw_rosette(canvas):
    """The 1 of circles, of radius 1: a beaded rim, a chrysanthemum and a red heart."""
    for _ in canvas.around(20):
        canvas.disc(0, -0.87, 0.13).filled(GREEN)
    canvas.disc(0, 0, 0.9).filled(GREEN)
    for _ in canvas.around(20):
        canvas.disc(0, -0.86, 0.05).filled(BARE)
    canvas.disc(0, 0, 0.71).outlined(NAVY, BARE, 0.045)
    for _ in canvas.around(12):
        canvas.path((0, -0.42), (0.11, -0.5, 0.09, -0.6, 0, -0.67))
        canvas.curve_to(-0.09, -0.6, -0.11, -0.5, 0, -0.42)
        canvas.filled(BARE)
    canvas.disc(0, 0, 0.37).outlined(RED, BARE, 0.04)
    for _ in canvas.around(8):
        canvas.oval(0, -0.21, 0.04, 0.085).filled(BARE)
    canvas.disc(0, 0, 0.08).filled(GOLD)


def draw_bamboo(canvas, number, width, height, only_ink):
    if number == 1:
        draw_bird(canvas, width, height)
    elif number == 8:
        draw_eight_canes(canvas, width, height)
    else:
        down, canes = CANES[number]
        length, girth = height / down, width * (0.29 if number < 5 else 0.255)
        for x, y, ink in canes:
            with canvas.placed(x * (width - girth) / 2, y * (height - length) / 2):
                draw_cane(canvas, girth, length, only_ink or INKS[ink])


def draw_eight_canes(canvas, width, height):
    """A W above an M."""
    length, girth = height / 2.1, width * 0.2
    run, rise = 0.31 * width, 0.62 * length
    for down in (-1, 1):
        for across in (-1, 1):
            with canvas.placed(scale=(across, down)):
                with canvas.placed(0.175 * width, 0.235 * height, math.atan2(run, rise)):
                    draw_cane(canvas, girth * 0.92, math.hypot(run, rise), GREEN)
                with canvas.placed((width - girth) / 2, (height - length) / 2):
                    draw_cane(canvas, girth, length, GREEN)


def draw_cane(canvas, girth, length, ink):
    """Two waisted lengths of bamboo between three knots, each with a groove."""
    knot = min(0.24 * girth, 0.1 * length)
    end = length / 2 - knot
    for way in (-1, 1):
        with canvas.placed(scale=(girth / 2, way * end)):
            canvas.path((-0.92, 0), (-0.5, 0.25, -0.5, 0.75, -0.92, 1), (0.92, 1))
            canvas.curve_to(0.5, 0.75, 0.5, 0.25, 0.92, 0)
        canvas.filled(ink)
    for y in (-end, 0, end):
        canvas.box(-girth / 2, y - knot, girth, 2 * knot, knot).filled(ink)
    for way in (-1, 1):
        canvas.path((0, way * 0.26 * end), (0, way * 0.76 * end)).stroked(BARE, 0.13 * girth)
    canvas.path((-0.26 * girth, 0), (0.26 * girth, 0)).stroked(BARE, 0.32 * knot)
