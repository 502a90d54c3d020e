#!/usr/bin/env python3
"""Draws the suspension setup's pictures: SuspCorners.bmp (four top views of the car, 104 x 256 each, the
wheel of one corner filled, on a red background drawn transparent), SuspCalc.ico (the Calc buttons'
calculator, 16 x 16) and the spring page's diagrams SpringCoil.bmp, SpringTorsion.bmp, SpringLeaf.bmp.

Run it from anywhere; it writes beside itself. The images are checked in, so the build does not need Python.
"""
import os
import struct

from make_images import BLACK, FACE, GREY, NAVY, WHITE, Canvas, write_bmp

TRANSPARENT = (255, 0, 0)
BODY = (0, 0, 160)
FILLED = (255, 255, 0)


def car(corner):
    """Top view, nose up: wheels in the order left front, right front, left rear, right rear."""
    c = Canvas(104, 256, fill=TRANSPARENT)
    c.rect(30, 20, 73, 236, BLACK, fill=BODY)
    c.rect(36, 30, 67, 60, BLACK, fill=WHITE)     # nose
    c.rect(36, 100, 67, 150, BLACK, fill=GREY)    # cockpit
    c.rect(26, 226, 77, 240, BLACK, fill=BODY)    # rear wing
    wheels = [(8, 40), (78, 40), (8, 180), (78, 180)]
    for i, (x, y) in enumerate(wheels):
        c.rect(x, y, x + 17, y + 40, BLACK, fill=FILLED if i == corner else GREY)
        # the axle to the body
        ax0, ax1 = (x + 18, 30) if x < 50 else (73, x - 1)
        c.line(ax0, y + 20, ax1, y + 20, BLACK)
    return c


def corners():
    strip = Canvas(416, 256, fill=TRANSPARENT)
    for i in range(4):
        strip.blit(car(i), 104 * i, 0)
    return strip


def coil():
    c = Canvas(150, 70, fill=FACE)
    c.rect(40, 4, 110, 8, BLACK, fill=GREY)
    c.rect(40, 62, 110, 66, BLACK, fill=GREY)
    for k in range(6):
        y = 10 + k * 9
        c.line(45, y, 105, y + 5, NAVY)
        c.line(45, y + 1, 105, y + 6, NAVY)
        c.line(105, y + 5, 45, y + 9, NAVY)
    return c


def torsion():
    c = Canvas(150, 70, fill=FACE)
    c.rect(10, 30, 130, 36, BLACK, fill=GREY)     # the bar
    c.rect(4, 22, 10, 44, BLACK, fill=NAVY)      # the fixed end
    c.rect(126, 33, 132, 62, BLACK, fill=NAVY)   # the arm
    c.ellipse(129, 63, 4, 4, BLACK, fill=WHITE)
    return c


def leaf():
    c = Canvas(150, 70, fill=FACE)
    for k, half in enumerate((66, 54, 42, 30)):
        y = 20 + k * 6
        c.rect(75 - half, y, 75 + half, y + 4, BLACK, fill=GREY if k % 2 else WHITE)
    c.ellipse(9, 20, 5, 5, NAVY)
    c.ellipse(141, 20, 5, 5, NAVY)
    c.rect(68, 10, 82, 48, BLACK)                 # the clamp
    return c


def calculator():
    c = Canvas(16, 16, fill=TRANSPARENT)
    c.rect(2, 0, 13, 15, BLACK, fill=GREY)
    c.rect(4, 2, 11, 5, BLACK, fill=(0, 160, 0))
    for row in range(3):
        for col in range(3):
            x, y = 4 + col * 3, 7 + row * 3
            c.rect(x, y, x + 1, y + 1, WHITE, fill=WHITE)
    return c


def write_ico(path, canvas):
    """A 16 x 16 icon, 24-bit colour, with the red background masked out."""
    w, h = canvas.w, canvas.h
    xor = bytearray()
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        bits = 0
        row_mask = bytearray()
        for x in range(w):
            r, g, b = canvas.px[y][x]
            transparent = (r, g, b) == TRANSPARENT
            xor += bytes((0, 0, 0) if transparent else (b, g, r))
            bits = (bits << 1) | (1 if transparent else 0)
            if x % 8 == 7:
                row_mask.append(bits)
                bits = 0
        row_mask += b"\0" * ((4 - len(row_mask) % 4) % 4)
        mask += row_mask
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + xor + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 0, 0, 1, 24, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "SuspCorners.bmp"), corners())
    write_bmp(os.path.join(here, "SpringCoil.bmp"), coil())
    write_bmp(os.path.join(here, "SpringTorsion.bmp"), torsion())
    write_bmp(os.path.join(here, "SpringLeaf.bmp"), leaf())
    write_ico(os.path.join(here, "SuspCalc.ico"), calculator())


if __name__ == "__main__":
    main()
