#!/usr/bin/env bash
# The browser build.
#
#   scripts/web.sh          installs what is missing, builds the libraries' web builds once (into
#                           .cache/web-deps/, keyed by their versions) and the game into
#                           build-web/site/ (a static folder any web server can serve)
#   scripts/web.sh serve    builds, then serves the site on this machine's addresses (PORT, 8080)
#   scripts/web.sh test     builds, then runs the headless tests under node and the browser tests
#   scripts/web.sh bench    builds, then measures the download, the first frame and the frame rate,
#                           and the desktop window's frame rate on the same hole beside it
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
command=${1:-build}
jobs=${JOBS:-$(nproc)}
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules there

"$top/scripts/install-deps.sh" "$top/web/packages.txt"

# --- The libraries' web builds, from Debian's own source packages -----------------------------
versions=$(dpkg-query -W -f='${Version} ' emscripten libbullet-dev libbox2d-dev libgtest-dev)
key=$(echo "$versions" | sha1sum | cut -c1-12)
deps="$top/.cache/web-deps"
prefix="$deps/$key"
if [[ ! -f "$prefix/done" ]]; then
    echo "Building the libraries for the browser (once, into $prefix)"
    rm -rf "$prefix" "$deps/staging"
    mkdir -p "$deps/staging" "$deps/apt/lists/partial" "$deps/apt/cache/archives/partial" \
        "$deps/apt/sources.list.d"
    # The machine's own package sources, for source packages, in an apt configuration of our
    # own (the machine's stays as it is).
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$list" ]] && sed 's/^Types: deb$/Types: deb-src/' "$list" \
            > "$deps/apt/sources.list.d/$(basename "$list")"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$deps/apt/sources.list"
    fi
    apt=(-o "Dir::Etc::SourceList=$deps/apt/sources.list"
         -o "Dir::Etc::SourceParts=$deps/apt/sources.list.d"
         -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache")
    apt-get "${apt[@]}" -qq update
    (cd "$deps/staging" && apt-get "${apt[@]}" -qq source --download-only bullet box2d 2>/dev/null &&
        for dsc in *.dsc; do dpkg-source --no-check -x "$dsc" >/dev/null; done)
    common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$prefix"
            -DBUILD_SHARED_LIBS=OFF "-DCMAKE_CXX_FLAGS=-O3")
    emcmake cmake -S "$deps"/staging/bullet-*/ -B "$deps/staging/build-bullet" "${common[@]}" \
        -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF \
        -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON >/dev/null
    emcmake cmake -S "$deps"/staging/box2d-*/ -B "$deps/staging/build-box2d" "${common[@]}" \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF >/dev/null
    # GoogleTest's sources as Debian's googletest package installs them.
    # (All of the list is read: a reader that stops at the first match can leave dpkg writing into
    # a closed pipe, which fails the pipeline.)
    googletest_source=$(dpkg -L googletest | grep -E '/src/googletest$')
    googletest_source=${googletest_source%%$'\n'*}
    emcmake cmake -S "$googletest_source" -B "$deps/staging/build-googletest" "${common[@]}" \
        -Dgtest_disable_pthreads=ON >/dev/null
    for library in bullet box2d googletest; do
        nice cmake --build "$deps/staging/build-$library" -j "$jobs" >/dev/null
        cmake --install "$deps/staging/build-$library" >/dev/null
    done
    # Header-only libraries, so that no desktop header folder is searched.
    mkdir -p "$prefix/include/stb"
    cp -r /usr/include/nlohmann "$prefix/include/"
    cp /usr/include/stb/*.h "$prefix/include/stb/"
    rm -rf "$deps/staging"
    touch "$prefix/done"
fi

# --- The game ---------------------------------------------------------------------------------
build="$top/build-web"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"  # else pkg-config answers with the desktop's
emcmake cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFAIRWAY_WERROR=ON \
    "-DFAIRWAY_WEB_PREFIX=$prefix" >/dev/null
targets=(fairway fairway_web_page)
[[ "$command" == test ]] && targets+=(fairway_web_tests)
nice cmake --build "$build" -j "$jobs" --target "${targets[@]}"
site="$build/site"
for file in "$site"/*.{js,wasm,html,json,webmanifest}; do
    [[ -f "$file" ]] || continue
    brotli -f -q 11 -o "$file.br" "$file"
    gzip -f -k -9 "$file"
done

case "$command" in
    build) echo "The site: $site" ;;
    serve) exec node "$top/web/tests/serve.mjs" "$site" "${PORT:-8080}" ;;
    test) exec "$top/web/tests/run.sh" "$build" ;;
    bench)
        # The whole download as a phone's browser takes it (brotli), against its budget of 1 MB.
        total=0
        for file in "$site"/index.html "$site"/fairway.js "$site"/fairway.wasm "$site"/sw.js \
                    "$site"/manifest.webmanifest "$site"/icon-192.png; do
            if [[ -f "$file.br" ]]; then size=$(stat -c %s "$file.br"); else size=$(stat -c %s "$file"); fi
            printf '%-24s %9d bytes\n' "$(basename "$file")" "$size"
            total=$((total + size))
        done
        printf '%-24s %9d bytes (budget 1048576)\n' "download" "$total"
        [[ $total -le 1048576 ]]
        # The first frame over a phone's network and a rainy hole's frame rate, in chromium;
        # then the same hole at the same canvas sizes in the desktop's window (SDL's offscreen
        # driver on Mesa's software renderer), in the same run on the same machine. CORES (e.g.
        # 0,1) holds both to those processor cores.
        hole=(--ads none --autoplay --course 2 --weather rainy --seed 1 --scene Mode2)
        pin=()
        [[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
        browser=$(cd "$top/web/tests" && { [[ -d node_modules/playwright-core ]] ||
            npm ci --no-audit --no-fund --silent; } && "${pin[@]}" node bench.mjs "$site" "${hole[*]}")
        echo "$browser"
        desktop="$top/build-release"
        env -u PKG_CONFIG_LIBDIR cmake -S "$top" -B "$desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DFAIRWAY_BENCHMARKS=OFF >/dev/null
        env -u PKG_CONFIG_LIBDIR nice cmake --build "$desktop" -j "$jobs" --target fairway >/dev/null
        work=$(mktemp -d)
        trap 'rm -rf "$work"' EXIT
        for size in $(grep -o 'canvas [0-9]*x[0-9]*' <<<"$browser" | cut -d' ' -f2); do
            report=$(SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
                ALSOFT_DRIVERS=null "${pin[@]}" "$desktop/fairway" --bench 600 --size "$size" \
                --prefs "$work/prefs.json" "${hole[@]}")
            rm -f "$work/prefs.json"
            printf 'rainy hole in the desktop window at %s: %s frames a second unpaced; %s\n' \
                "$size" "$(sed -n 's/^frames per second: //p' <<<"$report")" \
                "$(grep -m1 -o 'the world drawn at .*' <<<"$report")"
        done ;;
    *) echo "usage: scripts/web.sh [build|serve|test|bench]" >&2; exit 2 ;;
esac
