#!/usr/bin/env python3
"""Draws the main frame's toolbar strips, the menu-bar logo, the start-up picture and the edit strip's OK
and Cancel marks, the setup sheet's section captions and check icons, the CG calculator's car and
the geometry page's mounting diagram as 24-bit BMP files.

Run it from anywhere; it writes beside itself. The images are checked in, so the build does not need
Python: run this again only after changing a drawing.

Toolbar images use the four button colours (black, dark grey, light grey, white) where they should
follow the system colours; light grey is the button face.
"""
import math
import os
import struct

FACE = (192, 192, 192)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
NAVY = (0, 0, 128)
BLUE = (0, 0, 255)
RED = (192, 0, 0)
GREEN = (0, 128, 0)
YELLOW = (255, 255, 0)
TEAL = (0, 128, 128)
OLIVE = (128, 128, 0)


class Canvas:
    def __init__(self, w, h, fill=FACE):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=None):
        """Outline from (x0, y0) to (x1, y1) inclusive, optionally filled inside."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                if edge:
                    self.put(x, y, c)
                elif fill is not None:
                    self.put(x, y, fill)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def ellipse(self, cx, cy, rx, ry, c, fill=None):
        if fill is not None:
            for y in range(self.h):
                for x in range(self.w):
                    if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                        self.put(x, y, fill)
        steps = int(8 * (rx + ry)) + 8
        for i in range(steps):
            a = 2 * math.pi * i / steps
            self.put(round(cx + rx * math.cos(a)), round(cy + ry * math.sin(a)), c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.put(ox + x, oy + y, other.px[y][x])


def write_bmp(path, canvas):
    row = canvas.w * 3
    pad = (4 - row % 4) % 4
    data = bytearray()
    for y in range(canvas.h - 1, -1, -1):
        for (r, g, b) in canvas.px[y]:
            data += bytes((b, g, r))
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.w, canvas.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


# ---- 16 x 15 glyphs of the main toolbar ----

def page(c, x=3, y=1):
    c.rect(x, y, x + 9, y + 12, BLACK, WHITE)
    c.line(x + 6, y, x + 9, y + 3, BLACK)
    c.rect(x + 6, y, x + 6, y + 3, BLACK)
    c.rect(x + 6, y + 3, x + 9, y + 3, BLACK)


def g_new(c):
    page(c)


def g_open(c):
    c.rect(1, 4, 11, 12, BLACK, OLIVE)
    c.rect(1, 3, 5, 4, BLACK, YELLOW)
    c.line(3, 12, 6, 7, BLACK)
    c.line(6, 7, 15, 7, BLACK)
    c.line(15, 7, 12, 12, BLACK)
    c.line(12, 12, 3, 12, BLACK)


def g_save(c):
    c.rect(2, 1, 14, 13, BLACK, TEAL)
    c.rect(4, 1, 12, 6, BLACK, WHITE)
    c.rect(5, 9, 11, 13, BLACK, GREY)
    c.rect(9, 10, 10, 12, BLACK, BLACK)


def g_print(c):
    c.rect(4, 1, 11, 6, BLACK, WHITE)
    c.rect(1, 6, 14, 11, BLACK, GREY)
    c.rect(4, 10, 11, 13, BLACK, WHITE)
    c.put(12, 8, YELLOW)


def g_run(c):
    for i in range(7):
        c.line(4, 1 + i, 4 + 2 * i, 1 + i, GREEN)
        c.line(4, 13 - i, 4 + 2 * i, 13 - i, GREEN)
    c.line(4, 7, 16, 7, GREEN)
    c.line(4, 1, 4, 13, BLACK)
    c.line(4, 1, 15, 7, BLACK)
    c.line(4, 13, 15, 7, BLACK)


def g_iterator(c):
    c.ellipse(7.5, 7, 5, 5, NAVY)
    c.rect(11, 1, 14, 4, FACE, FACE)
    c.line(9, 2, 13, 2, NAVY)
    c.line(12, 1, 14, 3, NAVY)
    c.line(12, 3, 12, 5, NAVY)
    c.rect(6, 6, 9, 8, RED, RED)


def g_timeslip(c):
    c.ellipse(7.5, 8, 5.5, 5.5, BLACK, WHITE)
    c.rect(6, 0, 9, 1, BLACK, GREY)
    c.line(8, 8, 8, 4, RED)
    c.line(8, 8, 11, 8, BLACK)


def g_datawindow(c):
    c.rect(1, 1, 14, 13, BLACK, WHITE)
    c.rect(1, 1, 14, 3, BLACK, NAVY)
    for y in (6, 8, 10):
        c.line(3, y, 7, y, BLACK)
        c.line(9, y, 12, y, BLUE)


def g_edittrack(c):
    c.ellipse(7.5, 7, 6, 4.5, BLACK)
    c.ellipse(7.5, 7, 4, 2.5, GREY)
    c.line(7, 11, 7, 13, RED)
    c.line(9, 10, 13, 14, NAVY)


def g_cg(c):
    c.ellipse(7.5, 7, 5.5, 5.5, BLACK, WHITE)
    for y in range(15):
        for x in range(16):
            inside = (x - 7.5) ** 2 + (y - 7) ** 2 <= 5.5 ** 2
            if inside and ((x < 7.5) == (y < 7)):
                c.put(x, y, BLACK)


def g_gearchart(c):
    c.line(2, 1, 2, 13, BLACK)
    c.line(2, 13, 15, 13, BLACK)
    for x0, x1 in ((3, 6), (6, 10), (10, 15)):
        c.line(x0, 11, x1, 3, RED)
        c.line(x1, 3, x1, 11, GREY)


def g_suspension(c):
    c.rect(3, 0, 12, 1, BLACK, GREY)
    c.rect(3, 13, 12, 14, BLACK, GREY)
    pts = [(7, 2), (12, 3), (3, 5), (12, 7), (3, 9), (12, 11), (7, 12)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, NAVY)


def g_powercurve(c):
    c.line(1, 1, 1, 13, BLACK)
    c.line(1, 13, 15, 13, BLACK)
    prev = None
    for x in range(2, 16):
        y = round(12 - 9 * math.sin(math.pi * (x - 2) / 16))
        if prev:
            c.line(prev[0], prev[1], x, y, RED)
        prev = (x, y)


def g_import(c):
    c.rect(1, 6, 10, 13, BLACK, WHITE)
    c.line(3, 9, 8, 9, GREY)
    c.line(3, 11, 8, 11, GREY)
    c.line(14, 1, 9, 6, GREEN)
    c.line(13, 1, 8, 6, GREEN)
    c.line(8, 3, 8, 7, GREEN)
    c.line(8, 7, 12, 7, GREEN)


def g_about(c):
    c.ellipse(7.5, 7, 6, 6, NAVY, BLUE)
    c.rect(7, 3, 8, 4, WHITE, WHITE)
    c.rect(7, 6, 8, 11, WHITE, WHITE)


MAIN = [g_new, g_open, g_save, g_print, g_run, g_iterator, g_timeslip, g_datawindow, g_edittrack, g_cg,
        g_gearchart, g_suspension, g_powercurve, g_import, g_about]


# ---- 20 x 20 glyphs of the chart, track and G-G toolbars ----

def magnifier(c, sign):
    c.ellipse(8, 8, 5.5, 5.5, BLACK, WHITE)
    c.line(12, 12, 17, 17, BLACK)
    c.line(13, 12, 18, 17, BLACK)
    if sign in "+-":
        c.line(5, 8, 11, 8, BLACK)
    if sign == "+":
        c.line(8, 5, 8, 11, BLACK)
    if sign == "=":
        c.rect(5, 6, 11, 10, BLACK)


def chart_mark(c):
    c.line(14, 2, 17, 5, RED)
    c.line(17, 5, 19, 1, RED)


def track_mark(c):
    c.ellipse(16, 3.5, 3, 2.5, NAVY)


def gg_mark(c):
    c.line(16, 0, 16, 6, GREEN)
    c.line(13, 3, 19, 3, GREEN)


def z_in(mark):
    return lambda c: (magnifier(c, "+"), mark(c))


def z_out(mark):
    return lambda c: (magnifier(c, "-"), mark(c))


def z_all(mark):
    return lambda c: (magnifier(c, "="), mark(c))


def g_properties(c):
    c.rect(2, 2, 17, 17, BLACK, WHITE)
    for y in (5, 9, 13):
        c.rect(4, y - 1, 6, y + 1, BLACK, NAVY)
        c.line(8, y, 15, y, BLACK)


def g_ggfit(c):
    c.ellipse(9.5, 9.5, 7.5, 7.5, GREEN)
    c.rect(2, 2, 17, 17, BLACK)
    c.line(9, 2, 9, 17, GREY)
    c.line(2, 9, 17, 9, GREY)


def g_trace(c):
    prev = None
    for i in range(40):
        a = 2 * math.pi * i / 39
        p = (round(9.5 + 7 * math.sin(2 * a)), round(9.5 + 6 * math.cos(3 * a)))
        if prev:
            c.line(prev[0], prev[1], p[0], p[1], RED)
        prev = p


def g_grid(c):
    for v in (2, 7, 12, 17):
        c.line(v, 2, v, 17, BLACK)
        c.line(2, v, 17, v, BLACK)


CHART = [z_in(chart_mark), z_out(chart_mark), z_all(chart_mark), g_properties]
TRACK = [z_in(track_mark), z_out(track_mark), z_all(track_mark)]
GG = [z_in(gg_mark), z_out(gg_mark), g_ggfit, g_trace, g_grid]


def strip(glyphs, w, h):
    out = Canvas(w * len(glyphs), h)
    for i, draw in enumerate(glyphs):
        c = Canvas(w, h)
        draw(c)
        out.blit(c, i * w, 0)
    return out


# ---- the logo: the program's name on a blue band, 201 x 18 ----

FONT = {
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "&": ["01100", "10010", "10100", "01000", "10101", "10010", "01101"],
    " ": ["00000", "00000", "00000", "00000", "00000", "00000", "00000"],
}


def draw_text(c, text, scale, advance, x0, y0):
    """White capitals of FONT, each pixel a scale x scale square, a letter every `advance` pixels."""
    for i, ch in enumerate(text):
        for gy, bits in enumerate(FONT[ch]):
            for gx, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        c.put(x0 + i * advance + gx * scale + dx, y0 + gy * scale + dy, WHITE)


def logo():
    w, h = 201, 18
    c = Canvas(w, h)
    for x in range(w):
        t = x / (w - 1)
        col = (round(99 + (122 - 99) * t), round(117 + (161 - 117) * t), round(214 + (230 - 214) * t))
        for y in range(h):
            c.put(x, y, col)
    name = "CORVANE"
    draw_text(c, name, 2, 6 * 2 + 2, w - 4 - len(name) * (6 * 2 + 2), 2)
    # A racing stripe on the left.
    for k in range(3):
        c.line(6 + 6 * k, 16, 14 + 6 * k, 1, YELLOW if k == 1 else WHITE)
    return c


def splash():
    """The start-up picture, 400 x 240: the program's name over a track's bend on the blue of its colours."""
    w, h = 400, 240
    c = Canvas(w, h)
    for y in range(h):
        t = y / (h - 1)
        col = (round(99 + (34 - 99) * t), round(117 + (89 - 117) * t), round(214 + (202 - 214) * t))
        for x in range(w):
            c.put(x, y, col)
    # A bend of track with its kerb.
    for y in range(h):
        for x in range(w):
            d = math.hypot((x - 330) / 1.6, y - 250)
            if 100 <= d <= 150:
                c.put(x, y, (70, 70, 70) if d > 104 else WHITE)
    for k in range(0, 360, 12):
        a = math.radians(k)
        c.put(round(330 + 150 * 1.6 * math.cos(a)), round(250 + 150 * math.sin(a)), RED)
    name = "CORVANE"
    draw_text(c, name, 6, 6 * 6, (w - len(name) * 6 * 6) // 2, 40)
    for k in range(3):
        c.line(60 + 14 * k, 120, 90 + 14 * k, 90, YELLOW if k == 1 else WHITE)
    return c


def ok_mark():
    """A green check mark, 12 x 12, on the button face."""
    c = Canvas(12, 12)
    for dy in (0, 1):
        c.line(1, 6 + dy, 4, 9 + dy, GREEN)
        c.line(4, 9 + dy, 10, 2 + dy, GREEN)
    return c


def cancel_mark():
    """A red cross, 12 x 12, on the button face."""
    c = Canvas(12, 12)
    for dx in (0, 1):
        c.line(2 + dx, 2, 8 + dx, 9, RED)
        c.line(8 + dx, 2, 2 + dx, 9, RED)
    return c


def valid_icon():
    """The sheet's section check passed: a green check mark on white, 14 x 14."""
    c = Canvas(14, 14, WHITE)
    c.rect(0, 0, 13, 13, GREY)
    for dy in (0, 1):
        c.line(2, 7 + dy, 5, 10 + dy, GREEN)
        c.line(5, 10 + dy, 11, 3 + dy, GREEN)
    return c


def invalid_icon():
    """The sheet's section check failed: a red cross on white, 14 x 14."""
    c = Canvas(14, 14, WHITE)
    c.rect(0, 0, 13, 13, GREY)
    for dx in (0, 1):
        c.line(3 + dx, 3, 9 + dx, 10, RED)
        c.line(9 + dx, 3, 3 + dx, 10, RED)
    return c


SECTION_CAPTIONS = ["TRACK", "VEHICLE", "ENGINE", "DRIVETRAIN", "SUSPENSION & TIRES", "DRIVING", "WEATHER",
                    "NOTES"]


def section_caption(text):
    """A section's caption for the coloured sheet: white letters on a blue tab, 18 pixels high."""
    advance = 6
    w, h = len(text) * advance + 10, 18
    c = Canvas(w, h)
    for x in range(w):
        t = x / (w - 1)
        col = (round(34 + (99 - 34) * t), round(89 + (117 - 89) * t), round(202 + (214 - 202) * t))
        for y in range(h):
            c.put(x, y, col)
    for i, ch in enumerate(text):
        for gy, bits in enumerate(FONT[ch]):
            for gx, bit in enumerate(bits):
                if bit == "1":
                    c.put(5 + i * advance + gx, 5 + gy, WHITE)
    return c


def car_from_above():
    """The CG calculator's car seen from above, 150 x 80, nose to the right, on the button face."""
    c = Canvas(150, 80)
    # Wheels: left side at the top, rear on the left.
    for x in (22, 104):
        c.rect(x, 4, x + 24, 14, BLACK, fill=GREY)
        c.rect(x, 65, x + 24, 75, BLACK, fill=GREY)
    # Body with a pointed nose, cockpit and a rear wing.
    c.rect(12, 14, 120, 65, BLACK, fill=WHITE)
    for k in range(26):
        c.line(120, 14 + k, 140, 33 + min(k, 13) // 13, WHITE)
        c.line(120, 65 - k, 140, 46 - min(k, 13) // 13, WHITE)
    c.line(120, 14, 140, 33, BLACK)
    c.line(120, 65, 140, 46, BLACK)
    c.line(140, 33, 140, 46, BLACK)
    c.ellipse(72, 40, 16, 11, BLACK, fill=NAVY)
    c.rect(4, 10, 10, 69, BLACK, fill=RED)
    # The centre of gravity mark.
    c.ellipse(68, 40, 5, 5, BLACK, fill=YELLOW)
    c.line(60, 40, 76, 40, BLACK)
    c.line(68, 32, 68, 48, BLACK)
    return c


# ---- the geometry page's mounting diagram ----

GLYPHS = {
    "D": ["110", "101", "101", "101", "110"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"],
}


def text(c, x, y, s, col, scale=2):
    """Letters of a 3 x 5 pixel font, each pixel scale x scale."""
    for i, ch in enumerate(s):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            c.put(x + (i * 4 + gx) * scale + dx, y + gy * scale + dy, col)


def dimension(c, x0, x1, y, label):
    """A dimension line with end ticks and arrow heads, its label under the middle."""
    c.line(x0, y, x1, y, BLACK)
    for x in (x0, x1):
        c.line(x, y - 5, x, y + 5, BLACK)
    for k in range(1, 4):
        c.line(x0 + k, y - k, x0 + k, y + k, BLACK)
        c.line(x1 - k, y - k, x1 - k, y + k, BLACK)
    text(c, (x0 + x1) // 2 - 7, y + 6, label, BLACK)


def geometry_diagram():
    """A lower arm from its chassis pivot to the wheel (D1) with the spring mounted at D2 from the pivot."""
    c = Canvas(180, 220)
    pivot_x, arm_y, hub_x, mount_x = 24, 120, 150, 104
    c.rect(4, 20, 20, 150, GREY, fill=GREY)                   # chassis
    c.rect(4, 20, 100, 30, GREY, fill=GREY)                   # upper frame rail
    c.ellipse(pivot_x, arm_y, 5, 5, BLACK, fill=WHITE)        # pivot
    for dy in (-2, -1, 0, 1, 2):
        c.line(pivot_x, arm_y + dy, hub_x, arm_y + dy, NAVY)  # lower arm
    c.rect(hub_x - 12, 50, hub_x + 12, 190, BLACK, fill=(64, 64, 64))  # tire
    c.ellipse(hub_x, arm_y, 6, 6, BLACK, fill=WHITE)          # hub
    c.ellipse(mount_x, arm_y, 4, 4, BLACK, fill=RED)          # spring mount
    top = 31
    turns = 6
    pitch = (arm_y - 6 - top - 10) / (2 * turns)
    y = top + 5
    c.line(mount_x, top, mount_x, y, RED)
    for i in range(2 * turns):
        x0 = mount_x + (-8 if i % 2 else 8)
        x1 = mount_x + (8 if i % 2 else -8)
        c.line(x0 if i else mount_x, round(y), x1, round(y + pitch), RED)
        y += pitch
    c.line(mount_x + (8 if (2 * turns) % 2 else -8), round(y), mount_x, arm_y - 5, RED)
    dimension(c, pivot_x, mount_x, 150, "D2")
    dimension(c, pivot_x, hub_x, 180, "D1")
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    write_bmp(os.path.join(here, "MainToolBar.bmp"), strip(MAIN, 16, 15))
    write_bmp(os.path.join(here, "ChartToolBar.bmp"), strip(CHART, 20, 20))
    write_bmp(os.path.join(here, "TrackToolBar.bmp"), strip(TRACK, 20, 20))
    write_bmp(os.path.join(here, "GGToolBar.bmp"), strip(GG, 20, 20))
    write_bmp(os.path.join(here, "Logo.bmp"), logo())
    write_bmp(os.path.join(here, "Splash.bmp"), splash())
    write_bmp(os.path.join(here, "SpecEditOk.bmp"), ok_mark())
    write_bmp(os.path.join(here, "SpecEditCancel.bmp"), cancel_mark())
    write_bmp(os.path.join(here, "SheetValid.bmp"), valid_icon())
    write_bmp(os.path.join(here, "SheetInvalid.bmp"), invalid_icon())
    for i, text in enumerate(SECTION_CAPTIONS):
        write_bmp(os.path.join(here, "SheetCaption%d.bmp" % (i + 1)), section_caption(text))
    write_bmp(os.path.join(here, "CGCar.bmp"), car_from_above())
    write_bmp(os.path.join(here, "GeometryDiagram.bmp"), geometry_diagram())


if __name__ == "__main__":
    main()
