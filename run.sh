#!/usr/bin/env bash
# Sets up what the game needs to build and run, builds a release build in build/
# without the tests (the game, the scenario runner and what `cpack -G DEB`
# packs) and starts the game. The build's own output goes to build/build.log;
# the terminal shows how far it is. With --web it builds the browser page into
# build/web instead and serves it at http://localhost:8000/ (PORT to change the
# port) until stopped.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    ./tools/install-deps.sh web
    ./tools/build-web.sh
    echo "Zorvalis in the browser: http://localhost:${PORT:-8000}/"
    cd build/web
    exec python3 -m http.server --bind 127.0.0.1 "${PORT:-8000}"
fi
./tools/install-deps.sh run build
mkdir -p build
log=build/build.log
[ -x build/zorvalis ] || echo "The first build takes about 3 minutes on two idle cores," \
    "longer on a busy machine; later ones rebuild only what changed."
fail() {
    grep -E -A5 'error|Error|FAILED' "$log" | head -n 40 || tail -n 40 "$log"
    echo "The build failed; all of its output is in $log." >&2
    exit 1
}
echo "Configuring..."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF >"$log" 2>&1 || fail
# Ninja's "[done/total]" lines, shown as one line of progress.
NINJA_STATUS="[%f/%t] " cmake --build build --target zorvalis zorvalis-script 2>&1 |
    tee -a "$log" |
    awk '/^\[[1-9][0-9]*\/[0-9]+\] / {
            split(substr($1, 2), n, "/")
            printf "\rBuilding: %3d%% (%d of %d steps)", 100 * n[1] / n[2], n[1], n[2]
            fflush()
        }
        END { print "" }' || fail
echo "Built build/zorvalis and build/zorvalis-script; starting the game."
exec ./build/zorvalis
