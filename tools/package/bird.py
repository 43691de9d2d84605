"""The peacock of the 1 of bamboo, drawn in a box of 100 by 124."""

import math

from inks import BARE, BLACK, GOLD, GREEN, NAVY, RED

TAIL_ROOT = (50, 72)


def draw_bird(canvas, width, height):
    with canvas.placed(-width / 2, -height / 2, scale=(width / 100, height / 124)):
        draw_tail(canvas)
        draw_perch(canvas)
        draw_body(canvas)
        draw_head(canvas)


def draw_tail(canvas):
    """A fan of feathers, the outer ones first so that the middle one lies on top."""
    for step in (5, 4, 3, 2, 1, 0):
        for side in (-1, 1):
            turn = side * step * math.radians(21)
            x, y = 51 * math.sin(turn), -(72 if step < 5 else 50) * math.cos(turn)
            with canvas.placed(*TAIL_ROOT, angle=math.atan2(x, -y)):
                draw_feather(canvas, math.hypot(x, y))


def draw_feather(canvas, length):
    canvas.path(
        (0, 0),
        (-9, 16 - length),
        (-11, 5 - length, -4, 1 - length, 0, -length),
        (4, 1 - length, 11, 5 - length, 9, 16 - length),
    )
    canvas.close_path()
    canvas.outlined(GREEN, BARE, 1.1)
    canvas.path((0, -10), (0, 20 - length)).stroked(BARE, 0.8)
    canvas.oval(0, 11.5 - length, 5.2, 6.4).filled(GOLD)
    canvas.oval(0, 12.2 - length, 3.0, 3.8).filled(RED)


def draw_perch(canvas):
    for x in (12, 38, 64):
        canvas.box(x, 117, 24.5, 6, 2).filled(GREEN)
    for x in (46, 57):
        canvas.path((x, 100), (x + 2, 109), (x - 1, 116)).stroked(RED, 2.6)
        canvas.path((x - 6, 117), (x - 1, 115), (x + 4, 117)).stroked(RED, 2.2)


def draw_body(canvas):
    canvas.path(
        (33, 45),
        (34, 35, 50, 34, 51, 46),  # crown
        (52, 55, 46, 62, 50, 70),  # nape
        (62, 70, 76, 82, 84, 103),  # back
        (72, 100, 66, 105, 52, 104),  # belly
        (34, 103, 26, 90, 30, 76),  # breast
        (33, 66, 42, 58, 39, 52),  # throat
    )
    canvas.close_path()
    canvas.outlined(NAVY, BARE, 3.2)
    canvas.path((43, 81), (52, 72, 70, 80, 79, 99), (62, 100, 42, 96, 43, 81))
    canvas.outlined(RED, BARE, 1.3)
    for x, y in ((50, 87), (53, 83), (58, 82)):
        canvas.path((x, y), (x + 4, y + 5, x + 9, y + 8, x + 14, y + 9)).stroked(BARE, 1)


def draw_head(canvas):
    canvas.path((34, 43), (22, 49), (36, 50))
    canvas.close_path()
    canvas.outlined(RED, BARE, 1.4)
    for x, y in ((39, 28), (45, 26.5), (51, 29)):
        canvas.path((43, 37), (x, y)).stroked(BARE, 4.5)
    for x, y in ((39, 28), (45, 26.5), (51, 29)):
        canvas.path((43, 38), (x, y)).stroked(NAVY, 1.4)
        canvas.disc(x, y, 2.3).outlined(RED, BARE, 0.9)
    canvas.disc(41, 44.5, 1.5).outlined(BLACK, BARE, 1.5)
