"""Writes a track in the program's track text form (version 405), line for line as the program does."""

VERSION = 405
MAX_NAME = 39
MAX_DESCRIPTION = 199
MAX_SEGMENTS = 30
ROAD_COLOR = 40 | (40 << 8) | (50 << 16)   # COLORREF of the plain road surface


def track_text(name, description, points, box, width, length, start, start_division, segments):
    """The file's text. points: control points (see spline.py); segments: (first, last, color)."""
    if not name or len(name) > MAX_NAME or "\n" in name:
        raise ValueError("track name must be 1 to %d characters: %r" % (MAX_NAME, name))
    if not description or len(description) > MAX_DESCRIPTION or "\n" in description:
        raise ValueError("description must be 1 to %d characters (%d): %r"
                         % (MAX_DESCRIPTION, len(description), description))
    if len(segments) > MAX_SEGMENTS:
        raise ValueError("at most %d segments" % MAX_SEGMENTS)
    lines = ["%d" % VERSION, name, description, "%d" % len(points),
             "%f %f" % (box[0], box[1]), "%f %f" % (box[2], box[3]),
             "%f" % width, "%f" % length, "%f %f" % start, "%d" % start_division]
    for p in points:
        lines += ["%f %f %f" % (p["x"], p["y"], p["z"]),
                  "%f %f %f" % (p["dx"], p["dy"], p["dz"]),
                  "%f" % p["fwd"], "%f" % p["rev"], "0", "0 0", "%f" % p["width"]]
    lines.append("%d" % len(segments))
    lines += ["%d %d %d" % s for s in segments]
    return "\n".join(lines) + "\n"
