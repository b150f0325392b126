#!/usr/bin/env bash
# Gate: every test executable runs once, all its tests in one process in a shuffled order, so that
# a test that leans on state another left behind (or on running alone) fails. Reuses the sanitizer
# build of scripts/test.sh (built here if missing). FAIRWAY_SHUFFLE_SEED picks another order.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-sanitize"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFAIRWAY_SANITIZE=ON \
        -DFAIRWAY_WERROR=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)"
source "$top/scripts/ci/test-environment.sh"
seed="${FAIRWAY_SHUFFLE_SEED:-1}"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each executable's output goes to a file of its own; a failing one's is printed at the end.
run_one() {
    local test=$1 seed=$2 logs=$3
    local log
    log="$logs/$(basename "$test").log"
    if (cd "$(dirname "$test")" && "$test" --gtest_shuffle --gtest_random_seed="$seed") \
        >"$log" 2>&1; then
        echo "passed $(basename "$test")"
    else
        echo "FAILED $(basename "$test") (seed $seed)"
        touch "$log.failed"
    fi
}
export -f run_one
find "$build/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x | sort |
    xargs -P "${FAIRWAY_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"
status=0
for failed in "$logs"/*.failed; do
    [[ -e "$failed" ]] || continue
    cat "${failed%.failed}"
    status=1
done
exit $status
