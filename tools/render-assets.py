#!/usr/bin/python3
"""Renders the drawings in assets/art into the files that the program carries."""

import io
import struct
import subprocess
from pathlib import Path
from xml.etree import ElementInclude, ElementTree

from PIL import Image

ASSETS = Path(__file__).resolve().parent.parent / "assets"
SCANS = Path(__file__).with_name("jpeg-scans.txt")

PICTURES = {
    "menu": (800, 600),
    "addition": (800, 600),
    "subtraction": (800, 600),
    "addition-face": (150, 75),
    "subtraction-face": (150, 75),
}

STANDARD_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

BLACK = (0, 0, 0)
HOT_SPOT = (12, 1)
ICON_FILE, CURSOR_FILE = 1, 2


def render(name, width, height):
    source = ASSETS / "art" / f"{name}.svg"
    # The renderer's own xi:include silently drops the includes of an included file.
    drawing = ElementTree.parse(source).getroot()
    ElementInclude.include(drawing, base_url=str(source))
    command = ["rsvg-convert", "-w", str(width), "-h", str(height)]
    png = subprocess.check_output(command, input=ElementTree.tostring(drawing))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def write_picture(name, width, height):
    # Drawn large and averaged down, letters are spaced evenly and whole-pixel lines stay sharp.
    picture = render(name, width * 4, height * 4).convert("RGB").reduce(4)
    pixels = io.BytesIO()
    picture.save(pixels, "PPM")
    # Subsampled colour would smear the one-pixel red outlines.
    command = ["cjpeg", "-quality", "95", "-sample", "1x1", "-scans", SCANS]
    jpeg = subprocess.check_output(command, input=pixels.getvalue())
    (ASSETS / f"{name}.jpg").write_bytes(jpeg)


def pack_rows(values, side, bits):
    """Packs a square of values as a bitmap holds them: bottom row first, padded to four bytes."""
    packed = b""
    for top in reversed(range(0, side * side, side)):
        row = "".join(f"{value:0{bits}b}" for value in values[top : top + side])
        row += "0" * (-len(row) % 32)
        packed += int(row, 2).to_bytes(len(row) // 8, "big")
    return packed


def bitmap(image, bits, palette=()):
    """One image of an icon or a cursor: header, palette, colours and transparency mask."""
    side, pixels = image.width, list(image.getdata())
    clear = [alpha < (128 if palette else 1) for *_, alpha in pixels]
    if palette:
        # Under the mask, any colour but black would invert the screen.
        colours = [palette.index(BLACK if c else p[:3]) for p, c in zip(pixels, clear)]
    else:
        colours = [0 if c else b << 24 | g << 16 | r << 8 | a
                   for (r, g, b, a), c in zip(pixels, clear)]
    return (
        struct.pack("<IiiHH24x", 40, side, side * 2, 1, bits)
        + b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        + pack_rows(colours, side, bits)
        + pack_rows(clear, side, 1)
    )


def bitmap_in_256_colours(image):
    reduced = image.convert("RGB").quantize(255).convert("RGB")
    palette = [BLACK, *sorted(set(reduced.getdata()))]
    reduced.putalpha(image.getchannel("A"))
    return bitmap(reduced, 8, palette + [BLACK] * (256 - len(palette)))


def write_images(name, kind, entries):
    """An entry is (side, colours, planes and bits or else the hot spot, bitmap)."""
    directory = struct.pack("<HHH", 0, kind, len(entries))
    offset = len(directory) + 16 * len(entries)
    for side, colours, pair, data in entries:
        directory += struct.pack("<BBBxHHII", side, side, colours, *pair, len(data), offset)
        offset += len(data)
    (ASSETS / name).write_bytes(directory + b"".join(data for *_, data in entries))


def write_icon():
    images = [render("icon", side, side) for side in (32, 48)]
    paletted = [(i.width, 0, (1, 8), bitmap_in_256_colours(i)) for i in images]
    blended = [(i.width, 0, (1, 32), bitmap(i, 32)) for i in images]
    write_images("program.ico", ICON_FILE, paletted + blended)


def write_cursor():
    hand = bitmap(render("hand", 32, 32), 4, STANDARD_PALETTE)
    write_images("hand.cur", CURSOR_FILE, [(32, 16, HOT_SPOT, hand)])


if __name__ == "__main__":
    for picture_name, size in PICTURES.items():
        write_picture(picture_name, *size)
    write_icon()
    write_cursor()
