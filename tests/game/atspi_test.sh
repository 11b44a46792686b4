#!/usr/bin/env bash
# A screen reader's view of the battle screen: the game runs under Xvfb with a
# session bus of its own and the accessibility bus that the bus starts; a
# reader written with Debian's pyatspi finds every control by name, in Italian and in
# English, and presses "Scatto" through the tree, which the battle then shows.
# Usage: atspi_test.sh GAME WM_DELETE OUTPUT_DIR
set -euo pipefail
game=$1
wm_delete=$2
out=$3
here=$(dirname "$0")
source "$here/../support/xvfb.sh"
mkdir -p "$out"
# The game remembers its language: here, in a folder of the test's own.
export XDG_CONFIG_HOME="$out/config"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1280x1024

for language in it en; do
    rm -f "$out/$language.json"
    dbus-run-session -- bash -c '
        "$1" --seed 5 --scale 1 --language "$2" --dump-on-exit "$3/$2.json" >"$3/$2.log" 2>&1 &
        pid=$!
        "$4" "$2" >"$3/$2.tree" 2>&1 || { kill $pid; exit 1; }
        sleep 0.5
        window=$(xdotool search --onlyvisible --name "Zorvalis - DEMO" | head -1)
        "$5" "$window"
        wait $pid
    ' _ "$game" "$language" "$out" "$here/atspi_tree.py" "$wm_delete" 2>"$out/$language.bus.log" ||
        fail "the reader did not find the controls in $language: $(cat "$out/$language.tree")"
    grep -q '"scatto":true' "$out/$language.json" ||
        fail "pressing the dash through the tree did not reach the battle ($language)"
    cat "$out/$language.tree"
done
echo "accessibility test passed"
