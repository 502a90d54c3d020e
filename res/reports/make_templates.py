#!/usr/bin/env python3
"""Writes the default report template and its two bitmaps into this folder. The long tables (engine
curve, segments) are written out row by row here; run it again after changing the layout."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def row(cells, tag="td"):
    return "<tr>" + "".join(f"<{tag}>{c}</{tag}>" for c in cells) + "</tr>\n"


def pairs(items):
    return "".join(row([label, value]) for label, value in items)


def template():
    corners = [("LF", "Left front"), ("RF", "Right front"), ("LR", "Left rear"), ("RR", "Right rear")]
    html = []
    html.append("""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="iso-8859-1">
<title>Corvane Pagewell report: _TESTVEHICLE</title>
<style>
body { font-family: Arial, Helvetica, sans-serif; font-size: 10pt; margin: 24px; color: #111; }
h1 { font-size: 18pt; margin: 4px 0; }
h2 { font-size: 13pt; border-bottom: 2px solid #335; margin-top: 28px; color: #223; }
table { border-collapse: collapse; margin: 6px 0 12px 0; }
td, th { border: 1px solid #99a; padding: 2px 8px; text-align: left; }
th { background: #dde; }
td.num { text-align: right; }
.header { display: flex; align-items: center; gap: 24px; border-bottom: 3px double #335; padding-bottom: 8px; }
.header img { max-height: 90px; }
.who { font-size: 9pt; }
.notes { white-space: pre-wrap; border: 1px solid #99a; padding: 6px; min-height: 2em; }
.charts img { width: 300px; border: 1px solid #99a; margin: 4px; }
.susp img { width: 200px; height: 90px; border: 1px solid #99a; }
.bottom { margin-top: 32px; border-top: 1px solid #99a; padding-top: 6px; font-size: 8pt; }
@media print { h2 { page-break-after: avoid; } .page { page-break-before: always; } }
</style>
</head>
<body>
<div class="header">
<img src="_LOGOFILE" alt="logo">
<div>
<h1>_TESTVEHICLE</h1>
<div class="who">_COMPANYNAME<br>_ADDRESSLINE1<br>_ADDRESSLINE2<br>_PHONEFAX<br>_EMAILWEB</div>
</div>
</div>
<p class="who">Tested by: _TESTEDBY &nbsp; Designed by: _DESIGNBY &nbsp; Report of _DATE at _TIME, Corvane _VERSION</p>
_TABLEOFCONTENTS
""")
    html.append('<h2 id="summary">Lap summary</h2>\n<table>\n')
    html.append(pairs([("Lap time (min:s:ms)", "_LAPET"), ("Average speed", "_AVESPEED"),
                       ("Peak vehicle speed", "_VEHSPDPEAK"), ("Peak engine speed", "_ENGSPDPEAK")]))
    html.append("</table>\n<table>\n" + row(["Gear", "Time in gear"], "th"))
    for g in range(1, 7):
        html.append(row([str(g), f"_TINGEAR{g}"]))
    html.append("</table>\n")
    html.append("""<h2 id="charts">Charts</h2>
<div class="charts">
<img src="_LEFTCHARTFILE" alt="left chart">
<img src="_RIGHTCHARTFILE" alt="right chart">
<img src="_TRACKFILE" alt="track">
<img src="_GGFILE" alt="G-G diagram">
</div>
""")
    html.append('<h2 id="track">Track</h2>\n<table>\n')
    html.append(pairs([("Track", "_TRACK"), ("Length", "_TLENGTHM"), ("Length", "_TLENGTHF"),
                       ("Segments", "_NUMSEG")]))
    html.append("</table>\n")
    html.append('<h2 id="vehicle">Vehicle</h2>\n<table>\n')
    html.append(pairs([("Vehicle", "_VEHICLE"), ("Weight", "_VHWT"), ("Wheelbase", "_WHEELBASE"),
                       ("Front track", "_FTRACK"), ("Rear track", "_RTRACK"), ("CG height", "_CGVERT"),
                       ("CG longitudinal (front)", "_CGLONG"), ("CG lateral (left)", "_CGLAT"),
                       ("Frontal area", "_FAREA"), ("Drag coefficient", "_DRAGCOEF"),
                       ("Lift coefficient", "_LIFTCOEF")]))
    html.append("</table>\n<table>\n" + row(["Wing", "Length", "Width", "Angle"], "th"))
    html.append(row(["Front", "_FWLEN", "_FWWIDTH", "_FWANG"]))
    html.append(row(["Rear", "_RWLEN", "_RWWIDTH", "_RWANG"]))
    html.append("</table>\n")
    html.append('<h2 id="engine" class="page">Engine</h2>\n<table>\n')
    html.append(pairs([("Engine", "_ENGTYPE"), ("Displacement", "_ENGDISP"), ("Redline", "_REDLINE"),
                       ("Peak power", "_PPWR"), ("at", "_PPWRRPM"), ("Peak torque", "_PTORQ"),
                       ("at", "_PTORQRPM")]))
    html.append("</table>\n<table>\n")
    html.append(row(["Point", "rpm", "Power (hp)", "Base power", "Power gain", "Torque (lb-ft)",
                     "Base torque", "Torque gain"], "th"))
    for p in range(1, 29):
        html.append(row([str(p), f"_RPM{p}", f"_HP{p}", f"_HPGAS{p}", f"_HPNINC{p}", f"_TORQ{p}",
                         f"_TQGAS{p}", f"_TQNINC{p}"]))
    html.append("</table>\n")
    html.append('<h2 id="drivetrain">Drivetrain</h2>\n<table>\n')
    html.append(pairs([("Transmission", "_TRNTYPE"), ("Gears", "_TRNGEARS"), ("Coupling", "_TRNCOUPL"),
                       ("Converter stall speed", "_CONVSTALL"), ("Converter multiplication", "_CONVMULT"),
                       ("Converter slippage", "_CONVSLIP")]
                      + [(f"Gear {g} ratio", f"_TRNGEAR{g}") for g in range(1, 7)]
                      + [("Axle ratio", "_REARATIO"), ("Drive", "_DRIVEWLOC")]))
    html.append("</table>\n")
    html.append('<h2 id="suspension" class="page">Suspension</h2>\n<table>\n')
    # Both wheel-rate macros give the same value: the corner table shows one, the summary the other.
    html.append(pairs([("Suspension", "_SUSTYPE")]
                      + [(f"{label} wheel rate (lb/in)", f"_{c}WRATE") for c, label in corners]
                      + [("Front anti-roll bar (lb/in)", "_FRONTROLL"), ("Rear anti-roll bar (lb/in)", "_REARROLL"),
                         ("Brake bias (front)", "_BRAKEBIAS")]))
    html.append("</table>\n<table>\n")
    html.append(row(["Corner", "Geometry", "Spring", "Damper", "Tire", "Wheel rate (lb/in)",
                     "Peak grip", "Peak slip angle", "Static load", "Step response"], "th"))
    for c, label in corners:
        html.append(row([label, f"_{c}SUSTYPE", f"_{c}SPRATE", f"_{c}DAMP", f"_{c}BRTIRE",
                         f"_{c}WHLRATE", f"_{c}PGRP", f"_{c}PGRPD", f"_{c}TOTLOAD",
                         f'<span class="susp"><img src="_{c}SPRINGDAMPERGRAPH" alt="{label}"></span>']))
    html.append("</table>\n")
    html.append('<h2 id="driver">Driver and weather</h2>\n<table>\n')
    html.append(pairs([("Driving style", "_DRTYPE"), ("Shift time", "_SHIFTTIME"), ("Steer time", "_STEERTIME"),
                       ("Shift accuracy", "_SHIFTACC"), ("Shift error", "_SHIFTERR"), ("Weather", "_WEATHER"),
                       ("Temperature", "_TEMP"), ("Humidity", "_HUMIDITY"), ("Wind speed", "_WNDSPEED"),
                       ("Wind direction", "_WINDDIR"), ("Barometric pressure", "_BARPRESS"),
                       ("Equivalent elevation", "_EQIUVELV")]))
    html.append("</table>\n")
    html.append('<h2 id="segments" class="page">Segments</h2>\n<table>\n')
    html.append(row(["Segment", "Time", "Average speed (mph)", "Entry speed", "Exit speed", "Mean rpm",
                     "Entry rpm", "Exit rpm"], "th"))
    for s in range(1, 31):
        html.append(row([str(s), f"_ET{s}", f"_VS{s}", f"_ES{s}", f"_XS{s}", f"_AR{s}", f"_ER{s}", f"_XR{s}"]))
    html.append("</table>\n")
    html.append('<h2 id="notes">Notes</h2>\n<div class="notes">_NOTES</div>\n')
    html.append('<div id="glossary">\n_GLOSSARY\n</div>\n<div class="bottom">\n<p>_INCLUDEATBOTTOM</p>\n</div>\n')
    html.append("</body>\n</html>\n")
    return "".join(html)


def bmp(path, width, height, pixel):
    """A 24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y = 0 at the top."""
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (stride - width * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def logo(x, y):
    # A stylised chequered flag over a curve of track on a dark blue plate.
    w, h = 240, 90
    if 20 <= x < 92 and 15 <= y < 63:
        return (250, 250, 250) if ((x - 20) // 12 + (y - 15) // 12) % 2 == 0 else (20, 20, 20)
    if 16 <= x < 19 and 15 <= y < 80:
        return (200, 200, 200)
    cx, cy, r = 170, 130, 95
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if r - 9 <= d <= r:
        return (235, 180, 40)
    return (25, 40, 90)


def main():
    with open(os.path.join(HERE, "DefaultFileInput.html"), "w", newline="\n") as f:
        f.write(template())
    bmp(os.path.join(HERE, "DefaultLogo.bmp"), 240, 90, logo)
    bmp(os.path.join(HERE, "DefaultNullLogo.bmp"), 1, 1, lambda x, y: (255, 255, 255))


if __name__ == "__main__":
    main()
