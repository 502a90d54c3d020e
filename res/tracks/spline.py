"""The track's closed Hermite spline and its 20-ft divisions, evaluated the way the program does.

A control point is a dict with x, y, z, dx, dy, dz, fwd (scaleForward), rev (scaleReverse) and width,
all in feet. The divisions' first edge lies on the spline; the road extends `width` to its left.
"""
import math

SAMPLES_PER_SPAN = 40          # t = 0, 0.025, ..., 0.975
DIVISION_SPACING = 20.0        # ft
MAX_DIVISIONS = 2641
MAX_POINTS = 1000


def hermite(p, q, t):
    """Point of the span from p to q at parameter t (tangents from each end's direction and scale)."""
    t2 = t * t
    t3 = t2 * t
    h00 = 2 * t3 - 3 * t2 + 1
    h01 = 3 * t2 - 2 * t3
    h10 = t3 - 2 * t2 + t
    h11 = t3 - t2
    x = h00 * p["x"] + h01 * q["x"] + h10 * p["dx"] * p["fwd"] + h11 * q["dx"] * q["rev"]
    y = h00 * p["y"] + h01 * q["y"] + h10 * p["dy"] * p["fwd"] + h11 * q["dy"] * q["rev"]
    z = h00 * p["z"] + h01 * q["z"] + h10 * p["dz"] + h11 * q["dz"]
    return x, y, z


def sample_spline(points):
    """Samples (x, y, z, width, span) of the closed spline, 40 per span."""
    samples = []
    n = len(points)
    for k in range(n):
        p = points[k]
        q = points[(k + 1) % n]
        for i in range(SAMPLES_PER_SPAN):
            t = i / SAMPLES_PER_SPAN
            x, y, z = hermite(p, q, t)
            samples.append((x, y, z, p["width"] + t * (q["width"] - p["width"]), k))
    return samples


def divide_samples(samples, spacing=DIVISION_SPACING):
    """The 20-ft walk along the sample chain; returns (divisions, loop length along the first edge).

    A division is (x1, y1, x2, y2, width, distance, span).
    """
    d0 = samples[0]
    first = [(d0[0], d0[1], d0[2], d0[3], 0.0, d0[4])]   # x, y, z, width, distance, span
    for i in range(1, len(samples)):
        s0 = samples[i - 1]
        s1 = samples[i]
        while True:
            dx, dy, dz, _, dist, _ = first[-1]
            if math.dist((dx, dy, dz), s1[:3]) <= spacing:
                break
            seg = math.dist(s0[:3], s1[:3])
            u = [(s1[j] - s0[j]) / seg for j in range(3)]
            along = sum((first[-1][j] - s1[j]) * u[j] for j in range(3))
            foot = [s1[j] + along * u[j] for j in range(3)]
            d = math.dist(foot, (dx, dy, dz))
            step = math.sqrt(max(spacing * spacing - d * d, 0.0))
            n = [foot[j] + step * u[j] for j in range(3)]
            f = math.dist(n, s0[:3]) / seg
            width = s0[3] + math.sqrt(max(f, 0.0)) * (s1[3] - s0[3])
            first.append((n[0], n[1], n[2], width, dist + math.dist(n, (dx, dy, dz)), s0[4]))
    divisions = []
    count = len(first)
    for i, (x, y, _, width, dist, span) in enumerate(first):
        px, py = first[i - 1][0], first[i - 1][1]
        chord = math.hypot(x - px, y - py) or 1.0
        ux, uy = (x - px) / chord, (y - py) / chord
        divisions.append((x, y, x - width * uy, y + width * ux, width, dist, span))
    last = first[-1]
    length = last[4] + math.dist(last[:3], first[0][:3]) if count > 1 else 0.0
    return divisions, length


def bounding_box(divisions):
    """Bounding box of both edges of every division but division 0, as the program keeps it."""
    box = [1000000.0, 1000000.0, -1000000.0, -1000000.0]
    for x1, y1, x2, y2, *_ in divisions[1:]:
        for x, y in ((x1, y1), (x2, y2)):
            box[0] = min(box[0], x)
            box[1] = min(box[1], y)
            box[2] = max(box[2], x)
            box[3] = max(box[3], y)
    return box


def edge_lengths(divisions):
    """Closed-loop lengths of the first and second edges (ft)."""
    first = second = 0.0
    for i, (x1, y1, x2, y2, *_) in enumerate(divisions):
        p = divisions[i - 1]
        first += math.hypot(x1 - p[0], y1 - p[1])
        second += math.hypot(x2 - p[2], y2 - p[3])
    return first, second
