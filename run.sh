#!/usr/bin/env bash
# Sets up what the game needs to build and run, builds a release build in build/
# (without the tests) and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh run build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF
cmake --build build --target zorvalis
exec ./build/zorvalis
