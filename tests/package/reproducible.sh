#!/usr/bin/env bash
# Two builds of one commit make the same .deb to the byte: each in a fresh clone
# in a folder of its own (of another length), at another moment, built under
# another umask, without the compiler cache. cpack gives the .deb's own three
# members the permissions of its umask, so both are packed under 022. When the
# packages differ, diffoscope says where, in OUTPUT_DIR/diffoscope.txt.
# Usage: reproducible.sh OUTPUT_DIR [COMMIT]   (COMMIT: HEAD when left out)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
commit=$(git -C "$source_dir" rev-parse "${2:-HEAD}")
export CCACHE_DISABLE=1
# The same made-up maintainer in both: only the builds may differ.
maintainer="Reproducibility check <check@zorvalis.invalid>"

build() {
    local tree=$1
    rm -rf "$tree"
    git clone -q --no-local "$source_dir" "$tree"
    git -C "$tree" checkout -q "$commit"
    cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF \
        "-DZV_MAINTAINER=$maintainer" >"$tree.log" 2>&1
    cmake --build "$tree/build" -j "$(nproc)" --target zorvalis >>"$tree.log" 2>&1
    (cd "$tree/build" && umask 022 && cpack -G DEB) >>"$tree.log" 2>&1
}

(umask 022 && build "$out/a")
(umask 002 && build "$out/second/b")
first=$(ls "$out"/a/build/zorvalis_*.deb)
second=$(ls "$out"/second/b/build/zorvalis_*.deb)
if cmp -s "$first" "$second"; then
    echo "the same package twice: $(sha256sum <"$first" | cut -d' ' -f1)"
    exit 0
fi
diffoscope --text "$out/diffoscope.txt" "$first" "$second" >/dev/null 2>&1 || true
echo "FAIL: the two packages differ; see $out/diffoscope.txt" >&2
head -n 40 "$out/diffoscope.txt" >&2
exit 1
