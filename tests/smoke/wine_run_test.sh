#!/usr/bin/env bash
# wine_run_test.sh WINE-RUN PREFIX EXIT_WITH.exe
# Checks scripts/wine-run as CTest relies on it: a program's exit code comes back unchanged, and the
# prefix's server is kept running between programs.
set -uo pipefail
wine_run="$1" prefix="$2" program="$3"
fail=0

for code in 0 1 7 42; do
  "$wine_run" --prefix "$prefix" "$program" "$code"
  got=$?
  if [ "$got" != "$code" ]; then
    echo "FAIL: exit code $code came back as $got"
    fail=1
  fi
done

# The runs above leave the server running: the next ones are served by that same server, not by one
# started for each program (which is what makes a test program start slowly).
server_of_prefix() {
  local pid
  for pid in $(pgrep wineserver); do
    if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$prefix"; then echo "$pid"; fi
  done
}
before=$(server_of_prefix)
if [ -z "$before" ]; then
  echo "FAIL: no server is left running for $prefix"
  fail=1
fi
for _ in 1 2 3; do
  "$wine_run" --prefix "$prefix" "$program" 0
done
after=$(server_of_prefix)
if [ -n "$before" ] && [ "$after" != "$before" ]; then
  echo "FAIL: the server changed from '$before' to '$after' between programs"
  fail=1
fi
exit $fail
