#!/usr/bin/env bash
# The game ended by a signal ends as on Quit: SIGTERM (a session's log-out) and SIGINT (Ctrl-C)
# each give status 0 with the window's size kept for the next start. A second start while the
# game runs says why on the terminal as well as in its dialog, and stops with status 1.
# Usage: signal_smoke.sh PATH/TO/corvane   (needs xvfb-run, xdotool and ImageMagick)
set -euo pipefail
source "$(dirname "$0")/window_lib.sh"
title="Corvane: College Rizadode"
already="The game is already running. Close it before starting it again."

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    echo "--- $log"
    cat "$log"
  done
  exit 1
}

# Starts the game, waits for its window to render and sets pid and window.
start_game() {
  "$corvane" >"$work/$1.log" 2>&1 &
  pid=$!
  window=$(wait_for_window "$title")
  [ -n "$window" ] || fail "$1: no window titled \"$title\""
  local colours
  colours=$(wait_for_render "$window" "$work/shot.png")
  [ "$colours" -gt 20 ] || fail "$1: the page did not render"
}

# Resizes the running game's window to $2 x $3, sends it signal $1 and checks that it ends with
# status 0, keeping that size.
end_by_signal() {
  xdotool windowsize --sync "$window" "$2" "$3" || fail "the window could not be resized"
  sleep 1
  kill "-$1" "$pid"
  wait_for_exit "$pid" 60
  [ -n "$exit_status" ] || fail "still running 60 s after SIG$1"
  [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after SIG$1"
  local kept
  kept=$(tr -d ' \n' <"$data/window.json" 2>/dev/null || true)
  case "$kept" in
    *"\"width\":$2,"*"\"height\":$3"*) ;;
    *) fail "after SIG$1 the kept size reads '$kept', not ${2}x$3" ;;
  esac
  echo "SIG$1: status 0, size ${2}x$3 kept"
}

inner() {
  start_game first
  echo "window $window shown"

  "$corvane" >"$work/second.log" 2>&1 &
  local second=$!
  local deadline=$((SECONDS + 90))
  until grep -qxF "$already" "$work/second.log" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "a second start printed no line saying why"
    kill -0 "$second" 2>/dev/null || fail "a second start ended without saying why"
    sleep 0.2
  done
  # Its dialog is the second process's only window; OK closes it.
  local dialog=""
  deadline=$((SECONDS + 60))
  while [ -z "$dialog" ] && [ "$SECONDS" -lt "$deadline" ]; do
    dialog=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | head -1) || true
    sleep 0.2
  done
  [ -n "$dialog" ] || fail "a second start showed no dialog"
  deadline=$((SECONDS + 60))
  exit_status=""
  while [ -z "$exit_status" ] && [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$dialog" key Return 2>/dev/null || true
    wait_for_exit "$second" 3
  done
  [ "$exit_status" = 1 ] || fail "a second start ended with status '${exit_status}', not 1"
  echo "second start: said why and stopped with status 1"

  end_by_signal TERM 1100 700
  start_game again
  local WIDTH=0 HEIGHT=0 X=0 Y=0 SCREEN=0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq 1100 ] && [ "$HEIGHT" -eq 700 ] || fail "opened at ${WIDTH}x$HEIGHT, not 1100x700"
  echo "the next start opened at 1100x700"
  end_by_signal INT 1150 720
}

if [ "${1:-}" = "--inside-display" ]; then
  corvane=$2 work=$3 data=$4
  inner
  exit 0
fi
corvane=$(realpath "$1")
fresh_data_folder
xvfb-run -a -s "-screen 0 1366x768x24" "$0" --inside-display "$corvane" "$work" \
  "$XDG_DATA_HOME/com.corvane.rizadode"
