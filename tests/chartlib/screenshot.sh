#!/usr/bin/env bash
# screenshot.sh [BUILD_DIR]: shows chartlib_demo.exe (two series, Y2 axis, legend, markers, text areas) on a
# virtual display inside Wine's virtual desktop and saves BUILD_DIR/chart_screenshot.png (and the chart's own
# JPEG export beside it, chart_demo_export.jpg). Run by hand after building the Windows build.
set -euo pipefail

src="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$src/build/windows}" && pwd)"
exe="$build/tests/chartlib/chartlib_demo.exe"
out="$build/chart_screenshot.png"
ready="$build/chart_demo.ready"
[ -x "$exe" ] || { echo "no $exe: build the Windows build first" >&2; exit 2; }

winpath() { echo "Z:$1" | tr / '\\'; }

display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 2; }

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wine_pid=""
cleanup() {
  [ -n "$wine_pid" ] && kill "$wine_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

rm -f "$ready" "$out" "$build/chart_demo_export.jpg"
# The first run with a display makes a prefix of its own (a minute or two).
DISPLAY="$display" "$src/scripts/wine-run" --prefix "$build/wineprefix" --display \
  explorer /desktop=Corvane,1280x800 "$(winpath "$exe")" --seconds 30 \
  --ready "$(winpath "$ready")" --jpeg "$(winpath "$build/chart_demo_export.jpg")" >/dev/null 2>&1 &
wine_pid=$!

for _ in $(seq 1800); do [ -e "$ready" ] && break; sleep 0.1; done
[ -e "$ready" ] || { echo "the demo never drew its chart" >&2; exit 1; }
sleep 1
DISPLAY="$display" import -window root "$out"
echo "$out"
wait "$wine_pid" 2>/dev/null || true
wine_pid=""
