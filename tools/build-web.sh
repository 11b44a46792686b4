#!/usr/bin/env bash
# Builds the browser page with Debian's emscripten into build/web (its own
# configure in build/web-build, two jobs: the core and the page's glue only).
set -euo pipefail
cd "$(dirname "$0")/.."
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_WEB=ON >/dev/null
cmake --build build/web-build -j "${ZV_WEB_JOBS:-2}"
