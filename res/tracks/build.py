"""Builds one catalogue track: control points, the divisions the program will derive from them, the
checks, and the track file's text."""
import math
import os

import fit
import layout
import measure
import spline
import tkfile
from catalogue import Layout

DATA_DIR = os.environ.get("CORVANE_RACETRACKS", "/work/shared/data/racetracks")
FIT_TOLERANCE = 0.25          # ft, largest distance of a span from the measured edge it stands for
LENGTH_TOLERANCE = 0.03       # of the published length
MIN_WIDTH, MAX_WIDTH = 10.0, 200.0
MAX_SCALE = 10000.0
DESCRIPTION_MEASURED = ("%s. Centre line and widths from the TUMFTM racetrack database "
                        "(OpenStreetMap contributors; LGPL-3.0).")
DESCRIPTION_APPROXIMATE = "Approximate layout, not surveyed: %s, %.0f ft wide, flat."


class Built:
    """A built track: its points, derived geometry and the figures the report prints."""

    def __init__(self, track, points, target, description):
        self.track = track
        self.points = points
        self.samples = spline.sample_spline(points)
        self.divisions, self.length = spline.divide_samples(self.samples)
        first, second = spline.edge_lengths(self.divisions)
        self.centre_length = (first + second) / 2.0
        self.fit_error = measure.max_deviation([s[:2] for s in self.samples], target)
        self.description = description

    def check(self):
        problems = []
        t = self.track
        if len(self.points) > spline.MAX_POINTS:
            problems.append("%d control points" % len(self.points))
        if len(self.divisions) > spline.MAX_DIVISIONS:
            problems.append("%d divisions" % len(self.divisions))
        for p in self.points:
            if not MIN_WIDTH <= p["width"] <= MAX_WIDTH:
                problems.append("width %.1f ft" % p["width"])
            if not (0.0 < p["fwd"] <= MAX_SCALE and 0.0 < p["rev"] <= MAX_SCALE):
                problems.append("scales %.1f %.1f ft" % (p["fwd"], p["rev"]))
        off = abs(self.centre_length * 0.3048 - t.published) / t.published
        if off > LENGTH_TOLERANCE:
            problems.append("length off by %.1f%%" % (100 * off))
        if self.fit_error > 2.0:
            problems.append("fit error %.2f ft" % self.fit_error)
        return problems

    def text(self):
        p0 = self.points[0]
        width = sum(p["width"] for p in self.points) / len(self.points)
        return tkfile.track_text(self.track.name, self.description, self.points,
                                 spline.bounding_box(self.divisions), width, self.length,
                                 (p0["x"], p0["y"]), 0, [(0, 0, tkfile.ROAD_COLOR)])


def build(track):
    src = track.source
    if isinstance(src, Layout):
        elements = layout.parse(src.text)
        heading = math.radians(src.heading)
        layout.close_loop(elements, heading, src.direction, track.published)
        centre, _ = layout.walk(elements, heading)
        layout.check_clearance(centre, src.width)
        points = layout.control_points(elements, heading, src.width)
        target = _right_edge_of(elements, heading, src.width)
        description = DESCRIPTION_APPROXIMATE % (track.note, src.width * fit.FEET_PER_METRE)
    else:
        rows = fit.read_centre_line(os.path.join(DATA_DIR, src.csv + ".csv"))
        edge, dirs, widths = fit.right_edge(rows)
        points = fit.choose_points(edge, dirs, widths, FIT_TOLERANCE)
        target = edge
        description = DESCRIPTION_MEASURED % track.note
    return Built(track, points, target, description)


def _right_edge_of(elements, heading, width):
    """The right edge of a layout's road, in feet, as a fine polyline."""
    centre, _ = layout.walk(elements, heading, step=1.0)
    n = len(centre)
    out = []
    for i in range(n):
        a, b = centre[i - 1], centre[(i + 1) % n]
        tx, ty = fit.unit(b[0] - a[0], b[1] - a[1])
        x, y = centre[i]
        out.append(((x + width / 2 * ty) * fit.FEET_PER_METRE, (y - width / 2 * tx) * fit.FEET_PER_METRE))
    return out
