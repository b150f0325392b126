#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to `fairway`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target fairway
exec "$top/build/fairway" "$@"
