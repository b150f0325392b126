#!/usr/bin/env bash
# Frames per second of a rainy hole at 1280 x 720 on Mesa's software renderer (llvmpipe) with two
# rasteriser threads, the process held to two processor cores, drawn offscreen: builds the game
# (Release) and runs `fairway --bench`, which prints frames per second, the milliseconds of a frame
# split into game, physics and drawing (and the drawing's passes) and the processor time per frame
# over all threads. FRAMES (default 600) sets the measured frames, CORES (default 0,1) the two
# cores; extra arguments go to `fairway` (say, --render-scale 1 to draw the world at full size).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fairway >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The first hole of the second course in the rain, with the hole's help popups already seen.
printf '{"HelpWindow": 1, "isfirsthelp": 1, "Weather_set": 1, "HighMeadows": 1}\n' \
    >"$work/prefs.json"
echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), cores ${CORES:-0,1}"
SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
    taskset -c "${CORES:-0,1}" "$build/fairway" --bench "${FRAMES:-600}" --scene Mode2 \
    --prefs "$work/prefs.json" "$@"
