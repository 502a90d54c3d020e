#!/usr/bin/env bash
# screenshot.sh [BUILD_DIR]: shows chartlib_demo.exe (two series, Y2 axis, legend, markers, text areas) on a
# virtual display inside Wine's virtual desktop, saves BUILD_DIR/chart_screenshot.png (and the chart's own
# JPEG export beside it, chart_demo_export.jpg), and checks that the screenshot holds the chart: the data
# area, each series colour, the marker lines and the boxed text area. CTest runs it in the Windows build
# when Xvfb and ImageMagick are there (test chartlib_screenshot); it can also be run by hand.
set -euo pipefail

src="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$src/build/windows}" && pwd)"
exe="$build/tests/chartlib/chartlib_demo.exe"
out="$build/chart_screenshot.png"
ready="$build/chart_demo.ready"
stop="$build/chart_demo.stop"
display_file="$build/chart_demo.display"
[ -x "$exe" ] || { echo "no $exe: build the Windows build first" >&2; exit 2; }

winpath() { echo "Z:$1" | tr / '\\'; }

rm -f "$ready" "$stop" "$out" "$build/chart_demo_export.jpg" "$display_file"
# Xvfb picks a free display number itself and reports it.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
wine_pid=""
cleanup() {
  touch "$stop"
  [ -n "$wine_pid" ] && { sleep 1; kill "$wine_pid" 2>/dev/null || true; }
  # The display goes away: end the Wine server of the display prefix with it.
  WINEPREFIX="$build/wineprefix-x11" wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -f "$stop" "$display_file"
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$display_file")"

# The first run with a display makes a prefix of its own (a minute or two).
DISPLAY="$display" "$src/scripts/wine-run" --prefix "$build/wineprefix" --display \
  explorer /desktop=Corvane,1280x800 "$(winpath "$exe")" --seconds 60 \
  --ready "$(winpath "$ready")" --jpeg "$(winpath "$build/chart_demo_export.jpg")" \
  --stop "$(winpath "$stop")" >/dev/null 2>&1 &
wine_pid=$!

for _ in $(seq 3000); do [ -e "$ready" ] && break; sleep 0.1; done
[ -e "$ready" ] || { echo "the demo never drew its chart" >&2; exit 1; }

# Pixels of each colour the demo draws with (exact on a 24-bit display).
count() { # histogram R G B
  echo "$1" | awk -v c="($2,$3,$4)" '{ gsub(/ /, "", $2); if ($2 == c) { sub(":", "", $1); n += $1 } } END { print n + 0 }'
}
# Checks one screenshot; with "report" it says what is missing.
check() { # report?
  local histogram name minimum n ok=0
  histogram="$(convert "$out" -format %c histogram:info:-)"
  while read -r name minimum r g b; do
    n=$(count "$histogram" "$r" "$g" "$b")
    if [ "$n" -lt "$minimum" ]; then
      ok=1
      [ -n "${1:-}" ] && echo "screenshot: ${name//_/ } has $n pixels of rgb($r,$g,$b), expected at least $minimum" >&2
    fi
  done <<'EOF_COLOURS'
data_area 100000 255 255 255
Y_series_1 200 0 0 192
Y_series_2 200 0 128 0
Y2_series 200 192 0 0
marker_lines 300 16 16 16
text_area_box 100 255 255 200
EOF_COLOURS
  return $ok
}
# The chart is drawn when the demo says so; the display may show it a moment later: take the picture
# again until it holds the chart (or for about a minute).
for _ in $(seq 300); do
  DISPLAY="$display" import -window root "$out"
  check && break
  sleep 0.2
done
echo "$out"
touch "$stop"
wait "$wine_pid" 2>/dev/null || true
wine_pid=""
[ -s "$build/chart_demo_export.jpg" ] || { echo "the demo wrote no JPEG export" >&2; exit 1; }
check report
