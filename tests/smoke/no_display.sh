#!/usr/bin/env bash
# The game started outside a desktop session (no display to open) says so on one line and stops
# with status 1: no abort and no crash report.
# Usage: no_display.sh PATH/TO/corvane
set -uo pipefail
corvane=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$HOME"
failures=0

# A display number no server holds: no lock file, no socket in the folder and none abstract.
free_display() {
  local n
  for n in $(seq 93 999); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
      ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; then
      echo ":$n"
      return
    fi
  done
  echo "FAIL: no free display number" >&2
  exit 1
}

spare=$(free_display) || exit 1

# What the environment names as the display: nothing, or a display no server answers.
for display in "" "$spare"; do
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$corvane" >"$work/out" 2>"$work/err" </dev/null
  else
    env -u WAYLAND_DISPLAY DISPLAY="$display" "$corvane" >"$work/out" 2>"$work/err" </dev/null
  fi
  status=$?
  said=$(grep -c "needs a desktop session" "$work/err")
  if [ "$status" -ne 1 ] || [ "$said" -ne 1 ]; then
    echo "FAIL: DISPLAY=\"$display\": status $status, expected 1 and one line saying so; printed:"
    cat "$work/err"
    failures=$((failures + 1))
  fi
  if [ -n "$(find "$XDG_DATA_HOME" -name 'crash-*' 2>/dev/null)" ]; then
    echo "FAIL: DISPLAY=\"$display\": a crash report was written"
    failures=$((failures + 1))
  fi
done
echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
