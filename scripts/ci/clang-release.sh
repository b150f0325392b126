#!/usr/bin/env bash
# Gate: clang builds everything (warnings are errors) as Release at -O2, and every test runs on
# that build, for the faults optimisation brings out. Its compile database is the one
# scripts/ci/tidy.sh reads.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-clang"
CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DFAIRWAY_WERROR=ON \
    >/dev/null
cmake --build "$build" -j "${FAIRWAY_JOBS:-$(nproc)}"
source "$top/scripts/ci/test-environment.sh"
ctest --test-dir "$build" --output-on-failure -j "${FAIRWAY_JOBS:-$(nproc)}"
