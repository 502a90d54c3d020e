#!/usr/bin/env bash
# wine_run_test.sh WINE-RUN PREFIX EXIT_WITH.exe
# Checks scripts/wine-run as CTest relies on it: a program's exit code comes back unchanged, and with the
# prefix's server running a trivial program starts and ends well under a second.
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

# The runs above leave the server running. Best of five, so that one slow start on a busy machine does not
# count; a start that has to bring up a server or a prefix takes a second or more.
best=""
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  "$wine_run" --prefix "$prefix" "$program" 0
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
done
echo "wine-run: a trivial program took ${best} ms (best of 5) with the server running"
if [ "$best" -ge 700 ]; then
  echo "FAIL: a trivial program should start well under a second"
  fail=1
fi
exit $fail
