#!/usr/bin/env bash
# Every example of a guide runs as it stands. Each fenced block is taken out of
# the page and run in an empty folder where `build/` is the build and the game
# and the runner are on the PATH under their installed names:
# - a `console` block is a session: the lines that are runner commands go to the
#   program after `$`, and what it prints must be the block's other lines;
# - a block without a language is a runner script, which must run to its end;
# - an `sh` block runs in bash and must succeed; a game it starts is closed as
#   soon as its battle window shows, as a player would.
# Usage: examples_test.sh PAGE BUILD_DIR WM_DELETE OUTPUT_DIR
set -euo pipefail
page=$1
build=$2
wm_delete=$3
out=$4
source "$(dirname "$0")/../support/xvfb.sh"
rm -rf "$out"
mkdir -p "$out/bin" "$out/run"
ln -s "$build/zorvalis" "$out/bin/zorvalis"
ln -s "$build/zorvalis-script" "$out/bin/zorvalis-script"
ln -s "$build" "$out/run/build"
export PATH="$out/bin:$PATH"

# The blocks, one file each (NNN.LANG), their indentation taken off.
awk -v dir="$out" '
    match($0, /^ *```/) {
        if (!inside) {
            inside = 1; indent = RLENGTH - 3; n++
            lang = substr($0, RLENGTH + 1); if (lang == "") lang = "script"
            file = sprintf("%s/%03d.%s", dir, n, lang); printf "" >file
        } else { inside = 0; close(file) }
        next
    }
    inside { print substr($0, indent + 1) >>file }
' "$page"
blocks=("$out"/[0-9][0-9][0-9].*)
[ -e "${blocks[0]}" ] || fail "no example in $page"

xvfb_pid=""
game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1024x768

commands='^(seed|press|hover|click|type|advance|set|dump|log|screenshot|key|match|computer|close)( |$)'
cd "$out/run"
for block in "${blocks[@]}"; do
    name=$(basename "$block")
    case "$name" in
    *.console)
        program=$(head -1 "$block")
        [[ "$program" == '$ '* ]] || fail "$name does not start with a command: $program"
        tail -n +2 "$block" | grep -E "$commands" >"$block.in" || true
        tail -n +2 "$block" | grep -vE "$commands" >"$block.expected" || true
        status=0
        ${program#\$ } <"$block.in" >"$block.out" 2>"$block.err" || status=$?
        [ "$status" = 0 ] || fail "$name ends with status $status: $(cat "$block.err")"
        diff -u "$block.expected" "$block.out" || fail "$name prints otherwise than the page says"
        ;;
    *.script)
        zorvalis-script "$block" >"$block.out" 2>"$block.err" ||
            fail "$name does not run: $(cat "$block.err")"
        ;;
    *.sh)
        bash -euo pipefail "$block" >"$block.out" 2>&1 &
        game_pid=$!
        # Close each battle window that opens until the block has ended.
        while kill -0 "$game_pid" 2>/dev/null; do
            for window in $(xdotool search --onlyvisible --name "Zorvalis - DEMO" 2>/dev/null); do
                sleep 0.5
                "$wm_delete" "$window" || true
            done
            sleep 0.2
        done
        status=0
        wait "$game_pid" || status=$?
        game_pid=""
        [ "$status" = 0 ] || fail "$name ends with status $status: $(cat "$block.out")"
        ;;
    *) fail "$name: no way to run a block of that language" ;;
    esac
    echo "$name ran"
done
