"""Everything but the tiles: the cloth, the plates, the sticks and the controls.

They are dark lacquer with a brass rim, so that white, grey and red texts all read on them.
"""

import math

import cairo
import numpy as np

from canvas import Frame, black, downwards, frame, gradient, rgb, white
from inks import BLACK, IVORY, SCARLET

LACQUER = rgb("#22333a"), rgb("#0d171c")
CALL_LACQUER = rgb("#3a2a2a"), rgb("#1a0f12")
PRESSED = rgb("#a87a22"), rgb("#cfa040")  # carries white texts as well as black ones
PAPER = rgb("#fbf7ea"), rgb("#e9e0c6")
BRASS = rgb("#f0d590"), rgb("#a07a2c")
WELL = rgb("#060d10"), rgb("#14232a")

TRANSPARENT = {
    "invisible170_200.png": (170, 200),
    "draw_360_224_op0.png": (360, 224),
    "hora_700_60_op0.png": (700, 60),
    "players_scores880_220_op0.png": (880, 220),
    "sticks_600_50_op0.png": (600, 50),
}


def frames():
    yield frame("island.png", 580, 80, draw_island)
    yield frame("plate.png", 240, 110, draw_plate)
    yield frame("long_stick_reachH.png", 176, 17, draw_stick, riichi_dots)
    yield frame("long_stick_reachV.png", 17, 176, draw_upright_stick, riichi_dots)
    yield frame("long_stick_honbaH.png", 176, 17, draw_stick, honba_dots)
    yield frame("short_stick_1dot.png", 15, 54, draw_upright_stick, riichi_dots)
    yield frame("short_stick_8dot.png", 15, 54, draw_upright_stick, honba_dots)
    for state, colours in ("", LACQUER), ("_pressed", PRESSED):
        yield frame(f"border_170{state}.png", 170, 96, draw_button, colours)
        yield frame(f"border500x112_170{state}.png", 500, 112, draw_button, colours)
        yield frame(f"back_button0{state}.png", 140, 140, draw_back_button, colours)
    yield frame("border170_200.png", 170, 200, draw_call_button)
    yield frame("messagebox600_270.png", 600, 270, draw_button, PAPER)
    yield frame("messagebox600_80_unpressed.png", 600, 80, draw_button, LACQUER)
    yield frame("messagebox600_80_pressed.png", 600, 80, draw_button, PRESSED)
    yield frame("rate_920_120.png", 920, 120, draw_card, scale=1)
    yield frame("cell320_80.png", 320, 80, draw_well, 12, WELL)
    yield frame("check_box_normal.png", 48, 48, draw_well, 9, WELL, scale=3)
    yield frame("check_box_active.png", 48, 48, draw_ticked_box, scale=3)
    yield frame("sliderTrack.png", 600, 20, draw_well, 6, WELL)
    yield frame("sliderProgress.png", 600, 20, draw_well, 6, (BRASS[0], PRESSED[0]))
    yield frame("sliderThumb.png", 72, 72, draw_thumb)
    for name, size in TRANSPARENT.items():
        yield frame(name, *size, lambda *_: None, scale=0.5)


def cloth():
    """Green felt under a lamp."""
    width, height = 2048, 1024
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    light = np.exp(-0.55 * x**2 - 0.45 * (y + 0.1) ** 2)
    light += 0.030 * grain(height, width, 0.7, seed=1) + 0.006 * grain(height, width, 4, seed=2)
    # Few shades keep the file small, and the grain hides the steps between them.
    light = np.round(light * 48)[..., None] / 48
    dark, bright = np.array([30, 26, 3, 255]), np.array([76, 90, 20, 255])  # as cairo's BGRA
    pixels = np.round(dark + light * (bright - dark)).astype(np.uint8)
    surface = cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, width, height)
    return Frame("MahjongTable.png", surface, 1)


def grain(height, width, blur, seed):
    """Blurred noise with a deviation of 1."""
    spectrum = np.fft.rfft2(np.random.default_rng(seed).normal(size=(height, width)))
    frequency = np.hypot(np.fft.fftfreq(height)[:, None], np.fft.rfftfreq(width))
    noise = np.fft.irfft2(spectrum * np.exp(-2 * (math.pi * blur * frequency) ** 2))
    return noise / noise.std()


def panel(canvas, x, y, width, height, radius, colours, rim=2):
    """A raised panel, whose shadow needs 3 units around it and 5 below."""
    for spread in (3, 2, 1, 0):
        canvas.box(x, y + 2, width, height, radius).outlined(black(0.1), black(0.1), spread)
    canvas.box(x, y, width, height, radius).filled(downwards(y, y + height, *BRASS))
    inner = x + rim, y + rim, width - 2 * rim, height - 2 * rim, radius - rim
    canvas.box(*inner).filled(downwards(y, y + height, *colours))
    canvas.box(*inner).stroked(black(0.45), 0.8)


def draw_button(canvas, width, height, colours):
    panel(canvas, 3, 3, width - 6, height - 8, 14, colours)
    canvas.box(8, 8, width - 16, height - 18, 9).stroked((*BRASS[0][:3], 0.2), 0.8)


def draw_call_button(canvas, width, height):
    """Lower than the area that takes the tap, so that it hides less of the table."""
    with canvas.placed(0, (height - 104) / 2):
        draw_button(canvas, width, 104, CALL_LACQUER)


def draw_back_button(canvas, width, height, colours):
    panel(canvas, 10, 10, width - 20, height - 20, width / 2 - 10, colours, rim=3)
    with canvas.placed(width / 2, height / 2):
        canvas.path((-3, -24), (-27, 0), (-3, 24)).path((-25, 0), (28, 0)).stroked(IVORY, 10)


def draw_island(canvas, width, height):
    """The counters stand on its left half, the dora indicators in a tray on its right."""
    panel(canvas, 3, 1, width - 6, height - 4, 12, LACQUER, rim=1.5)
    canvas.box(307, 5.5, 245, height - 12, 6).filled(black(0.45))


def draw_plate(canvas, _width, height):
    """Stops short on the right, where the discards of the side seats reach into the frame."""
    panel(canvas, 12, 1, 199, height - 3, 10, LACQUER, rim=1.2)


def draw_card(canvas, width, height):
    """Its texts come close to its edges, which leaves no room for a rim."""
    canvas.box(0, 0, width, height, 10).filled(downwards(0, height, *LACQUER))


def draw_well(canvas, width, height, radius, colours):
    canvas.box(0.5, 0.5, width - 1, height - 1, radius).filled(downwards(0, height, *BRASS))
    canvas.box(2.5, 2.5, width - 5, height - 5, radius - 2).filled(downwards(0, height, *colours))


def draw_ticked_box(canvas, width, height):
    draw_well(canvas, width, height, 9, (BRASS[0], PRESSED[1]))
    canvas.path((12, 25), (21, 34), (36, 14)).stroked(LACQUER[1], 6)


def draw_thumb(canvas, width, height):
    panel(canvas, 6, 6, width - 12, height - 12, width / 2 - 6, PAPER, rim=4)


def draw_stick(canvas, length, girth, dots):
    canvas.box(0, 0, length, girth, 0.4 * girth).filled(rgb("#3a3324"))
    canvas.box(0.6, 0.6, length - 1.2, girth - 1.2, 0.37 * girth)
    canvas.filled(gradient(0, 0, 0, girth, (0, IVORY), (0.3, white(1)), (1, rgb("#cfc6ab"))))
    with canvas.placed(length / 2, girth / 2, scale=(girth, girth)):
        dots(canvas)


def draw_upright_stick(canvas, girth, length, dots):
    with canvas.placed(0, length, -math.pi / 2):
        draw_stick(canvas, length, girth, dots)


def riichi_dots(canvas):
    canvas.disc(0, 0, 0.27).filled(SCARLET)


def honba_dots(canvas):
    for x in (-0.66, -0.22, 0.22, 0.66):
        canvas.disc(x, -0.19, 0.125).disc(x, 0.19, 0.125).filled(BLACK)
