"""Distances between closed polylines, for checking a built track against the line it should follow."""
import math

CELL = 60.0   # ft


def _segment_distance(p, a, b):
    vx, vy = b[0] - a[0], b[1] - a[1]
    den = vx * vx + vy * vy
    t = 0.0 if den == 0.0 else max(0.0, min(1.0, ((p[0] - a[0]) * vx + (p[1] - a[1]) * vy) / den))
    return math.hypot(p[0] - a[0] - t * vx, p[1] - a[1] - t * vy)


class ClosedPolyline:
    """A closed polyline with its segments bucketed in a grid for nearest-distance queries."""

    def __init__(self, pts):
        self.pts = pts
        self.grid = {}
        n = len(pts)
        for i in range(n):
            a, b = pts[i - 1], pts[i]
            x0, x1 = sorted((a[0], b[0]))
            y0, y1 = sorted((a[1], b[1]))
            for cx in range(math.floor(x0 / CELL), math.floor(x1 / CELL) + 1):
                for cy in range(math.floor(y0 / CELL), math.floor(y1 / CELL) + 1):
                    self.grid.setdefault((cx, cy), []).append(i)

    def distance(self, p):
        cx, cy = math.floor(p[0] / CELL), math.floor(p[1] / CELL)
        best = math.inf
        ring = 0
        while best > (ring - 1) * CELL if ring else True:
            for gx in range(cx - ring, cx + ring + 1):
                for gy in range(cy - ring, cy + ring + 1):
                    if max(abs(gx - cx), abs(gy - cy)) != ring:
                        continue
                    for i in self.grid.get((gx, gy), ()):
                        best = min(best, _segment_distance(p, self.pts[i - 1], self.pts[i]))
            ring += 1
            if ring > 1000:
                break
        return best


def max_deviation(a, b):
    """Largest distance from a vertex of either closed polyline to the other one (ft)."""
    pa, pb = ClosedPolyline(a), ClosedPolyline(b)
    return max(max(pb.distance(p) for p in a), max(pa.distance(p) for p in b))


def polyline_length(pts):
    return sum(math.dist(pts[i - 1], pts[i]) for i in range(len(pts)))
