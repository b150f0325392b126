#!/usr/bin/env bash
# Frames per second of Fairway's screens at 1280 x 720 on Mesa's software renderer (llvmpipe) with
# two rasteriser threads, the process held to two processor cores, drawn offscreen: builds the
# game (Release) and runs `fairway --bench` on each screen, which prints frames per second, the
# milliseconds of a frame split into game, physics and drawing (and the drawing's passes) and the
# processor time per frame over all threads. The screens: the title menu, the first hole of
# Pebble Beach in the sun and under clouds, the first hole of High Meadows in the rain, and the
# rainy hole with the world at full size (--render-scale 1, what a GPU draws). Offscreen every
# frame is drawn, changed or not; scripts/bench-neverputt.sh measures the window (where unchanged
# frames are not drawn again) against neverputt. FRAMES (default 600) sets the measured frames,
# CORES (default 0,1) the two cores, SCREENS the screens (default "title sunny cloudy rainy
# scale1"); extra arguments go to every `fairway` run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fairway >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), cores ${CORES:-0,1}"
# The hole's help popups already seen.
seen='"HelpWindow": 1, "isfirsthelp": 1'
bench() { # NAME STORE_JSON FAIRWAY_ARGUMENTS...
    local name=$1
    printf '%s\n' "$2" >"$work/prefs.json"
    shift 2
    echo "== $name"
    SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
        ALSOFT_DRIVERS=null taskset -c "${CORES:-0,1}" "$build/fairway" --bench "${FRAMES:-600}" \
        --prefs "$work/prefs.json" "$@"
}
extra=("$@")
for screen in ${SCREENS:-title sunny cloudy rainy scale1}; do
    case $screen in
    title) bench title '{}' --scene Home "${extra[@]}" ;;
    sunny) bench sunny "{$seen, \"Weather_set\": 0}" --scene Mode1 "${extra[@]}" ;;
    cloudy) bench cloudy "{$seen, \"Weather_set\": 2}" --scene Mode1 "${extra[@]}" ;;
    rainy) bench rainy "{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}" --scene Mode2 "${extra[@]}" ;;
    scale1)
        bench "rainy at full size" "{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}" --scene Mode2 \
            --render-scale 1 "${extra[@]}"
        ;;
    *) echo "bench-render: unknown screen $screen" >&2 && exit 2 ;;
    esac
done
