#!/usr/bin/env bash
# Processor time of Fairway's screens against neverputt's (Debian's 3D mini golf), both in a
# 1280 x 720 window on a virtual X display (Xvfb), on Mesa's software renderer (llvmpipe) with two
# rasteriser threads, each process held to the same two processor cores, measured in interleaved
# pairs: every round measures neverputt's screens once and then Fairway's, so that both sides of a
# ratio see the same load of the machine. Prints each screen's processor time per frame (user plus
# system time of all the process's threads, so the rasteriser threads count as much as the game's
# own), and the ratio Fairway / neverputt over the rounds as min, median and max.
#
# The screens and what each is set against:
#   title     the title menu                      neverputt's main menu
#   sunny     the first hole of Pebble Beach, aiming, in the sun
#   cloudy    the same under clouds
#   rainy     the first hole of High Meadows, aiming, in the rain
#   scale1    the rainy hole with the world drawn at full size (--render-scale 1, what a GPU draws)
#   flight    the sunny hole with the ball in the air and rolling  (all five: neverputt on the tee)
#   paused    the rainy hole under the pause window    neverputt's pause screen over the tee
#   memory    peak memory above the GL stack (VmHWM less glxgears') on the rainy hole / on the tee
# Fairway's frames are the frames the game runs (60 a second under the window's cap, drawn or not:
# a screen that does not change is not drawn again), neverputt's those it draws (as fast as it
# can; vertical sync means nothing on Xvfb). On the idle screens (title, paused) the processor
# time a second (in cores, printed beside every figure) is what the ratio compares.
#
# ROUNDS (default 5) rounds, INTERVAL (default 10) seconds measured for each screen (the flight is
# measured over its first 3 seconds), CORES (default 0,1) the two cores: pick two idle ones.
# NEVERPUTT_RC adds neverputt configuration lines (default "aniso 0", which turns off its
# anisotropic filtering, which llvmpipe draws very slowly). SCREENS picks the screens (default all).
# DISPLAY_NUMBER (default 77) is the Xvfb display, BUILD_DIR the build directory (default
# build-release); FAIRWAY_BINARY measures a fairway built elsewhere (an older commit's, say)
# instead of building one. Extra arguments go to every Fairway run. Installs what is missing with
# apt-get.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build-release}
cores=${CORES:-0,1}
interval=${INTERVAL:-10}
rounds=${ROUNDS:-5}
screens=${SCREENS:-title sunny cloudy rainy scale1 flight paused memory}
display=":${DISPLAY_NUMBER:-77}"
hz=$(getconf CLK_TCK)
# Debian installs games outside the usual path.
export PATH="$PATH:/usr/games"

# shellcheck source=lib/window-run.sh
source "$top/scripts/lib/window-run.sh"
install_missing neverputt xvfb xdotool mesa-utils
choose_fairway "$top" "$build"
start_display "$display"

wants() { [[ " $screens " == *" $1 "* ]]; }
# User plus system time of a running process and all its threads, in clock ticks.
process_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
# Results: one line "SCREEN SIDE MS_PER_FRAME CORES" per measurement.
results="$work/results"
: >"$results"
record() { echo "$*" >>"$results"; }

# glxgears' peak memory: what the GL stack alone takes.
glxgears >/dev/null 2>&1 &
gears=$!
children+=("$gears")
sleep 3
gl_stack_kib=$(peak_kib "$gears")
kill "$gears"

# neverputt: its statistics lines ("frames-in-the-last-second ms-a-frame") count its frames.
neverputt_interval() { # SCREEN PID
    local lines before after frames
    lines=$(wc -l <"$work/neverputt.out")
    before=$(process_ticks "$2")
    sleep "$interval"
    after=$(process_ticks "$2")
    frames=$(tail -n +"$((lines + 1))" "$work/neverputt.out" |
        awk 'NF == 2 && $1 ~ /^[0-9]+$/ {frames += $1} END {print frames + 0}')
    record "$1" neverputt "$(awk -v t=$((after - before)) -v f="$frames" -v hz="$hz" \
        'BEGIN {printf "%.2f", 1000 * t / hz / (f > 0 ? f : 1)}')" \
        "$(awk -v t=$((after - before)) -v s="$interval" -v hz="$hz" 'BEGIN {printf "%.3f", t / hz / s}')"
}
neverputt_round() {
    local home="$work/home" pid
    rm -rf "$home"
    mkdir -p "$home/.neverball"
    printf '%s\n' 'fullscreen 0' 'width 1280' 'height 720' 'stats 1' "${NEVERPUTT_RC:-aniso 0}" \
        >"$home/.neverball/neverballrc"
    HOME="$home" stdbuf -oL taskset -c "$cores" neverputt >"$work/neverputt.out" 2>&1 &
    pid=$!
    children+=("$pid")
    for _ in $(seq 100); do
        xdotool search --name Neverputt >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 3
    wants title && neverputt_interval title "$pid"
    # At the places of neverputt 1.6's menus in a 1280 x 720 window.
    xdotool mousemove 640 360 key Return # Play
    sleep 2
    xdotool mousemove 266 162 click 1 # the first course
    sleep 2
    xdotool mousemove 443 375 click 1 # one player
    sleep 2
    xdotool click 1 # past the flyover to the tee
    sleep 5
    if wants sunny || wants cloudy || wants rainy || wants scale1 || wants flight; then
        neverputt_interval tee "$pid"
    fi
    wants memory && record memory neverputt "$(($(peak_kib "$pid") - gl_stack_kib))" 0
    if wants paused; then
        xdotool key Escape
        sleep 2
        neverputt_interval paused "$pid"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Fairway: a script brings the game to the screen, then runs FRAMES more frames. A run of the
# lead-in alone and one with the measured frames differ by exactly those frames: the difference of
# their processor times and wall times gives the time a frame without the start-up.
seen='"HelpWindow": 1, "isfirsthelp": 1'
fairway_run() { # PREFS SCENE_ARGS FRAMES LEAD_IN_LINES...  -> "ticks wall_ns"
    local prefs=$1 scene=$2 frames=$3 start ticks
    shift 3
    printf '%s\n' "$prefs" >"$work/prefs.json"
    { printf '%s\n' "$@"; ((frames > 0)) && echo "frames $frames"; echo quit; } >"$work/run.script"
    start=$(date +%s%N)
    ticks=$(
        # shellcheck disable=SC2086
        taskset -c "$cores" "$fairway" $scene --prefs "$work/prefs.json" \
            --log "$work/fairway.log" --script "$work/run.script" "${extra[@]}" >/dev/null
        # This shell has waited for the game, so its children's times are the game's.
        awk '{print $16 + $17}' "/proc/$BASHPID/stat"
    )
    echo "$ticks $(($(date +%s%N) - start))"
}
fairway_screen() { # SCREEN SECONDS PREFS SCENE_ARGS LEAD_IN_LINES...
    local screen=$1 seconds=$2 prefs=$3 scene=$4 frames short_ticks short_wall long_ticks long_wall
    shift 4
    frames=$((60 * seconds))
    read -r short_ticks short_wall < <(fairway_run "$prefs" "$scene" 0 "$@")
    read -r long_ticks long_wall < <(fairway_run "$prefs" "$scene" "$frames" "$@")
    record "$screen" fairway "$(awk -v t=$((long_ticks - short_ticks)) -v f="$frames" -v hz="$hz" \
        'BEGIN {printf "%.2f", 1000 * t / hz / f}')" \
        "$(awk -v t=$((long_ticks - short_ticks)) -v ns=$((long_wall - short_wall)) -v hz="$hz" \
            'BEGIN {printf "%.3f", t / hz / (ns / 1e9)}')"
}
# Starts a run that brings the game to the screen and stays there; its process id in $fairway_pid.
fairway_start() { # PREFS SCENE_ARGS LEAD_IN_LINES...
    local prefs=$1 scene=$2
    shift 2
    printf '%s\n' "$prefs" >"$work/prefs.json"
    { printf '%s\n' "$@"; echo "frames 100000"; } >"$work/stay.script"
    # shellcheck disable=SC2086
    taskset -c "$cores" "$fairway" $scene --prefs "$work/prefs.json" \
        --log "$work/fairway.log" --script "$work/stay.script" "${extra[@]}" >/dev/null &
    fairway_pid=$!
}
fairway_stop() {
    kill "$fairway_pid"
    wait "$fairway_pid" 2>/dev/null || true
}
# An idle screen draws next to nothing, so the start-up's spread would swamp a difference of two
# runs: the processor time of one run is sampled over the interval once the screen is up (WAIT
# seconds after the start), in cores and in milliseconds a sixtieth of a second.
fairway_idle() { # SCREEN WAIT PREFS SCENE_ARGS LEAD_IN_LINES...
    local screen=$1 wait=$2 before after
    shift 2
    fairway_start "$@"
    sleep "$wait"
    before=$(process_ticks "$fairway_pid")
    sleep "$interval"
    after=$(process_ticks "$fairway_pid")
    fairway_stop
    record "$screen" fairway "$(awk -v t=$((after - before)) -v s="$interval" -v hz="$hz" \
        'BEGIN {printf "%.2f", 1000 * t / hz / s / 60}')" \
        "$(awk -v t=$((after - before)) -v s="$interval" -v hz="$hz" 'BEGIN {printf "%.3f", t / hz / s}')"
}
fairway_peak() { # PREFS SCENE_ARGS LEAD_IN_LINES...
    local peak
    fairway_start "$@"
    sleep "$((10 + interval))"
    peak=$(peak_kib "$fairway_pid")
    fairway_stop
    record memory fairway "$((peak - gl_stack_kib))" 0
}
extra=("$@")
rainy="{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}"
opening='seconds 6.5'
fairway_round() {
    wants title && fairway_idle title 8 '{}' "" 'until Change the Scene..' 'seconds 1'
    wants sunny && fairway_screen sunny "$interval" "{$seen, \"Weather_set\": 0}" "--scene Mode1" "$opening"
    wants cloudy && fairway_screen cloudy "$interval" "{$seen, \"Weather_set\": 2}" "--scene Mode1" "$opening"
    wants rainy && fairway_screen rainy "$interval" "$rainy" "--scene Mode2" "$opening"
    if wants scale1; then
        extra=("$@" --render-scale 1)
        fairway_screen scale1 "$interval" "$rainy" "--scene Mode2" "$opening"
        extra=("$@")
    fi
    # The shot at half power: the ball leaves a second after the release.
    wants flight && fairway_screen flight 3 "{$seen, \"Weather_set\": 0}" "--scene Mode1" \
        "$opening" 'press ShotButton' 'frames 75' 'release' 'seconds 1'
    wants paused && fairway_idle paused 14 "$rainy" "--scene Mode2" "$opening" 'key Escape' 'seconds 1'
    wants memory && fairway_peak "$rainy" "--scene Mode2" "$opening"
    return 0
}

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), cores $cores"
echo "$rounds rounds, $interval s a screen; the GL stack (glxgears) peaks at $((gl_stack_kib / 1024)) MiB"
for round in $(seq "$rounds"); do
    neverputt_round
    fairway_round "$@"
    echo "round $round done"
done

# The table: each screen's medians and the ratio's spread over the rounds.
awk '
    { key = $1; side = $2
      if (side == "neverputt") { np[key, ++npn[key]] = $3; npc[key, npn[key]] = $4 }
      else { fw[key, ++fwn[key]] = $3; fwc[key, fwn[key]] = $4; order[++screens] = key } }
    function sortlist(list, n,   i, j, t) {
        for (i = 2; i <= n; i++) for (j = i; j > 1 && list[j - 1] > list[j]; j--) {
            t = list[j]; list[j] = list[j - 1]; list[j - 1] = t } }
    function median(list, n) { sortlist(list, n); return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2 }
    END {
        printf "%-8s %28s %28s %24s\n", "screen", "Fairway ms/frame (cores)", "neverputt ms/frame (cores)", "ratio min / median / max"
        for (s = 1; s <= screens; s++) {
            key = order[s]; if (seen[key]++) continue
            against = key ~ /^(sunny|cloudy|rainy|scale1|flight)$/ ? "tee" : key
            n = fwn[key]; if (npn[against] < n) n = npn[against]
            delete r; delete a; delete b; delete c; delete d
            for (i = 1; i <= n; i++) {
                a[i] = fw[key, i]; b[i] = np[against, i]; c[i] = fwc[key, i]; d[i] = npc[against, i]
                # Idle screens: cores against cores; memory: KiB against KiB.
                r[i] = (key == "title" || key == "paused") ? c[i] / (d[i] > 0 ? d[i] : 1) : a[i] / (b[i] > 0 ? b[i] : 1)
            }
            sortlist(r, n)
            if (key == "memory")
                printf "%-8s %24.1f MiB %24.1f MiB %10.2f / %.2f / %.2f\n", key, median(a, n) / 1024, median(b, n) / 1024, r[1], median(r, n), r[n]
            else
                printf "%-8s %20.2f (%5.3f) %20.2f (%5.3f) %10.2f / %.2f / %.2f\n", key, median(a, n), median(c, n), median(b, n), median(d, n), r[1], median(r, n), r[n]
        }
    }' "$results"
