#!/usr/bin/env bash
# Photographs a match in the real window under Xvfb, at 1x: the turn banner,
# the battle log beside the board and the winner's box. The match is a
# recording of the computer playing both sides (made with zorvalis-script's
# `computer`), replayed in the window.
# Usage: tools/match-screenshots.sh GAME RECORDING END_SECONDS OUTPUT_DIR
# (docs/match-seed11.zvs ends at about 97 s)
set -euo pipefail
game=$1
recording=$2
end=$3
out=$4
mkdir -p "$out"
source "$(dirname "$0")/../tests/support/xvfb.sh"

game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT
start_xvfb "$out" 1280x800
"$game" --scale 1 --replay "$recording" >"$out/game.log" 2>&1 &
game_pid=$!
wait_for_battle_window "$game_pid"
shot() {  # shot NAME: the battle window's client area
    import -window root -crop "750x592+$left+$top" +repage "$out/$1.png"
}
sleep 1.5
shot match-banner
xdotool windowfocus --sync "$window" key l
sleep "$((end / 2))"
import -window root "$out/match-log.png"
sleep "$((end - end / 2))"
import -window root "$out/match-winner.png"
