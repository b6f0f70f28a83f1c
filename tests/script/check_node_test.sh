#!/usr/bin/env bash
# script/check-node against stand-in `node` and `npm` programs: it lets recent versions pass and
# stops older or missing ones with one line on the error stream.
# Usage: check_node_test.sh PATH/TO/check-node
set -uo pipefail
check=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# version ("" for no node), npm present (yes/no), expected exit status
cases=(
  "v20.19.0 yes 0" "v20.20.2 yes 0" "v22.12.0 yes 0" "v24.1.0 yes 0"
  "v18.19.0 yes 1" "v20.18.3 yes 1" "v21.7.3 yes 1" "v22.11.0 yes 1" "v20.19.0 no 1"
  "garbage yes 1" "- yes 1"
)
for c in "${cases[@]}"; do
  read -r version npm expected <<<"$c"
  bin="$work/bin-$version-$npm"
  mkdir -p "$bin"
  if [ "$version" != "-" ]; then printf '#!/bin/sh\necho %s\n' "$version" >"$bin/node"; fi
  if [ "$npm" = yes ]; then printf '#!/bin/sh\nexit 0\n' >"$bin/npm"; fi
  chmod +x "$bin"/* 2>/dev/null
  PATH="$bin" /bin/bash "$check" >"$work/out" 2>"$work/err"
  status=$?
  lines=$(wc -l <"$work/err")
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: node $version, npm $npm: exit status $status, expected $expected"
    failures=$((failures + 1))
  elif [ "$expected" -eq 1 ] && { [ "$lines" -ne 1 ] || ! grep -q "needs Node.js 20.19+ or 22.12+" "$work/err"; }; then
    echo "FAIL: node $version, npm $npm: expected one line saying what to install, got:"
    cat "$work/err"
    failures=$((failures + 1))
  elif [ "$expected" -eq 0 ] && [ -s "$work/err" ]; then
    echo "FAIL: node $version, npm $npm: printed $(cat "$work/err")"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
