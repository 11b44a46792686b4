#!/usr/bin/env bash
# Sets up what the tests need, builds in build/ and runs every test through CTest;
# then builds the rules and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build/sanitize and runs those too (random play
# among them), and fuzzes the scenario runner's reader for a minute in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh run build test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=ON
cmake --build build -j "$jobs"
status=0
ctest --test-dir build -j "$jobs" --output-on-failure || status=$?

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZV_CORE_ONLY=ON -DZV_SANITIZE=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -j "$jobs" --output-on-failure || status=$?

# The runner's reader and command parser under libFuzzer for a minute (clang).
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DZV_CORE_ONLY=ON -DZV_FUZZ=ON
cmake --build build/fuzz -j "$jobs" --target script_fuzzer
ctest --test-dir build/fuzz -R script_fuzz_short --output-on-failure || status=$?
exit $status
