#!/usr/bin/env bash
# Window smoke test: the real game under a virtual display of 1366 x 768 with a fresh data folder.
# The window must appear with its title and fit the screen, the page must render, and pressing the page's
# Quit button (which calls quit_app) must end the process with status 0 and without any
# critical message from GTK or GLib. A data folder left by an earlier release must have been
# moved into place by then (the web view, which keeps its storage inside the data folder, must
# not create that folder first), and the window's size kept for the next start.
# Usage: window_smoke.sh PATH/TO/corvane   (needs xvfb-run, xdotool and ImageMagick)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"

inner() {
  local title="Corvane: College Rizadode"
  "$corvane" >"$work/corvane.log" 2>&1 &
  local pid=$!
  fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null || true
    cat "$work/corvane.log"
    exit 1
  }

  local window
  window=$(wait_for_window "$title")
  [ -n "$window" ] || fail "no window titled \"$title\""
  echo "window $window titled \"$title\""

  # The screen is the most common laptop size: the whole window, the Main Menu's last controls
  # included, is on it.
  local WIDTH=0 HEIGHT=0 X=0 Y=0 SCREEN=0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ $((X + WIDTH)) -gt "$screen_width" ] || [ $((Y + HEIGHT)) -gt "$screen_height" ]; then
    fail "the window (${WIDTH}x${HEIGHT} at $X,$Y) is not within the ${screen_width}x${screen_height} screen"
  fi
  echo "window ${WIDTH}x${HEIGHT} at $X,$Y fits the ${screen_width}x${screen_height} screen"

  local colours
  colours=$(wait_for_render "$window" "$work/shot.png")
  [ "$colours" -gt 20 ] || fail "the page did not render (a screenshot with $colours colours)"
  echo "page rendered ($colours colours)"

  # Quit is the Main Menu's last control: Tab enters the page at its first control, and two
  # steps back (out of the page, then in again from its end) reach Quit.
  # On a loaded machine the first keys can arrive before the menu takes focus, so they are sent
  # again every few seconds while the game still runs.
  local status=""
  deadline=$((SECONDS + 150))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool mousemove --window "$window" 200 400 click 1 2>/dev/null || true
    xdotool windowfocus --sync "$window" key Tab shift+Tab shift+Tab Return 2>/dev/null || true
    for _ in $(seq 50); do
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        break 2
      fi
      sleep 0.1
    done
  done
  [ -n "$status" ] || fail "still running 150 s after the first Quit"
  [ "$status" -eq 0 ] || fail "exit status $status after Quit"
  if grep -q -e "-CRITICAL" "$work/corvane.log"; then fail "a critical message was printed"; fi
  echo "quit with status 0, no critical message printed"
}
screen_width=1366 screen_height=768
if [ "${1:-}" = "--inside-display" ]; then
  corvane=$2 work=$3
  inner
  exit 0
fi

corvane=$(realpath "$1")
fresh_data_folder
mkdir -p "$XDG_DATA_HOME/com.corvane.college-rizadode/saves"
echo earlier >"$XDG_DATA_HOME/com.corvane.college-rizadode/saves/marker.txt"
xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" "$0" --inside-display "$corvane" "$work"

if [ ! -f "$XDG_DATA_HOME/com.corvane.rizadode/saves/marker.txt" ] || [ -e "$XDG_DATA_HOME/com.corvane.college-rizadode" ]; then
  echo "FAIL: the earlier data folder was not moved into place"
  find "$XDG_DATA_HOME" -maxdepth 2
  exit 1
fi
echo "earlier data folder moved into place"

# The size the window was left at is kept for the next start.
kept="$XDG_DATA_HOME/com.corvane.rizadode/window.json"
if ! grep -q '"width": [0-9]' "$kept" 2>/dev/null; then
  echo "FAIL: the window's size was not kept in $kept"
  exit 1
fi
echo "window size kept: $(tr -d ' \n' <"$kept")"
