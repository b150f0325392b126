#!/usr/bin/env bash
# Plays both courses with the autoplay for seeds 1 to 10 (each run from a fresh store, headless, in
# parallel), prints each run's summary and the aggregate, and checks the bounds the autoplay is
# held to: at least 95% of the holes cleared within their seven shots without the continue offer,
# and no more than par + 1.5 strokes a hole on average. Exit status 1 when a run fails or a bound
# is missed. Extra arguments go to every `fairway` run (say, --golfer 1 or --weather rainy).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fairway >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export FAIRWAY="$build/fairway" WORK="$work"
runs=()
for course in 1 2; do
    for seed in $(seq 1 10); do
        runs+=("$course $seed")
    done
done

# One run: its summary line, or a line saying how it failed.
play() {
    local course=$1 seed=$2 name="course$1-seed$2"
    if "$FAIRWAY" --headless --autoplay --course "$course" --seed "$seed" \
        --prefs "$WORK/$name.json" --log "$WORK/$name.log" "${@:3}" >"$WORK/$name.card" \
        2>"$WORK/$name.err"; then
        echo "course $course seed $seed: $(grep '^summary ' "$WORK/$name.card")"
    else
        echo "course $course seed $seed: failed: $(tail -n 1 "$WORK/$name.err")"
    fi
}
export -f play
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -I{} bash -c 'play {} "$@"' _ "$@" |
    sort -k2,2n -k4,4n >"$work/summaries"
cat "$work/summaries"

awk '
    / failed: / { failed++; next }
    {
        for (i = 1; i < NF; i++) field[$i] = $(i + 1)
        holes += field["holes"]; within += field["within_seven"]
        strokes += field["strokes"]; par += field["par"]; water += field["water"]
    }
    END {
        if (holes == 0) { print "no hole was played"; exit 1 }
        share = 100 * within / holes
        over = (strokes - par) / holes
        printf "runs failed: %d\n", failed
        printf "holes cleared within seven shots without the continue offer: %d of %d (%.1f%%; at least 95%% wanted)\n", within, holes, share
        printf "strokes: %d for a par of %d, %+.2f a hole (at most +1.50 wanted); water entries: %d\n", strokes, par, over, water
        exit (failed > 0 || share < 95 || over > 1.5) ? 1 : 0
    }' "$work/summaries"
