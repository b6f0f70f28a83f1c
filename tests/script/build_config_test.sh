#!/usr/bin/env bash
# script/build against a stand-in `cmake` that records its calls: the build folder is configured
# the way CI asks on every run (CI's -O3 with warnings as errors, else a developer's -O2), so a
# folder configured one way is configured again when the other is asked, and only then.
# Usage: build_config_test.sh PATH/TO/script/build
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/script" "$work/bin"
cp "$build" "$work/repo/script/build"
cat >"$work/bin/cmake" <<'FAKE'
#!/bin/sh
echo "$*" >>"$CALLS"
case "$1" in -S) mkdir -p build && : >build/build.ninja ;; esac
FAKE
chmod +x "$work/bin/cmake"
export CALLS="$work/calls"
failures=0

# CI value ("-" for unset), expected configure flags ("none" for no configure)
cases=(
  "- -O2 WERROR=OFF" "true -O3 WERROR=ON" "true none" "- -O2 WERROR=OFF" "- none" "false none"
)
for c in "${cases[@]}"; do
  read -r ci level werror <<<"$c"
  : >"$CALLS"
  if [ "$ci" = - ]; then
    env -u CI PATH="$work/bin:$PATH" bash "$work/repo/script/build" >"$work/out" 2>&1
  else
    CI=$ci PATH="$work/bin:$PATH" bash "$work/repo/script/build" >"$work/out" 2>&1
  fi
  configured=$(grep -c -- '^-S' "$CALLS")
  built=$(grep -c -- '^--build' "$CALLS")
  if [ "$built" -ne 1 ]; then
    echo "FAIL: CI=$ci: $built builds, expected 1"
    failures=$((failures + 1))
  elif [ "$level" = none ]; then
    if [ "$configured" -ne 0 ]; then
      echo "FAIL: CI=$ci: configured again though nothing changed: $(cat "$CALLS")"
      failures=$((failures + 1))
    fi
  elif [ "$configured" -ne 1 ] || ! grep -q -- "-DCORVANE_$werror" "$CALLS" ||
    ! grep -q -- "FLAGS_RELWITHDEBINFO=$level " "$CALLS"; then
    echo "FAIL: CI=$ci: expected one configure with $level and $werror, got: $(cat "$CALLS")"
    failures=$((failures + 1))
  elif ! grep -q "build: configuring a" "$work/out"; then
    echo "FAIL: CI=$ci: the reconfigure was not said: $(cat "$work/out")"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
