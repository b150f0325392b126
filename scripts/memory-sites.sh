#!/usr/bin/env bash
# Where the heap goes at its peak on a rainy hole (the memory row of scripts/bench-neverputt.sh):
# runs the first hole of High Meadows in the rain in a 1280 x 720 window on a virtual X display
# (Xvfb) on Mesa's software renderer under heaptrack for RUN_SECONDS (default 20), then prints the
# shader programs it built and the heap at its peak by the place that asked for it: the innermost
# frame of the game, the engine or a library's entry point (alcCreateContext, say) on each
# allocation's stack, so that what a driver allocates inside a call of ours (a shader compile, a
# texture upload) counts at that call.
# The peak's moment moves from run to run with the driver's passing allocations (its compiles as
# a frame first draws with a program), so compare places over a few runs. LIMIT (default 30) sets
# the places printed, CORES (default 0,1) the two cores, DISPLAY_NUMBER (default 79) the display;
# FAIRWAY_BINARY profiles a fairway built elsewhere instead of building one. Extra arguments go to
# the run. Installs what is missing with apt-get.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
display=":${DISPLAY_NUMBER:-79}"

# shellcheck source=lib/window-run.sh
source "$top/scripts/lib/window-run.sh"
install_missing heaptrack xvfb xdotool
choose_fairway "$top" "$top/build-release"
start_display "$display"

printf '%s\n' '{"HelpWindow": 1, "isfirsthelp": 1, "Weather_set": 1, "HighMeadows": 1}' \
    >"$work/prefs.json"
printf '%s\n' 'seconds 6.5' 'frames 100000' >"$work/stay.script"
taskset -c "${CORES:-0,1}" heaptrack -o "$work/heap" "$fairway" --scene Mode2 \
    --prefs "$work/prefs.json" --log "$work/fairway.log" --script "$work/stay.script" "$@" \
    >/dev/null 2>&1 &
tracer=$!
sleep "${RUN_SECONDS:-20}"
# heaptrack runs the game as its child: the game ends, and heaptrack writes its file.
pkill -P "$tracer" -x "$(basename "$fairway" | cut -c1-15)" || true
wait "$tracer" 2>/dev/null || true

# The shader programs the run built, in order: each keeps about a megabyte of generated code.
grep -h 'OpenGL program built' "$work/fairway.log" || true
heaptrack_print -f "$work"/heap.*zst --print-peaks 0 --print-allocators 0 --print-leaks 0 \
    --print-temporary 0 -F "$work/stacks" --flamegraph-cost-type peak 2>/dev/null |
    grep -E '^(peak heap memory consumption|total runtime)' || true
# Each line of the stacks: "outermost;...;innermost; BYTES". The innermost frame with a name of
# its own (neither an address, nor the standard library's, nor a line of a library's source).
awk -v limit="${LIMIT:-30}" '
    {
        bytes = $NF
        stack = substr($0, 1, length($0) - length($NF) - 1)
        n = split(stack, frames, ";")
        place = "(no frame of the game)"
        for (i = n; i >= 1; i--) {
            frame = frames[i]
            if (frame == "" || frame ~ / \(/) continue
            if (frame ~ /^(0x|std::|operator new|__gnu|void std|<)/) continue
            place = frame
            break
        }
        sites[place] += bytes
        total += bytes
    }
    END {
        printf "%8.2f MiB  at the peak, by the place that asked for it:\n", total / 1048576
        count = 0
        for (place in sites) order[++count] = place
        for (i = 2; i <= count; i++)
            for (j = i; j > 1 && sites[order[j - 1]] < sites[order[j]]; j--) {
                swap = order[j]; order[j] = order[j - 1]; order[j - 1] = swap
            }
        for (i = 1; i <= count && i <= limit; i++)
            printf "%8.2f MiB  %s\n", sites[order[i]] / 1048576, substr(order[i], 1, 150)
    }' "$work/stacks"
