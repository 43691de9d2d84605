"""The tiles: an ivory face on an amber back, seen from the bottom seat."""

import math

import cairo

from canvas import black, downwards, frame, gradient, rgb, white
from faces import TILES, draw_face, is_red_five

EDGE = rgb("#3a3324")
FACE = rgb("#fffef8"), rgb("#f3edda")
RED_FIVE_FACE = rgb("#fff3df"), rgb("#ffd3a8")
IVORY_SIDE = rgb("#d9d0b6"), rgb("#b9ae90")
AMBER = rgb("#f5b942"), rgb("#e0961f")
AMBER_SIDE = rgb("#d68c1c"), rgb("#96590f")
DIMMING = rgb("#27343f", 0.21)

# Width, height and the height of the top. The next row of discards hides exactly the rest.
UPRIGHT = 47.33, 64, 49.5
SIDEWAYS = 64, 51.33, 38.5
GAP = 0.75  # of dark edge around a tile, which parts it from its neighbours


def frames():
    for tile in TILES:
        yield frame(f"tb_{tile}.png", 92.5, 124.14, draw_standing, tile)
    for seat in range(4):
        width, height, top = SIDEWAYS if seat % 2 else UPRIGHT
        yield frame(f"k{seat}_$%.png", width, height, draw_face_down, top)
        for tile in TILES:
            yield frame(f"k{seat}_{tile}.png", width, height, draw_lying, top, tile, seat)
            yield frame(f"kt{seat}_{tile}.png", width, height, draw_dimmed, top, tile, seat)
    yield frame("o_tt.png", 47.33, 64, draw_from_behind)
    yield frame("o_tr.png", 36, 68, draw_from_the_side, False)
    yield frame("o_tl.png", 36, 68, draw_from_the_side, True)


def slab(canvas, width, top, bottom, radius, colours):
    """One rounded layer of a tile, over its whole width."""
    canvas.box(GAP, top + GAP, width - 2 * GAP, bottom - top - 2 * GAP, radius)
    canvas.filled(downwards(top, bottom, *colours))


def side(canvas, width, top, bottom, radius, colours):
    """A layer's side, from where the layer above it ends."""
    canvas.box(GAP, top - 3 * radius, width - 2 * GAP, bottom - top + 3 * radius - GAP, radius)
    canvas.filled(downwards(top, bottom, *colours))


def polished(canvas, width, top, bottom, radius, colours):
    """The surface turned to the viewer: a slab whose bevel catches light from the upper left."""
    slab(canvas, width, top, bottom, radius, colours)
    bevel = 0.3 * radius
    inset = GAP + bevel / 2
    outline = inset, top + inset, width - 2 * inset, bottom - top - 2 * inset, radius - bevel / 2
    flat = (0.1, white(0)), (0.92, white(0))
    across = gradient(0, 0, width, 0, (0, white(0.5)), *flat, (1, rgb("#6b5a30", 0.3)))
    down = gradient(0, top, 0, bottom, (0, white(0.7)), *flat, (1, white(0.6)))
    for light in (across, down):
        canvas.box(*outline).stroked(light, bevel)


def engrave(canvas, tile, centre, box, seat, squash, depth):
    """Cuts a face into the tile: its upper walls lie in shade and its lower lips shine."""
    canvas.push_group()
    with canvas.placed(*centre, scale=(1, squash)):
        canvas.rotate(-seat * math.pi / 2)
        across, down = box[0], box[1] / squash
        draw_face(canvas, tile, *((down, across) if seat % 2 else (across, down)))
    ink = canvas.pop_group()

    with canvas.placed(0.5 * depth, depth):
        canvas.set_source_rgba(*white(0.9))
        canvas.mask(ink)
    canvas.set_source(ink)
    canvas.paint()

    canvas.push_group()
    canvas.set_source_rgba(*black(0.3))
    canvas.mask(ink)
    canvas.set_operator(cairo.OPERATOR_DEST_OUT)
    with canvas.placed(0.5 * depth, depth):
        canvas.set_source(ink)
        canvas.paint()
    canvas.pop_group_to_source()
    canvas.paint()


def face_colours(tile):
    return RED_FIVE_FACE if is_red_five(tile) else FACE


def draw_standing(canvas, width, height, tile):
    """A tile of the player's own hand, with a glimpse of its top."""
    radius, top = 7, 13
    canvas.box(0, 0, width, height, radius + GAP).filled(EDGE)
    slab(canvas, width, 0, 30, radius, AMBER[::-1])
    with canvas.box(0, 6, width, 30).clipped():
        slab(canvas, width, 0, 30, radius, IVORY_SIDE[::-1])
    polished(canvas, width, top, height, radius, face_colours(tile))
    box = width - 19, height - top - 15
    engrave(canvas, tile, (width / 2, (top + height) / 2), box, seat=0, squash=1, depth=0.7)


def draw_lying(canvas, width, height, top, tile, seat):
    radius = 4.5
    canvas.box(0, 0, width, height, radius + GAP).filled(EDGE)
    side(canvas, width, height - 6, height, radius, AMBER_SIDE)
    side(canvas, width, top, height - 5.5, radius, IVORY_SIDE)
    polished(canvas, width, 0, top, radius, face_colours(tile))
    box = (width - 10, top - 6) if seat % 2 else (width - 8.5, top - 7)
    engrave(canvas, tile, (width / 2, top / 2 - 0.2), box, seat, squash=0.88, depth=0.25)


def draw_dimmed(canvas, width, height, *lying):
    """A tile that was discarded as soon as it was drawn."""
    draw_lying(canvas, width, height, *lying)
    canvas.set_operator(cairo.OPERATOR_ATOP)
    canvas.box(0, 0, width, height).filled(DIMMING)


def draw_face_down(canvas, width, height, top):
    radius = 4.5
    canvas.box(0, 0, width, height, radius + GAP).filled(EDGE)
    side(canvas, width, top + 4, height, radius, IVORY_SIDE)
    side(canvas, width, top - 1, top + 5, radius, AMBER_SIDE)
    polished(canvas, width, 0, top, radius, AMBER)


def draw_from_behind(canvas, width, height):
    """A tile of the opposite hand: its top, and below that its back."""
    radius = 4.5
    canvas.box(0, 0, width, height, radius + GAP).filled(EDGE)
    slab(canvas, width, 0, 22, radius, FACE)
    slab(canvas, width, 11, 30, radius, (rgb("#ffd473"), AMBER[0]))
    polished(canvas, width, 17, height, radius, (AMBER[1], rgb("#c47c16")))


def draw_from_the_side(canvas, width, height, mirrored):
    """A tile of the right hand, or mirrored of the left: its top and its narrow side."""
    radius, top, back = 4, 38.5, 0.38 * width
    with canvas.placed(width if mirrored else 0, 0, scale=(-1 if mirrored else 1, 1)):
        canvas.box(0, 0, width, height, radius + GAP).filled(EDGE)
        layers = (width, FACE, IVORY_SIDE), (back, AMBER, AMBER_SIDE)
        for extent, top_colours, side_colours in layers:
            with canvas.box(0, 0, extent, height).clipped():
                side(canvas, width, top, height, radius, side_colours)
                polished(canvas, width, 0, top, radius, top_colours)
