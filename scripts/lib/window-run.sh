# shellcheck shell=bash
# What the scripts that run Fairway in a window on a virtual X display share (sourced, not run):
# the packages they need, the game to run, and a work folder and an Xvfb display that go at exit
# with every process the script added to `children`.

# install_missing PACKAGE...: installs with apt-get the packages that are not installed.
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get install -y "${missing[@]}" >/dev/null
}

# choose_fairway TOP BUILD_DIR: sets `fairway` to FAIRWAY_BINARY, or to a Release build of TOP's
# game in BUILD_DIR, built now.
choose_fairway() {
    if [[ -n "${FAIRWAY_BINARY:-}" ]]; then
        # shellcheck disable=SC2034 # for the script that sources this
        fairway=$FAIRWAY_BINARY
        return
    fi
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_BENCHMARKS=OFF >/dev/null
    cmake --build "$2" --target fairway >/dev/null
    # shellcheck disable=SC2034
    fairway=$2/fairway
}

# start_display DISPLAY: makes `work`, starts a 1280 x 720 Xvfb on DISPLAY and waits for it, and
# points the software renderer (two rasteriser threads) and OpenAL Soft's null driver at it.
start_display() {
    work=$(mktemp -d)
    children=()
    trap cleanup EXIT
    Xvfb "$1" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    children+=($!)
    export DISPLAY="$1" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2
    export ALSOFT_DRIVERS=null
    for _ in $(seq 50); do
        xdotool getmouselocation >/dev/null 2>&1 && break
        sleep 0.2
    done
}

cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
