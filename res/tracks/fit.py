"""Fits the track's Hermite control points to a measured circuit.

The program's control-point curve is the first (right-hand) edge of the road and the road reaches
`width` to its left, so the right edge of the measured road (centre line moved right by the right
half-width) is what the control points follow; the left edge then lies on the measured left edge.
"""
import math

FEET_PER_METRE = 1.0 / 0.3048
MAX_SPAN_POINTS = 120         # points of the densified line in one span at most (about 300 m)


def read_centre_line(path):
    """Rows (x, y, right half-width, left half-width) of a measured centre line, in feet."""
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                rows.append(tuple(float(v) * FEET_PER_METRE for v in line.split(",")))
    return rows


def unit(vx, vy):
    n = math.hypot(vx, vy)
    return vx / n, vy / n


def right_edge(rows):
    """Points, unit directions and road widths along the right edge of a closed centre line."""
    n = len(rows)
    centre_dirs = [unit(rows[(i + 1) % n][0] - rows[i - 1][0], rows[(i + 1) % n][1] - rows[i - 1][1])
                   for i in range(n)]
    edge = [(x + wr * ty, y - wr * tx) for (x, y, wr, _), (tx, ty) in zip(rows, centre_dirs)]
    for i in range(n):      # a right half-width beyond the corner radius would fold the edge back
        a, b = edge[i - 1], edge[i]
        t = centre_dirs[i]
        if (b[0] - a[0]) * t[0] + (b[1] - a[1]) * t[1] <= 0.0:
            raise ValueError("right edge folds back at data point %d" % i)
    dirs = [unit(edge[(i + 1) % n][0] - edge[i - 1][0], edge[(i + 1) % n][1] - edge[i - 1][1])
            for i in range(n)]
    widths = [wr + wl for (_, _, wr, wl) in rows]
    return _densify(edge, dirs, widths)


def _densify(edge, dirs, widths):
    """Adds the midpoint of each data interval on the smooth curve through its ends, so that a span
    is held to the data between the measured points too."""
    n = len(edge)
    out_e, out_d, out_w = [], [], []
    for i in range(n):
        p, q = edge[i], edge[(i + 1) % n]
        d0, d1 = dirs[i], dirs[(i + 1) % n]
        c = math.dist(p, q)
        out_e += [p, ((p[0] + q[0]) / 2 + c / 8 * (d0[0] - d1[0]), (p[1] + q[1]) / 2 + c / 8 * (d0[1] - d1[1]))]
        out_d += [d0, unit(1.5 * (q[0] - p[0]) - 0.25 * c * (d0[0] + d1[0]),
                           1.5 * (q[1] - p[1]) - 0.25 * c * (d0[1] + d1[1]))]
        out_w += [widths[i], (widths[i] + widths[(i + 1) % n]) / 2]
    return out_e, out_d, out_w


def _basis(t):
    t2 = t * t
    t3 = t2 * t
    return 2 * t3 - 3 * t2 + 1, 3 * t2 - 2 * t3, t3 - 2 * t2 + t, t3 - t2


def _curve(p, q, d0, d1, a, b, t):
    h00, h01, h10, h11 = _basis(t)
    return (h00 * p[0] + h01 * q[0] + h10 * a * d0[0] + h11 * b * d1[0],
            h00 * p[1] + h01 * q[1] + h10 * a * d0[1] + h11 * b * d1[1])


def _derivatives(p, q, d0, d1, a, b, t):
    """First and second derivatives of the span with respect to t."""
    t2 = t * t
    g = (6 * t2 - 6 * t, 6 * t - 6 * t2, 3 * t2 - 4 * t + 1, 3 * t2 - 2 * t)
    gg = (12 * t - 6, 6 - 12 * t, 6 * t - 4, 6 * t - 2)
    out = []
    for c in (g, gg):
        out.append((c[0] * p[0] + c[1] * q[0] + c[2] * a * d0[0] + c[3] * b * d1[0],
                    c[0] * p[1] + c[1] * q[1] + c[2] * a * d0[1] + c[3] * b * d1[1]))
    return out


def fit_span(p, q, d0, d1, inner):
    """Scales (forward at p, reverse at q) that bring the span nearest to the inner data points, and the
    largest distance left; None when no positive scales fit."""
    chord = [0.0]
    pts = [p] + inner + [q]
    for i in range(1, len(pts)):
        chord.append(chord[-1] + math.dist(pts[i - 1], pts[i]))
    total = chord[-1]
    ts = [c / total for c in chord[1:-1]]
    a = b = total
    for _ in range(4):
        # linear least squares in (a, b) for the current parameters
        saa = sab = sbb = ra = rb = 0.0
        for (dx, dy), t in zip(inner, ts):
            h00, h01, h10, h11 = _basis(t)
            ex = dx - h00 * p[0] - h01 * q[0]
            ey = dy - h00 * p[1] - h01 * q[1]
            ua = (h10 * d0[0], h10 * d0[1])
            ub = (h11 * d1[0], h11 * d1[1])
            saa += ua[0] * ua[0] + ua[1] * ua[1]
            sab += ua[0] * ub[0] + ua[1] * ub[1]
            sbb += ub[0] * ub[0] + ub[1] * ub[1]
            ra += ua[0] * ex + ua[1] * ey
            rb += ub[0] * ex + ub[1] * ey
        det = saa * sbb - sab * sab
        if inner and abs(det) > 1e-9 * (saa * sbb + 1e-30):
            a = (ra * sbb - rb * sab) / det
            b = (rb * saa - ra * sab) / det
        if not (0.05 * total < a < 3.0 * total and 0.05 * total < b < 3.0 * total):
            return None
        # move each parameter to the foot of its data point (Newton steps)
        for k, (d, t) in enumerate(zip(inner, ts)):
            for _ in range(2):
                c = _curve(p, q, d0, d1, a, b, t)
                c1, c2 = _derivatives(p, q, d0, d1, a, b, t)
                rx, ry = c[0] - d[0], c[1] - d[1]
                den = c1[0] * c1[0] + c1[1] * c1[1] + rx * c2[0] + ry * c2[1]
                if den > 0.0:
                    t = min(max(t - (rx * c1[0] + ry * c1[1]) / den, 0.0), 1.0)
            ts[k] = t
    err = max((math.dist(_curve(p, q, d0, d1, a, b, t), d) for d, t in zip(inner, ts)), default=0.0)
    return a, b, err


def _width_error(widths, i, j):
    """Largest difference between the data widths inside a span and the straight blend of its ends."""
    n = len(widths)
    w0, w1 = widths[i], widths[j % n]
    return max((abs(widths[k % n] - (w0 + (k - i) / (j - i) * (w1 - w0))) for k in range(i + 1, j)),
               default=0.0)


def choose_points(edge, dirs, widths, tolerance):
    """Control points along the closed edge: each span as long as the fit stays within tolerance (ft)."""
    n = len(edge)
    points = []
    i = 0
    while i < n:
        best = None
        misses = 0
        for j in range(i + 1, min(i + MAX_SPAN_POINTS, n) + 1):
            inner = [edge[k % n] for k in range(i + 1, j)]
            fit = fit_span(edge[i], edge[j % n], dirs[i], dirs[j % n], inner)
            if fit is not None and fit[2] <= tolerance and _width_error(widths, i, j) <= tolerance:
                best = (j, fit)
                misses = 0
            else:
                misses += 1
                if misses >= 4 and best is not None:
                    break
        if best is None:
            raise ValueError("no span from data point %d fits within %.2f ft" % (i, tolerance))
        j, (a, b, _) = best
        points.append({"x": edge[i][0], "y": edge[i][1], "z": 0.0, "dx": dirs[i][0], "dy": dirs[i][1],
                       "dz": 0.0, "fwd": a, "rev": None, "width": widths[i], "_end": (j, b)})
        i = j
    # the reverse scale belongs to the point where a span arrives
    for k, p in enumerate(points):
        j, b = p.pop("_end")
        points[(k + 1) % len(points)]["rev"] = b
    return points
