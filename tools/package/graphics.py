"""Packs the frames into the pages of the sprite atlas and writes its index."""

import plistlib
import subprocess

import cairo

import furniture
import tiles

PAGE_SIZE = 2048  # a power of two, which OpenGL ES 2 needs for mipmaps
PADDING = 8  # keeps the neighbours out of a frame's first three mipmaps


def make(folder):
    for stale in folder.glob("all_sprites_*.png"):
        stale.unlink()
    cloth = furniture.cloth()
    pages = [[(cloth, 0, 0)], *pack(tiles.frames()), *pack(furniture.frames())]
    index = {"pages": [], "frames": {}}
    for number, page in enumerate(pages):
        index["pages"].append(f"all_sprites_{number}.png")
        write_page(page, folder / index["pages"][-1])
        for frame, x, y in page:
            index["frames"][frame.name] = {
                "page": number,
                "x": x,
                "y": y,
                "width": frame.surface.get_width(),
                "height": frame.surface.get_height(),
                "scale": float(frame.scale),
            }
    (folder / "all_sprites.plist").write_bytes(plistlib.dumps(index))


def cell(length):
    """The room a frame takes. Whole multiples give equal frames equal mipmaps."""
    return -(-length // PADDING) * PADDING + PADDING


def pack(frames):
    """Pages of (frame, x, y), filled shelf by shelf with the tallest frames first."""
    pages = [[]]
    x, y, shelf = PADDING, PADDING, 0
    for frame in sorted(frames, key=lambda frame: -frame.surface.get_height()):
        width, height = cell(frame.surface.get_width()), cell(frame.surface.get_height())
        if x + width > PAGE_SIZE:
            x, y, shelf = PADDING, y + shelf, 0
        if y + height > PAGE_SIZE:
            pages.append([])
            x, y, shelf = PADDING, PADDING, 0
        pages[-1].append((frame, x, y))
        x, shelf = x + width, max(shelf, height)
    return pages


def write_page(page, path):
    used = max(y + frame.surface.get_height() for frame, _, y in page)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, PAGE_SIZE, 1 << (used - 1).bit_length())
    context = cairo.Context(surface)
    for frame, x, y in page:
        context.set_source_surface(frame.surface, x, y)
        context.paint()
    surface.write_to_png(str(path))
    subprocess.run(["optipng", "-quiet", "-o1", path], check=True)
