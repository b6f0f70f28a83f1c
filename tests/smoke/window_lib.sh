# Helpers shared by the window smoke tests (sourced). Each wait is bounded by time, not by tries:
# on a loaded machine each step can take a minute. CTest's timeout bounds the whole.

# Makes a scratch folder $work, removed on exit, with the game's data folder and home in it, and
# names no display: the test runs the game under a virtual display of its own.
fresh_data_folder() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export XDG_DATA_HOME="$work/data" HOME="$work/home"
  mkdir -p "$HOME"
  unset DISPLAY WAYLAND_DISPLAY
}

# Prints the id of the first window titled exactly $1 within 90 s; nothing when none appears.
wait_for_window() {
  local window="" deadline=$((SECONDS + 90))
  while [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --name "^$1\$" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  echo "$window"
}

# Prints how many colours window $1 shows once it is rendered, trying for 90 s (a flat fill
# shows few; text is drawn anti-aliased). $2 is a scratch file for the screenshot.
wait_for_render() {
  local colours=0 deadline=$((SECONDS + 90))
  while [ "$SECONDS" -lt "$deadline" ]; do
    import -window "$1" "$2" 2>/dev/null || true
    colours=$(identify -format '%k' "$2" 2>/dev/null || echo 0)
    [ "$colours" -gt 20 ] && break
    sleep 0.2
  done
  echo "$colours"
}

# Waits up to $2 seconds for process $1, a child of this shell, to end, and sets exit_status to
# its status; empty if it still runs. (Not for $( ): only this shell can wait for its child.)
wait_for_exit() {
  exit_status=""
  local deadline=$((SECONDS + $2))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if ! kill -0 "$1" 2>/dev/null; then
      exit_status=0
      wait "$1" || exit_status=$?
      return
    fi
    sleep 0.1
  done
}
