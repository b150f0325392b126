#!/usr/bin/env bash
# Gate: a ThreadSanitizer build of the tests whose code starts threads (the simulated ad
# networks' workers and the game's ad network, the log written from them, the scene loader and
# the store's saves in a window), each run once.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-tsan"
tests=(test_platform_ads test_ads test_platform_core test_platform_scenes test_platform_prefs)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFAIRWAY_TSAN=ON \
    -DFAIRWAY_WERROR=ON -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${FAIRWAY_JOBS:-$(nproc)}" --target "${tests[@]}"
source "$top/scripts/ci/test-environment.sh"
cd "$build/tests"
for test in "${tests[@]}"; do
    echo "== $test"
    "./$test" --gtest_brief=1
done
