#!/usr/bin/env bash
# Processor time per frame of a hole played in a window, Fairway against neverputt (Debian's 3D
# mini golf), both on Mesa's software renderer (llvmpipe) with two rasteriser threads, the process
# held to the same two processor cores, in a 1280 x 720 window on a virtual X display (Xvfb).
#
# Fairway's window caps the frame rate at 60, and neverputt draws as fast as it can (vertical sync
# means nothing on Xvfb), so frames per second do not compare the two: the processor time a frame
# costs does. It is the user plus system time of all the process's threads (clock ticks), so the
# rasteriser threads count as much as the game's own.
#
# neverputt: a fresh home directory holds a configuration with a 1280 x 720 window and its
# once-a-second statistics (frames in the last second, milliseconds a frame) on standard output;
# key presses and clicks (xdotool, at the places of neverputt 1.6's menus in that window) pick the
# first course, one player, and skip the hole's flyover, leaving the ball on the first tee. After
# it settles, the processor time over INTERVAL seconds (default 20) and the frames of the
# statistics lines printed over it give the time per frame. NEVERPUTT_RC adds configuration lines
# (say, "aniso 0" to turn off its anisotropic texture filtering).
#
# Fairway: the rainy first hole of the second course (High Meadows) with its help popups already
# seen, `--frames N` in the window. A run of the warm-up frames alone and one of the warm-up plus
# INTERVAL seconds' worth at 60 frames a second differ by exactly those frames: the difference of
# their processor times and wall times gives the time per frame and the frame rate without the
# start-up. Extra arguments go to `fairway` (say, --render-scale 1 to draw the world at full size
# on the software renderer too).
#
# CORES (default 0,1) sets the two cores; pick two idle ones, since other work on them slows the
# frames. DISPLAY_NUMBER (default 77) is the Xvfb display, BUILD_DIR the build directory (default
# build-release). Installs what is missing with apt-get.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-release}
cores=${CORES:-0,1}
interval=${INTERVAL:-20}
display=":${DISPLAY_NUMBER:-77}"
ticks_per_second=$(getconf CLK_TCK)
# Debian installs games outside the usual path.
export PATH="$PATH:/usr/games"

missing=()
for package in neverputt xvfb xdotool; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y "${missing[@]}" >/dev/null
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fairway >/dev/null

work=$(mktemp -d)
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
children+=($!)
export DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.2
done

# User plus system time of a running process and all its threads, in clock ticks.
process_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Milliseconds of processor time per frame and frames per second, from ticks, frames, seconds.
report() {
    awk -v ticks="$2" -v frames="$3" -v seconds="$4" -v hz="$ticks_per_second" -v name="$1" \
        'BEGIN {printf "%s: %.1f ms of processor time a frame, %.1f frames a second (%d frames)\n",
                name, 1000 * ticks / hz / frames, frames / seconds, frames}'
}

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), cores $cores"

# neverputt, ball on the first tee.
home="$work/home"
mkdir -p "$home/.neverball"
printf '%s\n' 'fullscreen 0' 'width 1280' 'height 720' 'stats 1' "${NEVERPUTT_RC:-}" \
    >"$home/.neverball/neverballrc"
HOME="$home" stdbuf -oL taskset -c "$cores" neverputt >"$work/neverputt.out" 2>&1 &
neverputt=$!
children+=("$neverputt")
for _ in $(seq 100); do
    xdotool search --name Neverputt >/dev/null 2>&1 && break
    sleep 0.2
done
sleep 3
xdotool mousemove 640 360 key Return # Play
sleep 2
xdotool mousemove 266 162 click 1 # the first course
sleep 2
xdotool mousemove 443 375 click 1 # one player
sleep 2
xdotool click 1 # past the flyover to the tee
sleep 5
lines=$(wc -l <"$work/neverputt.out")
before=$(process_ticks "$neverputt")
sleep "$interval"
after=$(process_ticks "$neverputt")
# Statistics lines are "frames-in-the-last-second milliseconds-a-frame".
frames=$(tail -n +"$((lines + 1))" "$work/neverputt.out" |
    awk 'NF == 2 && $1 ~ /^[0-9]+$/ {frames += $1} END {print frames + 0}')
kill "$neverputt"
report neverputt "$((after - before))" "$frames" "$interval"

# Fairway, the rainy hole: two runs that differ by the measured frames.
warm_up=600
measured=$((60 * interval))
# Prints the processor ticks and the wall nanoseconds of one window run of N frames.
fairway_run() {
    local frames=$1 start ticks
    shift
    printf '{"HelpWindow": 1, "isfirsthelp": 1, "Weather_set": 1, "HighMeadows": 1}\n' \
        >"$work/prefs.json"
    start=$(date +%s%N)
    ticks=$(
        taskset -c "$cores" "$build/fairway" --scene Mode2 --prefs "$work/prefs.json" \
            --log "$work/fairway.log" --frames "$frames" "$@" >/dev/null
        # This shell has waited for the game, so its children's times are the game's.
        awk '{print $16 + $17}' "/proc/$BASHPID/stat"
    )
    echo "$ticks $(($(date +%s%N) - start))"
}
read -r short_ticks short_wall < <(fairway_run "$warm_up" "$@")
read -r long_ticks long_wall < <(fairway_run "$((warm_up + measured))" "$@")
report fairway "$((long_ticks - short_ticks))" "$measured" \
    "$(awk -v ns="$((long_wall - short_wall))" 'BEGIN {print ns / 1e9}')"
