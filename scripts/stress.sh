#!/usr/bin/env bash
# The stress runs, on a Release build, in parallel on the cores given:
#   - the random player (fairway --headless --monkey SEED) over several seeds, FRAMES frames in all;
#   - a kill test of the store: a run saving its store every frame is killed with SIGKILL at a
#     random moment, KILLS times; each time the store must parse and hold a whole value, and the
#     next start must leave no temporary file beside it;
#   - random shots on every hole of both courses (tools/random_shots), over several seeds.
# Prints a table (runs, frames, scenes reached, faults) and each fault; exit status 1 if any.
#
#   scripts/stress.sh [CORES [FRAMES [KILLS]]]     defaults: all cores, 1000000, 200
# FAIRWAY_BUILD names a build folder to use (default: build-release, configured for Release).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cores=${1:-$(nproc)}
frames=${2:-1000000}
kills=${3:-200}
monkey_seeds=8
shot_seeds=4
shots_per_hole=5

build=${FAIRWAY_BUILD:-$top/build-release}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fairway random_shots >/dev/null
export FAIRWAY="$build/fairway" SHOTS="$build/tools/random_shots"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WORK="$work"

# --- The random player -------------------------------------------------------------------------
monkey() {
    local seed=$1 frames=$2
    "$FAIRWAY" --headless --monkey "$seed" --frames "$frames" --prefs "$WORK/monkey$seed.json" \
        --log "$WORK/monkey$seed.log" >"$WORK/monkey$seed.out" 2>"$WORK/monkey$seed.err" || true
}
export -f monkey
per_seed=$(((frames + monkey_seeds - 1) / monkey_seeds))
seq 1 "$monkey_seeds" | xargs -P "$cores" -I{} bash -c "monkey {} $per_seed"
monkey_frames=0
monkey_faults=0
monkey_scenes=""
for seed in $(seq 1 "$monkey_seeds"); do
    line=$(grep '^monkey seed ' "$work/monkey$seed.out" || echo "monkey seed $seed: 0 frames, scenes, faults 1")
    run_frames=$(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")
    run_faults=$(sed -E 's/.*faults ([0-9]+)$/\1/' <<<"$line")
    monkey_frames=$((monkey_frames + run_frames))
    monkey_faults=$((monkey_faults + run_faults))
    monkey_scenes="$monkey_scenes $(sed -E 's/.*scenes (.*), faults.*/\1/' <<<"$line")"
    if [ "$run_faults" != 0 ]; then
        echo "monkey seed $seed: $(tail -n 1 "$work/monkey$seed.err")" >>"$work/faults"
    fi
done
monkey_scenes=$(tr ' ' '\n' <<<"$monkey_scenes" | sed '/^$/d' | sort -u | tr '\n' ' ')

# --- The kill test of the store ----------------------------------------------------------------
# A script that changes the store in every frame, with a large entry so that a save takes long
# enough to be killed in the middle.
script="$work/saves.script"
{
    printf 'prefs padding %s\n' "$(head -c 60000 /dev/zero | tr '\0' 'p')"
    for i in $(seq 1 20000); do printf 'prefs counter %d\nframes 1\n' "$i"; done
} >"$script"
store="$work/kill/prefs.json"
mkdir -p "$work/kill"
kill_faults=0
left_before=0
for round in $(seq 1 "$kills"); do
    "$FAIRWAY" --headless --scene Home --script "$script" --prefs "$store" --log /dev/null \
        >/dev/null 2>&1 &
    pid=$!
    # From the start's first saves to some hundreds of them.
    sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    left_before=$((left_before + $(find "$work/kill" -name 'prefs.json.tmp.*' | wc -l)))
    if [ -e "$store" ] && ! grep -Eq '^  "counter": [0-9]+,?$' "$store"; then
        echo "store kill $round: the store holds no whole counter" >>"$work/faults"
        kill_faults=$((kill_faults + 1))
    fi
    # The next start reads the store (moving it aside if it does not parse) and clears the
    # temporaries of killed writers.
    "$FAIRWAY" --headless --scene Home --frames 1 --prefs "$store" --log "$work/kill/start.log" \
        >/dev/null 2>&1
    if ls "$work/kill" | grep -q 'corrupt'; then
        echo "store kill $round: $(grep 'Preferences' "$work/kill/start.log" | tail -n 1)" >>"$work/faults"
        kill_faults=$((kill_faults + 1))
        rm -f "$work"/kill/*corrupt*
    fi
    if find "$work/kill" -name 'prefs.json.tmp.*' | grep -q .; then
        echo "store kill $round: a temporary is left after the next start" >>"$work/faults"
        kill_faults=$((kill_faults + 1))
    fi
    rm -f "$work/kill/start.log"
done

# --- Random shots on every hole ----------------------------------------------------------------
shots() {
    "$SHOTS" "$1" "$2" >"$WORK/shots$1.out" 2>&1 || true
}
export -f shots
seq 1 "$shot_seeds" | xargs -P "$cores" -I{} bash -c "shots {} $shots_per_hole"
shot_frames=0
shot_faults=0
shot_count=0
holes=0
for seed in $(seq 1 "$shot_seeds"); do
    line=$(grep '^seed ' "$work/shots$seed.out" || echo "seed $seed: 0 frames, 0 holes, 1 faults")
    shot_frames=$((shot_frames + $(sed -E 's/.*: ([0-9]+) frames.*/\1/' <<<"$line")))
    holes=$((holes + $(sed -E 's/.*, ([0-9]+) holes.*/\1/' <<<"$line")))
    shot_faults=$((shot_faults + $(sed -E 's/.*, ([0-9]+) faults$/\1/' <<<"$line")))
    shot_count=$((shot_count + $(awk '$1 ~ /^[12]$/ { n += $3 } END { print n + 0 }' "$work/shots$seed.out")))
    grep '  fault: ' "$work/shots$seed.out" | sed "s/^  fault: /random shots seed $seed: /" >>"$work/faults" || true
done

printf '%-14s %6s %9s  %-30s %6s\n' run runs frames "scenes reached" faults
printf '%-14s %6d %9d  %-30s %6d\n' "monkey" "$monkey_seeds" "$monkey_frames" "$monkey_scenes" \
    "$monkey_faults"
printf '%-14s %6d %9s  %-30s %6d\n' "store kills" "$kills" "-" \
    "temporaries left: $left_before" "$kill_faults"
printf '%-14s %6d %9d  %-30s %6d\n' "random shots" "$shot_seeds" "$shot_frames" \
    "$holes holes, $shot_count shots" "$shot_faults"
if [ -s "$work/faults" ]; then
    cat "$work/faults"
    exit 1
fi
