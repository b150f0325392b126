#!/usr/bin/env bash
# Frames per second of Fairway's screens at 1280 x 720 on Mesa's software renderer (llvmpipe) with
# two rasteriser threads, the process held to two processor cores, drawn offscreen: builds the
# game (Release) and runs `fairway --bench` on each screen, which prints frames per second, the
# milliseconds of a frame split into game, physics and drawing (and the drawing's passes) and the
# processor time per frame over all threads. The screens: the title menu, the first hole of
# Pebble Beach in the sun and under clouds, the first hole of High Meadows in the rain, and the
# rainy hole with the world at full size (--render-scale 1, what a GPU draws), each measured in the
# aiming view (after a lead-in past the hole's opening fly-over), and the sunny hole with the ball
# in the air (flight: a script plays the opening and a shot at half power, as
# scripts/bench-neverputt.sh does). Offscreen every frame is drawn, changed or not;
# scripts/bench-neverputt.sh measures the window (where unchanged frames are not drawn again)
# against neverputt. FRAMES (default 600) sets the measured frames (not the flight's: its first
# 3 seconds), CORES (default 0,1) the two cores, SCREENS the screens (default "title sunny cloudy
# rainy scale1 flight"), FAIRWAY_BINARY a fairway built elsewhere to measure instead of building
# one (one that knows --bench-lead-in); extra arguments go to every `fairway` run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n "${FAIRWAY_BINARY:-}" ]]; then
    fairway=$FAIRWAY_BINARY
else
    build="$top/build-release"
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
    cmake --build "$build" --target fairway >/dev/null
    fairway=$build/fairway
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), cores ${CORES:-0,1}"
# The hole's help popups already seen.
seen='"HelpWindow": 1, "isfirsthelp": 1'
# A hole opens with a 6.5 s fly-over from the green to the tee: the hole rows are measured after it,
# in the aiming view the player spends the hole in.
aiming=(--bench-lead-in 390)
bench() { # NAME STORE_JSON FAIRWAY_ARGUMENTS...
    local name=$1
    printf '%s\n' "$2" >"$work/prefs.json"
    shift 2
    echo "== $name"
    SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 \
        ALSOFT_DRIVERS=null taskset -c "${CORES:-0,1}" "$fairway" --bench "${FRAMES:-600}" \
        --prefs "$work/prefs.json" "$@"
}
# The flight: a lead-in plays the opening, the held shot button and the second before the ball
# leaves (525 frames, less the bench's 120 of warm-up), then the flight's first 3 seconds are
# measured. The passes are timed after the measured frames, so a second run with a lead-in one
# second shorter and a second of measured frames before the shot times them over the flight's
# first 2 seconds. FLIGHT_RUNS (default 5) pairs are run, one after the other, and the medians
# printed.
shot_frames=$((60 * 6 + 30 + 75 + 60))
flight_frames=180
# The FIELD-th word of the REPORT's line that starts with PREFIX.
figure() { # REPORT PREFIX FIELD
    awk -v prefix="$2" -v field="$3" 'index($0, prefix) == 1 {print $field}' <<<"$1"
}
flight() { # FAIRWAY_ARGUMENTS...
    printf 'seconds 6.5\npress ShotButton\nframes 75\nrelease\nseconds 1\nframes 100000\n' \
        >"$work/flight.script"
    local sunny="{$seen, \"Weather_set\": 0}" measured timed runs=""
    for _ in $(seq "${FLIGHT_RUNS:-5}"); do
        measured=$(FRAMES=$flight_frames bench flight "$sunny" --scene Mode1 \
            --script "$work/flight.script" --bench-lead-in $((shot_frames - 120)) "$@")
        timed=$(FRAMES=60 bench flight "$sunny" --scene Mode1 --script "$work/flight.script" \
            --bench-lead-in $((shot_frames - 180)) "$@")
        runs+="$(figure "$measured" 'milliseconds per frame:' 4) "
        runs+="$(figure "$measured" 'processor time per frame:' 5) $(figure "$timed" drawing 0)"
        runs+=$'\n'
    done
    echo "== flight (the ball in the air and rolling, its first 3 s; medians of ${FLIGHT_RUNS:-5})"
    awk '
        function median(list, count,   i, j, t) {
            for (i = 2; i <= count; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
                t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
            return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
        }
        NF {
            ++runs; ms[runs] = $1; cpu[runs] = $2
            for (i = 1; i <= NF; i++) if ($i ~ /^(shadows|surfaces|particles|upscale|interface)$/) {
                pass[$i, runs] = $(i + 1) + 0; names[$i] = 1 }
        }
        END {
            wall = median(ms, runs)
            printf "frames per second: %.1f\nmilliseconds per frame: %.2f\n", 1000 / wall, wall
            printf "processor time per frame: %.2f ms over all threads\n", median(cpu, runs)
            line = "drawing passes, each waited for (its first 2 s), ms:"
            split("shadows surfaces particles upscale interface", order, " ")
            for (k = 1; k <= 5; k++) {
                for (r = 1; r <= runs; r++) list[r] = pass[order[k], r]
                line = line sprintf(" %s %.2f%s", order[k], median(list, runs), k < 5 ? "," : "")
            }
            print line
        }' <<<"$runs"
}
extra=("$@")
for screen in ${SCREENS:-title sunny cloudy rainy scale1 flight}; do
    case $screen in
    title) bench title '{}' --scene Home "${extra[@]}" ;;
    sunny) bench sunny "{$seen, \"Weather_set\": 0}" --scene Mode1 "${aiming[@]}" "${extra[@]}" ;;
    cloudy) bench cloudy "{$seen, \"Weather_set\": 2}" --scene Mode1 "${aiming[@]}" "${extra[@]}" ;;
    rainy)
        bench rainy "{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}" --scene Mode2 "${aiming[@]}" \
            "${extra[@]}"
        ;;
    scale1)
        bench "rainy at full size" "{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}" --scene Mode2 \
            --render-scale 1 "${aiming[@]}" "${extra[@]}"
        ;;
    flight) flight "${extra[@]}" ;;
    *) echo "bench-render: unknown screen $screen" >&2 && exit 2 ;;
    esac
done
