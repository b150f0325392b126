#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings are errors) and runs every test. Tests that need an OpenGL context or a sound device
# fail here when there is none (FAIRWAY_REQUIRE_DEVICES=1); SDL's offscreen video driver and
# OpenAL Soft's null driver provide both without a display or sound card.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
build="$top/build-sanitize"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFAIRWAY_SANITIZE=ON \
    -DFAIRWAY_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
source "$top/scripts/ci/test-environment.sh"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
