#!/usr/bin/env bash
# script/format --check and script/check_layout in an exported tree (no .git): they check the
# tree's own files, pass a clean tree, fail on a badly formatted or badly laid-out file, and
# leave alone what .gitignore names (a build folder).
# Usage: tree_checks_test.sh PATH/TO/SOURCE-TREE
set -uo pipefail
source_tree=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GIT_CEILING_DIRECTORIES=$work
failures=0

# The smallest tree the checks run in: the scripts, the format and lint settings, the
# interface's tools, and one tidy file of each kind.
make_tree() {
  local tree=$1
  mkdir -p "$tree/ui/src" "$tree/app/area"
  cp -r "$source_tree/script" "$tree/"
  cp "$source_tree"/{.clang-format,.gitignore,.prettierrc.json,.prettierignore} "$tree/"
  cp "$source_tree"/ui/{package.json,eslint.config.js} "$tree/ui/"
  ln -s "$source_tree/ui/node_modules" "$tree/ui/node_modules"
  printf 'int answer = 42;\n' >"$tree/app/area/tidy.cpp"
  printf 'export const answer = 42;\n' >"$tree/ui/src/tidy.ts"
}

# script, file planted ("-" for none), its text, expected exit status
cases=(
  "format - - 0"
  "check_layout - - 0"
  "format app/area/untidy.cpp int__answer=42; 1"
  "format ui/src/untidy.ts export_const_answer=42 1"
  "format build/generated.cpp int__answer=42; 0"
  "check_layout app/area/include.cpp #include_\"tidy.hpp\" 1"
  "check_layout app/area/other.cpp namespace_app::other_{} 1"
)
for c in "${cases[@]}"; do
  read -r script file text expected <<<"$c"
  tree="$work/tree-$script-${file//\//-}"
  make_tree "$tree"
  if [ "$file" != "-" ]; then
    mkdir -p "$(dirname "$tree/$file")"
    printf '%s\n' "${text//_/ }" >"$tree/$file"
  fi
  args=()
  [ "$script" = format ] && args=(--check)
  (cd "$tree" && "script/$script" "${args[@]}") >"$work/out" 2>&1 </dev/null
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $script with $file: exit status $status, expected $expected; printed:"
    cat "$work/out"
    failures=$((failures + 1))
  elif [ "$expected" -ne 0 ] && ! grep -q "${file##*/}" "$work/out"; then
    echo "FAIL: $script with $file: the failure does not name the file; printed:"
    cat "$work/out"
    failures=$((failures + 1))
  fi
done
echo "$((${#cases[@]} - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
