#!/usr/bin/env bash
# Sets up what the game needs to build and run, builds a release build in build/
# (without the tests) and starts the game. With --web it builds the browser
# page into build/web instead and serves it at http://localhost:8000/ (PORT
# to change the port) until stopped.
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
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF
cmake --build build --target zorvalis
exec ./build/zorvalis
