#!/usr/bin/env bash
# .ci/run against a stand-in script/test that records what it was given: CI's build is asked for
# whatever the runner exports (CI unset, empty or false), and script/test's status is CI's.
# Usage: ci_run_test.sh PATH/TO/.ci/run
set -uo pipefail
run=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/.ci" "$work/repo/script"
cp "$run" "$work/repo/.ci/run"
cat >"$work/repo/script/test" <<'FAKE'
#!/usr/bin/env bash
echo "CI=${CI-unset}"
exit 3
FAKE
chmod +x "$work/repo/script/test"
failures=0
for ci in - "" false true; do
  if [ "$ci" = - ]; then
    out=$(env -u CI bash "$work/repo/.ci/run" </dev/null)
  else
    out=$(CI=$ci bash "$work/repo/.ci/run" </dev/null)
  fi
  status=$?
  if [ "$out" != "CI=true" ] || [ "$status" -ne 3 ]; then
    echo "FAIL: runner's CI '${ci}': script/test saw '$out' and .ci/run gave status $status"
    failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ]
