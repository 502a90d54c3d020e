#!/usr/bin/env python3
"""Draws the anti-roll bar dialog's diagram, RollbarDiagram.bmp: the bar seen from above with its length L and
arm length R, and its cross-section with the outer diameter D and the bore d.

Run it from anywhere; it writes beside itself. The image is checked in, so the build does not need Python.
"""
import os

from make_images import BLACK, FACE, GREY, NAVY, RED, WHITE, Canvas, write_bmp

W, H = 340, 100

# 5 x 7 capitals and the small d, black on the face.
GLYPHS = {
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "d": ["00001", "00001", "01111", "10001", "10001", "10001", "01111"],
}


def letter(c, ch, x0, y0, colour=BLACK):
    for gy, bits in enumerate(GLYPHS[ch]):
        for gx, bit in enumerate(bits):
            if bit == "1":
                c.put(x0 + gx, y0 + gy, colour)


def arrow_h(c, x0, x1, y, colour):
    """A dimension line from x0 to x1 with heads at both ends."""
    c.line(x0, y, x1, y, colour)
    for k in range(1, 4):
        c.line(x0 + k, y - k, x0 + k, y + k, colour)
        c.line(x1 - k, y - k, x1 - k, y + k, colour)


def arrow_v(c, x, y0, y1, colour):
    c.line(x, y0, x, y1, colour)
    for k in range(1, 4):
        c.line(x - k, y0 + k, x + k, y0 + k, colour)
        c.line(x - k, y1 - k, x + k, y1 - k, colour)


def bar_from_above(c):
    """The bar across the car with an arm at each end, pointing forward (up)."""
    left, right, y = 20, 230, 62
    c.rect(left, y - 4, right, y + 4, BLACK, fill=NAVY)
    for x in (left, right - 8):
        c.rect(x, y - 40, x + 8, y + 4, BLACK, fill=NAVY)
    # The mounts on the frame.
    for x in (60, 190):
        c.rect(x - 5, y - 7, x + 5, y + 7, BLACK, fill=GREY)
    arrow_h(c, left, right, y + 16, RED)
    letter(c, "L", (left + right) // 2 - 2, y + 20)
    arrow_v(c, right + 10, y - 40, y, RED)
    letter(c, "R", right + 15, y - 24)


def cross_section(c):
    """The tube's section: D across the outside, d across the bore."""
    cx, cy, r_out, r_in = 290, 45, 24, 11
    c.ellipse(cx, cy, r_out, r_out, BLACK, fill=NAVY)
    c.ellipse(cx, cy, r_in, r_in, BLACK, fill=WHITE)
    arrow_h(c, cx - r_out, cx + r_out, cy + r_out + 8, RED)
    letter(c, "D", cx - 2, cy + r_out + 12)
    arrow_h(c, cx - r_in, cx + r_in, cy, RED)
    letter(c, "d", cx - 2, cy - 10)


def diagram():
    c = Canvas(W, H, fill=FACE)
    bar_from_above(c)
    cross_section(c)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "RollbarDiagram.bmp"), diagram())


if __name__ == "__main__":
    main()
