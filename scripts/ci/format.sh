#!/usr/bin/env bash
# Gate: every C++ source and header the project keeps is formatted with the committed
# .clang-format (clang-format -i FILE fixes one).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
git -c safe.directory="$top" ls-files -z '*.cpp' '*.h' | xargs -0 -P "${FAIRWAY_JOBS:-$(nproc)}" -n 40 \
    clang-format --dry-run -Werror
