#!/usr/bin/env bash
# Sets up what the tests need, builds in build/ and runs every test through CTest
# (the browser page's tests build the page in build/web first);
# checks the form of src/ with clang-format and clang-tidy; then builds it all
# with AddressSanitizer and UndefinedBehaviorSanitizer in build/sanitize and
# runs those tests too (random play and the scenario scripts among them), and
# fuzzes the scenario runner's reader for a minute and the online peer's
# messages for half a minute in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh run build test web
jobs=$(nproc)

# The package test makes a .deb, which names a maintainer: a test build's own,
# unless one is given.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=ON \
    "-DZV_MAINTAINER=${ZV_MAINTAINER:-Zorvalis test build <test-build@zorvalis.invalid>}"
cmake --build build -j "$jobs"
status=0
ctest --test-dir build -j "$jobs" --output-on-failure || status=$?

# The form of the code: clang-format in check mode, then clang-tidy with the
# repo's checks over every source of src/ (headers through their includers),
# each failing on any finding. clang-tidy runs beside the sanitized build below.
mapfile -t sources < <(find src -name '*.h' -o -name '*.cpp' | sort)
clang-format --dry-run --Werror "${sources[@]}" || status=$?
run-clang-tidy -p build -quiet -j "$jobs" "$PWD/src/" >build/clang-tidy.log 2>&1 &
tidy_pid=$!

# Everything again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# scenario runner and its scripts included; the tests that need a real X server
# or preload a leak checker of their own run in the plain build only. The
# libraries under the game keep a few caches for the life of the process.
# A unity build: each compiler run takes several sources, and parses their
# shared headers once.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_CORE_ONLY=OFF \
    -DZV_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON
cmake --build build/sanitize -j "$jobs"
if ! wait "$tidy_pid"; then
    grep -E 'warning:|error:' build/clang-tidy.log || tail -n 20 build/clang-tidy.log
    status=1
fi
LSAN_OPTIONS="suppressions=$PWD/tests/game/lsan.supp:print_suppressions=0" \
    ctest --test-dir build/sanitize -j "$jobs" -LE 'window|lsan-preload' --output-on-failure ||
    status=$?

# The runner's reader and command parser, and what an online peer sends, under
# libFuzzer (clang).
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DZV_CORE_ONLY=ON -DZV_FUZZ=ON
cmake --build build/fuzz -j "$jobs" --target script_fuzzer peer_fuzzer
ctest --test-dir build/fuzz -R "script_fuzz_short|peer_fuzz_short" --output-on-failure || status=$?
exit $status
