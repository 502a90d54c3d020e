#!/usr/bin/env bash
# wine_run_test.sh WINE-RUN PREFIX EXIT_WITH.exe LEAVE_CHILD.exe
# Checks scripts/wine-run as CTest relies on it: a program's exit code comes back unchanged, the prefix's
# server is kept running between programs, and a program's output ends when the program ends, even where a
# process it started lives on with a copy of it.
set -uo pipefail
wine_run="$1" prefix="$2" program="$3" leave_child="$4"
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

# A program that leaves behind a process holding its output (as the desktop process that a program starts
# holds its error output): wine-run's output ends with the program, holds all that the program wrote (more
# than a pipe holds at once) in its order, and its exit code; the process left behind is still running
# then (it waits for its release, 60 s at most, so a wine-run that waits for it fails here instead of
# hanging). Error output is either the same pipe as the output or a file.
lines=$(( (300000 + 70) / 71 ))
expect_lines() { # the output expected, without CRs: out 1, [err,] the lines, out 2
  echo "out 1"
  [ "$1" = merged ] && echo "err"
  for ((i = 0; i < lines; i++)); do echo "0123456789012345678901234567890123456789012345678901234567890123456789"; done
  echo "out 2"
}
err_file=$(mktemp)
for errors in merged file; do
  name="corvane-wine-run-test-$$-$errors"
  if [ "$errors" = merged ]; then
    out=$("$wine_run" --prefix "$prefix" "$leave_child" "$name" 300000 5 2>&1)
  else
    out=$("$wine_run" --prefix "$prefix" "$leave_child" "$name" 300000 5 2>"$err_file")
  fi
  got=$?
  if ! "$wine_run" --prefix "$prefix" "$leave_child" --release "$name"; then
    echo "FAIL ($errors): wine-run ended only after the process the program left behind"
    fail=1
  fi
  [ "$got" = 5 ] || { echo "FAIL ($errors): exit code 5 came back as $got"; fail=1; }
  if ! diff <(expect_lines "$errors") <(printf '%s\n' "$out" | tr -d '\r') >/dev/null; then
    echo "FAIL ($errors): the output differs from the program's: $(printf '%s\n' "$out" | wc -l) lines," \
         "first '$(printf '%s\n' "$out" | head -1)', last '$(printf '%s\n' "$out" | tail -1)'"
    fail=1
  fi
  if [ "$errors" = file ] && [ "$(tr -d '\r' <"$err_file")" != err ]; then
    echo "FAIL (file): the error output in the file is '$(cat "$err_file")'"
    fail=1
  fi
done
rm -f "$err_file"
exit $fail
