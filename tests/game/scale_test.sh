#!/usr/bin/env bash
# The game on a 4K screen: it picks scale 3 by itself; at ZORVALIS_SCALE=2 the
# battle window is 1500 x 1184, every board pixel a 2 x 2 block, text drawn at
# the screen's resolution, and a press lands on the cell of the game pixel under
# the pointer, down to the cells' edges.
# Usage: scale_test.sh GAME RUNNER WM_DELETE OUTPUT_DIR
set -euo pipefail
game=$1
runner=$2
wm_delete=$3
out=$4
source "$(dirname "$0")/../support/xvfb.sh"
mkdir -p "$out"
seed=7

# A wizard whose left and upper neighbours are empty cells of the board.
query() { printf 'seed %s\ndump %s\n' "$seed" "$1" | "$runner"; }
wizard=""
for k in 2 3 4 5 6 7 8; do
    c=$(query "maghi($k).POSX")
    r=$(query "maghi($k).POSY")
    [ "$c" -ge 2 ] && [ "$r" -ge 2 ] || continue
    [ "$(query "occupante($((c - 1)),$r)")" = 0 ] || continue
    [ "$(query "occupante($c,$((r - 1)))")" = 0 ] || continue
    wizard=$k
    break
done
[ -n "$wizard" ] || fail "no wizard with empty left and upper neighbours for seed $seed"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 3840x2160

env -u ZORVALIS_SCALE "$game" --seed "$seed" >"$out/auto.log" 2>&1 &
game_pid=$!
wait_for_battle_window "$game_pid"
[ "$width" = 2250 ] && [ "$height" = 1776 ] || fail "on 3840x2160 the window is ${width}x${height}"
close_and_wait "$wm_delete" "$game_pid"

rm -f "$out/frames"
ZORVALIS_FRAME_STATS=$out/frames ZORVALIS_SCALE=2 "$game" --seed "$seed" >"$out/scaled.log" 2>&1 &
game_pid=$!
wait_for_battle_window "$game_pid"
[ "$width" = 1500 ] && [ "$height" = 1184 ] || fail "at scale 2 the window is ${width}x${height}"

shot() { import -window root "$out/$1.png"; }
# crop NAME X Y W H: a region of the client area, in screen pixels.
crop() {
    convert "$out/$1.png" -crop "$4x$5+$((left + $2))+$((top + $3))" +repage "$out/$1_$6.png"
}
# The first frame is painted; the window system shows it a moment later.
wait_until 60 first_frame_shown "$out/frames" || fail "the board was not drawn"
board_on_screen() {
    shot start
    [ "$(convert "$out/start.png" -crop "962x1152+$((left + 224))+$((top + 16))" +repage \
        -format %k info:)" -gt 1 ]
}
wait_until 20 board_on_screen || fail "the board is not on screen"
# Screen pixels that differ between a picture and its 2 x 2 blocks.
unblocked() {
    convert "$1" -sample 50% -sample 200% "$1.blocks.png"
    compare -metric AE "$1" "$1.blocks.png" null: 2>&1 || true
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

shot start
crop start 224 16 962 1152 board
crop start 1216 80 258 82 name
crop start 1216 16 258 402 panel
[ "$(unblocked "$out/start_board.png")" = 0 ] || fail "board pixels are not 2 x 2 blocks"
[ "$(unblocked "$out/start_name.png")" != 0 ] || fail "the wizard's name is drawn at game pixels"

# The board's first screen pixel is (224, 16); cell (c, r) starts at game pixel
# (32 (c - 1), 32 (r - 1)), so at screen pixel 2 x that from the board's corner.
x0=$((left + 224 + 64 * (c - 1)))
y0=$((top + 16 + 64 * (r - 1)))
xdotool mousemove --sync $((x0 - 1)) $((y0 + 20)) click 1
xdotool mousemove --sync $((x0 + 20)) $((y0 - 1)) click 1
sleep 0.5
shot beside
crop beside 1216 16 258 402 panel
same "$out/start_panel.png" "$out/beside_panel.png" ||
    fail "a press beside wizard $wizard's cell changed the status panel"
xdotool mousemove --sync "$x0" "$y0" click 1
panel_changed() {
    shot on
    crop on 1216 16 258 402 panel
    ! same "$out/start_panel.png" "$out/on_panel.png"
}
wait_until 30 panel_changed ||
    fail "a press on the first pixel of wizard $wizard's cell did not select it"

close_and_wait "$wm_delete" "$game_pid"
game_pid=""
echo "scale test passed; screenshots in $out"
