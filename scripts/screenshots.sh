#!/usr/bin/env bash
# Remakes the screenshots in docs/screenshots/ (PNG files, 1280 x 720 unless a phone's shape is
# named) by playing the game headless on SDL's offscreen video driver, so no display is needed: the
# title menu, the setup menu, a sunny hole with the power bar half full, a rainy hole, the same
# sunny hole on a 20:9 phone, an upright phone's turn-your-phone screen, the title menu with a
# round to continue, and the score card of the first hole played by the autoplay and its
# celebration. Each shot starts from a store of its own; the scripts beside the images say what
# each one does. When optipng is installed the files are recompressed (losslessly).
#
#   scripts/screenshots.sh [BUILD_DIR]
#
# With BUILD_DIR (a folder holding a built `fairway`), that build is used as it is; without it,
# missing packages are installed and the game is built in build/, as scripts/play.sh does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
shots="$top/docs/screenshots"

if [[ $# -ge 1 ]]; then
    [[ -x "$1/fairway" ]] || { echo "screenshots: no built fairway in $1" >&2; exit 2; }
    build=$(cd "$1" && pwd)
else
    "$top/scripts/install-deps.sh"
    build="$top/build"
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" --target fairway
fi
fairway="$build/fairway"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# Runs the game headless in a folder of its own with the given store, which must write NAME.png
# there:  run NAME STORE_JSON FAIRWAY_ARGUMENTS...
run() {
    local name=$1 store=$2
    shift 2
    local folder="$work/$name"
    mkdir -p "$folder"
    printf '%s\n' "$store" >"$folder/prefs.json"
    # The world at full size, as a phone's or a desktop's GPU draws it (software renderers draw it
    # smaller by themselves).
    if ! (cd "$folder" && "$fairway" --headless --seed 1 --render-scale 1 --prefs prefs.json \
        --log game.log --trace trace.txt "$@" >output.txt); then
        echo "screenshots: $name failed; the end of its log:" >&2
        tail -n 5 "$folder/game.log" >&2
        exit 1
    fi
}

# Moves NAME.png from its run's folder into docs/screenshots/.
keep() {
    local name=$1
    if command -v optipng >/dev/null; then optipng -quiet -o2 "$work/$name/$name.png"; fi
    mv "$work/$name/$name.png" "$shots/$name.png"
    echo "docs/screenshots/$name.png ($(stat -c %s "$shots/$name.png") bytes)"
}

# The hole's instructions and help were seen on an earlier visit, so nothing covers the hole.
seen='"HelpWindow": 1, "isfirsthelp": 1'

run home '{}' --script "$shots/home.script"
keep home
run course '{}' --scene Home --script "$shots/course.script"
keep course
run sunny-hole "{$seen}" --scene Mode1 --script "$shots/sunny-hole.script"
keep sunny-hole
# The stored weather (0 sunny, 1 rainy, 2 cloudy) and course, as the setup menu leaves them.
run rainy-hole "{$seen, \"Weather_set\": 1, \"HighMeadows\": 1}" --scene Mode2 \
    --script "$shots/rainy-hole.script"
keep rainy-hole

# A phone's shape, and an upright phone.
run phone-hole "{$seen}" --size 2400x1080 --scene Mode1 --script "$shots/phone-hole.script"
keep phone-hole
run turn-phone '{}' --size 1080x2400 --scene Home --script "$shots/turn-phone.script"
keep turn-phone
# The title menu with a round to continue: the store says its fourth hole is next.
run continue '{"nextsceneload": 3}' --scene Home --script "$shots/continue.script"
keep continue

# The score card: the autoplay plays the first hole of the first course; the frame in which the
# cleared window stops the game's clock (after the cup's celebration) is found in a first run
# that draws nothing, and a second run ends there and keeps the frame.
autoplay=(--autoplay --course 1 --golfer 0 --weather sunny)
run score-card-search '{}' "${autoplay[@]}" --frames 6000
stop=$(awk '/ trigger .* iscleared$/ { cleared = 1 }
            cleared && / timescale 0$/ { sub(/^F/, "", $1); print $1; exit }' \
    "$work/score-card-search/trace.txt")
[[ -n "$stop" ]] || { echo "screenshots: the autoplay cleared no hole" >&2; exit 1; }
run score-card '{}' "${autoplay[@]}" --frames "$((stop + 1))" --screenshot score-card.png
keep score-card

# The celebration: the same first hole, three seconds after the ball dropped into the cup, as the
# camera circles the golfer.
cup=$(awk '/ trigger .* iscleared$/ { sub(/^F/, "", $1); print $1; exit }' \
    "$work/score-card-search/trace.txt")
run celebration '{}' "${autoplay[@]}" --frames "$((cup + 180))" --screenshot celebration.png
keep celebration
