#!/usr/bin/env python3
"""Makes the built-in track files (DEFTRACKS/*.TK) and prints each track's checks.

    make_tracks.py            write the files
    make_tracks.py --check    build them and compare with the files there (exit 1 on a difference)

Measured circuits are read from $CORVANE_RACETRACKS (default /work/shared/data/racetracks).
"""
import os
import sys

from build import build
from catalogue import TRACKS, Measured

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "DEFTRACKS")


def main(argv):
    check_only = "--check" in argv
    failed = False
    # edge: the first edge (the control-point curve, the program's track length); centre: the mean of
    # both edges; fit: largest distance of the spline from the line it stands for
    print("%-30s %-8s %6s %5s %9s %7s %9s %7s %9s %6s" % (
        "file", "source", "points", "divs", "edge ft", "diff", "centre ft", "diff", "published", "fit ft"))
    for track in TRACKS:
        try:
            built = build(track)
        except ValueError as e:
            print("%-30s cannot be built: %s" % (track.file, e))
            failed = True
            continue
        problems = built.check()
        text = built.text()
        path = os.path.join(OUT_DIR, track.file)
        if check_only:
            with open(path, encoding="ascii", newline="") as f:
                if f.read() != text:
                    problems.append("differs from %s" % path)
        else:
            with open(path, "w", encoding="ascii", newline="\n") as f:
                f.write(text)
        published_ft = track.published / 0.3048
        print("%-30s %-8s %6d %5d %9.0f %+6.2f%% %9.0f %+6.2f%% %9.0f %6.2f %s" % (
            track.file, "measured" if isinstance(track.source, Measured) else "layout",
            len(built.points), len(built.divisions),
            built.length, 100.0 * (built.length - published_ft) / published_ft,
            built.centre_length, 100.0 * (built.centre_length - published_ft) / published_ft,
            published_ft, built.fit_error, "; ".join(problems)))
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
