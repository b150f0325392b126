#!/usr/bin/env bash
# Gate: clang-tidy with the committed .clang-tidy over every source the project compiles, held at
# zero findings. It reads the compile database of the clang build (scripts/ci/clang-release.sh),
# configuring that build when it is missing; nothing needs to be compiled first.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-clang"
if [[ ! -f "$build/compile_commands.json" ]]; then
    CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DFAIRWAY_WERROR=ON \
        >/dev/null
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# Only the project's own files: the generated font array is left out.
run-clang-tidy -p "$build" -j "${FAIRWAY_JOBS:-$(nproc)}" -quiet \
    "^$top/(src|tests|benchmarks|tools)/" >"$log" 2>&1 || status=$?
# The findings, without the counts of suppressed warnings in library headers.
grep -v -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' \
    "$log" || true
exit $status
