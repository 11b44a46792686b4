#!/usr/bin/env bash
# Long sessions of the scenario runner under LeakSanitizer: random battles,
# replayed by zorvalis-script with a picture of the screen now and then, must
# end with status 0 and no leak reported.
# Usage: runner_leaks.sh RANDOM_PLAY ZORVALIS_SCRIPT OUTPUT_DIR
set -euo pipefail
random_play=$1
runner=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
"$random_play" --seeds 2 --inputs 3000 --first-seed 101 --keep-scripts "$out" --fault-dir "$out"
for script in "$out"/*.zvs; do
    # A screenshot every 500 lines.
    awk -v png="$out/shot" 'NR > 1 && NR % 500 == 0 { print "screenshot " png NR ".png" } { print }' \
        "$script" >"$script.long"
    status=0
    env "LD_PRELOAD=$(gcc -print-file-name=liblsan.so)" \
        "LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0:exitcode=23" \
        "$runner" "$script.long" >/dev/null 2>"$out/stderr.txt" || status=$?
    [ "$status" = 0 ] || { echo "FAIL: $script: status $status"; cat "$out/stderr.txt"; exit 1; }
    echo "$(wc -l <"$script.long") lines of $(basename "$script") ran; no leak"
done
