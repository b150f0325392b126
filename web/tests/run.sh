#!/usr/bin/env bash
# The tests of the browser build in BUILD (scripts/web.sh test): the headless tests compiled to
# WebAssembly and run under node (this standard library against the desktop's), then the browser
# tests in Debian's chromium. The headless tests run in a shuffled order, as the desktop's shuffled
# gate runs them, so that a test leaning on what another left behind fails here too;
# FAIRWAY_SHUFFLE_SEED picks another order.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
# Tests of the machine's own file system (FIFOs, sockets, devices, a writer process killed part
# way), which neither a browser nor WebAssembly under node has.
not_here="PrefsHostileTest.*:PrefsStoreTest.AWriterKilled*:ScriptParserTest.LoadsAFileAndReportsOneItCannotRead"
seed="${FAIRWAY_SHUFFLE_SEED:-1}"
failed=0
for test in "$build"/tests/test_*.js; do
    name=$(basename "$test" .js)
    if node "$test" --gtest_brief=1 --gtest_shuffle "--gtest_random_seed=$seed" \
        "--gtest_filter=-$not_here" > "$build/$name.log" 2>&1; then
        echo "$name: $(grep -E '^\[  PASSED  \]' "$build/$name.log")"
    else
        failed=1
        echo "$name FAILED (shuffled with seed $seed):"
        grep -E '^\[  FAILED  \]|Failure|Aborted' "$build/$name.log" | head -20
    fi
done
[[ $failed -eq 0 ]] || { echo "WebAssembly tests failed (logs in $build)"; exit 1; }

cd "$here"
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund --silent
export SITE="$build/site" SHOTS="${SHOTS:-$build/screenshots}"
exec node --test --test-concurrency=1 web.test.mjs
