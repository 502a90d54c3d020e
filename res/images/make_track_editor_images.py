#!/usr/bin/env python3
"""Draws the track editor's toolbar strip (TrackEditToolBar.bmp, fourteen 20 x 20 buttons) and its
thirteen mouse cursors (TrackEdit*.cur, 32 x 32, black and white with a transparent mask).

Run it from anywhere; it writes beside itself. The images are checked in, so the build does not need
Python: run this again only after changing a drawing.
"""
import os
import struct

from make_images import BLACK, BLUE, FACE, GREEN, GREY, NAVY, RED, WHITE, Canvas, magnifier, strip, write_bmp

HERE = os.path.dirname(os.path.abspath(__file__))


# ---- 20 x 20 glyphs, in the toolbar's button order ----

def g_undo(c):
    c.ellipse(10, 11, 6, 5, NAVY)
    c.rect(2, 3, 9, 11, FACE, FACE)
    c.line(4, 11, 4, 5, NAVY)
    c.line(4, 5, 1, 8, NAVY)
    c.line(4, 5, 7, 8, NAVY)


def track_loop(c, colour=GREY):
    c.ellipse(10, 10, 7, 5, colour)


def point(c, x, y, colour=BLACK, fill=WHITE):
    c.rect(x - 2, y - 2, x + 2, y + 2, colour, fill)


def g_add(c):
    c.line(2, 16, 8, 8, GREY)
    c.line(8, 8, 14, 10, GREY)
    point(c, 8, 8)
    point(c, 14, 10, RED, RED)
    c.line(16, 2, 16, 7, GREEN)
    c.line(14, 4, 18, 4, GREEN)


def g_edit(c):
    track_loop(c)
    point(c, 3, 10)
    point(c, 17, 10)
    c.line(8, 4, 15, 15, BLACK)
    c.line(8, 4, 8, 10, BLACK)
    c.line(8, 4, 13, 6, BLACK)


def g_insert(c):
    c.line(2, 14, 18, 14, GREY)
    point(c, 3, 14)
    point(c, 17, 14)
    point(c, 10, 14, RED, RED)
    c.line(10, 3, 10, 10, GREEN)
    c.line(7, 7, 10, 10, GREEN)
    c.line(13, 7, 10, 10, GREEN)


def g_delete(c):
    track_loop(c)
    point(c, 10, 5)
    c.line(5, 2, 15, 12, RED)
    c.line(15, 2, 5, 12, RED)


def digit_one(c, x, y):
    c.line(x + 1, y, x + 1, y + 6, BLACK)
    c.put(x, y + 1, BLACK)


def digit_two(c, x, y):
    for (px, py) in ((0, 1), (1, 0), (2, 0), (3, 1), (3, 2), (2, 3), (1, 4), (0, 5), (0, 6), (1, 6), (2, 6), (3, 6)):
        c.put(x + px, y + py, BLACK)


def g_reorder(c):
    track_loop(c)
    point(c, 4, 13)
    point(c, 16, 13)
    digit_one(c, 3, 2)
    digit_two(c, 14, 2)


def g_start(c):
    c.line(10, 2, 10, 18, BLACK)
    for y in range(2, 10):
        for x in range(11, 18):
            c.put(x, y, BLACK if (x // 2 + y // 2) % 2 else WHITE)


def g_zoom(c):
    magnifier(c, "+")


def g_full(c):
    track_loop(c, NAVY)
    c.rect(1, 3, 18, 16, BLACK)


def g_center(c):
    track_loop(c)
    point(c, 10, 10, RED, RED)
    c.line(10, 1, 10, 6, BLACK)
    c.line(10, 14, 10, 18, BLACK)
    c.line(1, 10, 6, 10, BLACK)
    c.line(14, 10, 18, 10, BLACK)


def g_move(c):
    c.line(10, 2, 10, 18, BLACK)
    c.line(2, 10, 18, 10, BLACK)
    for d in (-1, 1):
        c.line(10, 10 + 8 * d, 7, 10 + 5 * d, BLACK)
        c.line(10, 10 + 8 * d, 13, 10 + 5 * d, BLACK)
        c.line(10 + 8 * d, 10, 10 + 5 * d, 7, BLACK)
        c.line(10 + 8 * d, 10, 10 + 5 * d, 13, BLACK)


def g_raceline(c):
    track_loop(c, GREY)
    c.ellipse(10, 10, 5, 3, RED)


def g_setup(c):
    c.rect(2, 2, 17, 17, BLACK, WHITE)
    track_loop(c, BLUE)
    c.line(4, 15, 15, 15, BLACK)


GLYPHS = [g_undo, g_add, g_edit, g_insert, g_delete, g_reorder, g_start, g_zoom, g_full, g_center, g_move,
          g_raceline, g_setup]


# ---- cursors: a 32 x 32 drawing of "#" black, "o" white, "." transparent, with its hot spot ----

def arrow(extra):
    """The plain arrow at the top left, with an extra mark drawn at (12, 14) and below."""
    rows = [
        "#...............",
        "##..............",
        "#o#.............",
        "#oo#............",
        "#ooo#...........",
        "#oooo#..........",
        "#ooooo#.........",
        "#oooooo#........",
        "#ooooooo#.......",
        "#oooo#####......",
        "#oo#oo#.........",
        "#o#.#oo#........",
        "##..#oo#........",
        "#....#oo#.......",
        ".....####.......",
    ]
    grid = [list(r.ljust(32, ".")) for r in rows] + [list("." * 32) for _ in range(32 - len(rows))]
    for y, r in enumerate(extra):
        for x, ch in enumerate(r):
            if ch != ".":
                grid[14 + y][12 + x] = ch
    return ["".join(r) for r in grid], (0, 0)


def centred(rows, hot):
    grid = [list(r.ljust(32, ".")) for r in rows] + [list("." * 32) for _ in range(32 - len(rows))]
    return ["".join(r) for r in grid], hot


BOX = ["#######", "#ooooo#", "#ooooo#", "#ooooo#", "#ooooo#", "#ooooo#", "#######"]
PLUS = ["..###..", "..#o#..", "###o###", "#ooooo#", "###o###", "..#o#..", "..###.."]
CROSS = [
    "...............#...............",
    "...............#...............",
    "...............#...............",
    "...............#...............",
    "...............#...............",
    "...............#...............",
    "...............#...............",
    "...............................",
    "...............................",
    "#######.................#######",
    "...............................",
    "...............................",
    "...............#...............",
    "...............#...............",
    "...............#...............",
]
MAGNIFIER = [
    "....#####.......",
    "..##ooooo##.....",
    ".#ooooooooo#....",
    ".#ooooooooo#....",
    "#ooooooooooo#...",
    "#ooooooooooo#...",
    "#ooooooooooo#...",
    "#ooooooooooo#...",
    "#ooooooooooo#...",
    ".#ooooooooo#....",
    ".#ooooooooo#....",
    "..##ooooo####...",
    "....#####.####..",
    "...........####.",
    "............####",
    ".............###",
]


def magnifier_cursor(sign):
    rows = [list(r) for r in MAGNIFIER]
    if sign in "+-":
        for x in range(3, 10):
            rows[6][x] = "#"
    if sign == "+":
        for y in range(3, 10):
            rows[y][6] = "#"
    if sign == "[":
        for x in range(3, 10):
            rows[3][x] = rows[9][x] = "#"
        for y in range(3, 10):
            rows[y][3] = rows[y][9] = "#"
    return centred(["".join(r) for r in rows], (6, 6))


def flag_cursor():
    rows = ["#" + ("#o" * 5 if y % 2 == 0 else "o#" * 5) if y < 8 else "#" for y in range(18)]
    return centred(rows, (0, 17))


def hand_cursor():
    rows = [
        "......##........",
        ".....#oo#.......",
        ".....#oo#.......",
        ".....#oo###.....",
        ".....#oo#oo###..",
        "..##.#oo#oo#oo#.",
        ".#oo##oooooo#oo#",
        ".#ooo#ooooooooo#",
        "..#ooooooooooo#.",
        "...#oooooooooo#.",
        "...#ooooooooo#..",
        "....#oooooooo#..",
        ".....########...",
    ]
    return centred(rows, (6, 0))


def handle_cursor():
    return arrow(["....#", "...#.", "..#..", "###..", "###.."])


CURSORS = {
    # id: (name, drawing)
    283: ("Default", arrow([])),
    296: ("Select", arrow(BOX)),
    297: ("Handle", handle_cursor()),
    284: ("Cross", centred(CROSS, (15, 10))),
    285: ("Busy", arrow(["#####", "#ooo#", ".#o#.", "#ooo#", "#####"])),
    286: ("Point", arrow(["..#..", ".#o#.", "#ooo#", ".#o#.", "..#.."])),
    287: ("ZoomRect", magnifier_cursor("[")),
    288: ("ZoomIn", magnifier_cursor("+")),
    289: ("ZoomOut", magnifier_cursor("-")),
    181: ("StartFinish", flag_cursor()),
    222: ("Move", hand_cursor()),
    290: ("Reorder", arrow(["..#...", ".##...", "#o#...", ".o#...", ".o#...", "####..."])),
    291: ("Add", arrow(PLUS)),
}


def write_cursor(path, drawing):
    rows, (hx, hy) = drawing
    xor = bytearray()
    mask = bytearray()
    for y in range(31, -1, -1):  # bottom-up
        row = rows[y]
        xbits = mbits = 0
        for x in range(32):
            ch = row[x]
            xbits = (xbits << 1) | (1 if ch == "o" else 0)
            mbits = (mbits << 1) | (1 if ch == "." else 0)
        xor += struct.pack(">I", xbits)
        mask += struct.pack(">I", mbits)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    image = info + palette + bytes(xor) + bytes(mask)
    header = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 0, 0, hx, hy, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(header + entry + image)


def main():
    write_bmp(os.path.join(HERE, "TrackEditToolBar.bmp"), strip(GLYPHS, 20, 20))
    for _, (name, drawing) in CURSORS.items():
        write_cursor(os.path.join(HERE, "TrackEdit%s.cur" % name), drawing)


if __name__ == "__main__":
    main()
