"""Builds a track from a hand-written layout: straights and arcs of the centre line, in metres.

A layout is a string of elements: "S300" a straight of 300 m, "R40/90" a right-hand arc of 40 m radius
through 90 degrees, "L60/45" a left-hand one. Exactly one arc gives "*" for its angle: it takes what
the loop needs to turn once round. Then every straight and every radius is scaled by the least
fraction that closes the loop on itself with the circuit's length along the centre line (radii
change less readily than straights, so the corners keep their character).
"""
import math
import re

from fit import FEET_PER_METRE

MAX_ARC_PIECE = math.radians(30.0)   # one control-point span per arc piece at most this long
MIN_STRAIGHT = 5.0                   # m; closing the loop may not shorten a straight below this
MIN_RADIUS = 8.0                     # m; nor tighten an arc below this
ARC_STIFFNESS = 0.2                  # radii change this much less readily than straights
ELEMENT = re.compile(r"^(S)(\d+(?:\.\d+)?)$|^([RL])(\d+(?:\.\d+)?)/(\*|\d+(?:\.\d+)?)$")


def parse(text):
    """Elements [kind, length or radius, angle in radians (arcs; None for the free one)]."""
    elements = []
    for word in text.split():
        m = ELEMENT.match(word)
        if not m:
            raise ValueError("bad layout element %r" % word)
        if m.group(1):
            elements.append(["S", float(m.group(2)), 0.0])
        else:
            angle = None if m.group(5) == "*" else math.radians(float(m.group(5)))
            elements.append([m.group(3), float(m.group(4)), angle])
    if sum(1 for e in elements if e[0] != "S" and e[2] is None) != 1:
        raise ValueError("a layout needs exactly one arc with the angle '*'")
    return elements


def _turn(e):
    return 0.0 if e[0] == "S" else (e[2] if e[0] == "L" else -e[2])


def element_length(e):
    return e[1] if e[0] == "S" else e[1] * e[2]


def walk(elements, heading, step=2.0):
    """Centre-line points every `step` m or less, from (0, 0); returns points and the end point."""
    x = y = 0.0
    pts = []
    for kind, size, angle in elements:
        n = max(1, math.ceil(element_length([kind, size, angle]) / step))
        for i in range(n):
            pts.append((x, y))
            if kind == "S":
                x += size / n * math.cos(heading)
                y += size / n * math.sin(heading)
            else:
                sign = 1.0 if kind == "L" else -1.0
                cx = x - sign * size * math.sin(heading)
                cy = y + sign * size * math.cos(heading)
                heading += sign * angle / n
                x = cx + sign * size * math.sin(heading)
                y = cy - sign * size * math.cos(heading)
    return pts, (x, y)


def _solve3(a, r):
    """Solves the 3 x 3 system a.x = r (Cramer's rule)."""
    def det(m):
        return (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
                - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
                + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))
    d = det(a)
    out = []
    for c in range(3):
        m = [row[:] for row in a]
        for k in range(3):
            m[k][c] = r[k]
        out.append(det(m) / d)
    return out


def close_loop(elements, heading, direction, length):
    """Sets the free arc so the loop turns once (direction +1 anticlockwise, -1 clockwise) and adjusts
    the straights so that it closes with the given centre-line length (m)."""
    free = next(e for e in elements if e[0] != "S" and e[2] is None)
    rest = sum(_turn(e) for e in elements if e is not free)
    need = direction * 2.0 * math.pi - rest
    if (free[0] == "L") != (need > 0.0) or abs(need) > math.radians(270.0):
        raise ValueError("the free arc would have to turn %.1f degrees" % math.degrees(need))
    free[2] = abs(need)
    # every straight's length and every arc's radius changes by the least fraction (radii change
    # less readily) that closes the loop with the wanted length: the end point and the length are
    # linear in those sizes
    columns = []
    h = heading
    for e in elements:
        _, (ux, uy) = walk([[e[0], 1.0, e[2]]], h, step=1e9)
        columns.append((ux, uy, element_length([e[0], 1.0, e[2]])))
        h += _turn(e)
    _, gap = walk(elements, heading)
    total = sum(element_length(e) for e in elements)
    w = [(e[1] if e[0] == "S" else ARC_STIFFNESS * e[1]) ** 2 for e in elements]
    a = [[sum(c[i] * wk * c[j] for c, wk in zip(columns, w)) for j in range(3)] for i in range(3)]
    ridge = 1e-9 * (a[0][0] + a[1][1] + a[2][2])   # all elements parallel: a row is empty
    for i in range(3):
        a[i][i] += ridge
    lam = _solve3(a, [-gap[0], -gap[1], length - total])
    for e, c, wk in zip(elements, columns, w):
        e[1] += wk * sum(lam[i] * c[i] for i in range(3))
        if e[0] == "S" and e[1] < MIN_STRAIGHT:
            raise ValueError("closing the loop shortens a straight to %.1f m" % e[1])
        if e[0] != "S" and e[1] < MIN_RADIUS:
            raise ValueError("closing the loop tightens an arc to %.1f m" % e[1])
    return elements


def check_clearance(pts, width):
    """Raises when two parts of the centre line that are not neighbours along it come closer than the
    road width (the road would overlap itself)."""
    cell = max(width, 1.0)
    grid = {}
    for i, p in enumerate(pts):
        grid.setdefault((math.floor(p[0] / cell), math.floor(p[1] / cell)), []).append(i)
    n = len(pts)
    step = math.dist(pts[0], pts[1])
    apart = int(3.0 * width / step) + 1
    for i, p in enumerate(pts):
        gx, gy = math.floor(p[0] / cell), math.floor(p[1] / cell)
        for cx in (gx - 1, gx, gx + 1):
            for cy in (gy - 1, gy, gy + 1):
                for j in grid.get((cx, cy), ()):
                    sep = min(abs(i - j), n - abs(i - j))
                    if sep > apart and math.dist(p, pts[j]) < width:
                        raise ValueError("the road overlaps itself near (%.0f, %.0f) m" % p)


def control_points(elements, heading, width):
    """Control points (feet) on the right edge of the road for a closed layout of the given width (m)."""
    pts = []
    x = y = 0.0
    half = width / 2.0
    for kind, size, angle in elements:
        pieces = 1 if kind == "S" else max(1, math.ceil(angle / MAX_ARC_PIECE))
        for _ in range(pieces):
            point = {"x": (x + half * math.sin(heading)) * FEET_PER_METRE,
                     "y": (y - half * math.cos(heading)) * FEET_PER_METRE, "z": 0.0,
                     "dx": math.cos(heading), "dy": math.sin(heading), "dz": 0.0,
                     "rev": None, "width": width * FEET_PER_METRE}
            if kind == "S":
                point["fwd"] = size * FEET_PER_METRE
                x += size * math.cos(heading)
                y += size * math.sin(heading)
            else:
                # a cubic through an arc of angle phi: tangent length 4 r tan(phi / 4)
                sign = 1.0 if kind == "L" else -1.0
                phi = angle / pieces
                point["fwd"] = 4.0 * (size + sign * half) * math.tan(phi / 4.0) * FEET_PER_METRE
                cx = x - sign * size * math.sin(heading)
                cy = y + sign * size * math.cos(heading)
                heading += sign * phi
                x = cx + sign * size * math.sin(heading)
                y = cy - sign * size * math.cos(heading)
            pts.append(point)
    for k, p in enumerate(pts):
        pts[(k + 1) % len(pts)]["rev"] = p["fwd"]
    return pts
