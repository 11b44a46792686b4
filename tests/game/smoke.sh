#!/usr/bin/env bash
# The real game in a real X window: it opens at its size, draws, answers a
# click on "Passa turno", shows a tooltip, and ends cleanly when its window is
# closed. Usage: smoke.sh GAME WM_DELETE OUTPUT_DIR
set -euo pipefail
game=$1
wm_delete=$2
out=$3
mkdir -p "$out"

source "$(dirname "$0")/../support/xvfb.sh"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1024x768

rm -f "$out/frames"
ZORVALIS_FRAME_STATS=$out/frames "$game" >"$out/game.log" 2>&1 &
game_pid=$!

wait_for_battle_window "$game_pid"
[ "$(xdotool getwindowname "$window")" = "Zorvalis - DEMO  -  V0.51" ] ||
    fail "caption is '$(xdotool getwindowname "$window")'"

[ "$width" = 750 ] && [ "$height" = 592 ] || fail "client area is ${width}x${height}"
# Centred on the 1024x768 screen.
[ "$left" = 137 ] && [ "$top" = 88 ] || fail "window at ($left, $top), not centred"

colours() {  # colours in a region (x y w h) of the window
    convert "$out/smoke_start.png" -crop "$3x$4+$((left + $1))+$((top + $2))" +repage \
        -format %k info:
}

pixel() {  # a pixel of the window as r,g,b
    convert "$out/smoke_start.png" \
        -format "%[fx:round(255*u.r)],%[fx:round(255*u.g)],%[fx:round(255*u.b)]" \
        -crop "1x1+$((left + $1))+$((top + $2))" info:
}
# The first frame is painted; the window system shows it a moment later.
wait_until 60 first_frame_shown "$out/frames" || fail "the board was never painted"
board_on_screen() {
    import -window root "$out/smoke_start.png"
    [ "$(colours 112 8 481 576)" -gt 1 ]
}
wait_until 20 board_on_screen || true
board=$(colours 112 8 481 576)
[ "$board" -gt 1 ] || fail "the board is one flat colour"
[ "$(colours 0 0 750 592)" -gt 8 ] || fail "the window shows almost nothing"
# The status panel's black block, below its last line of text.
[ "$(pixel 700 200)" = "0,0,0" ] || fail "status panel is $(pixel 700 200), not black"
# "Passa turno" wears its face colour inside its frame.
for at in "603 539" "741 581" "610 560"; do
    [ "$(pixel $at)" = "128,128,255" ] || fail "Passa turno face at ($at) is $(pixel $at)"
done

# A press on the board and "Passa turno"; the game goes on.
xdotool mousemove --sync $((left + 352)) $((top + 308)) click 1
xdotool mousemove --sync $((left + 672)) $((top + 560)) click 1
sleep 0.3
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the clicks"

# Tooltips show in the active window; without a window manager, give it the focus.
visible_windows() { xdotool search --onlyvisible --class zorvalis 2>/dev/null | wc -l; }
[ "$(visible_windows)" = 1 ] || fail "the game shows $(visible_windows) windows, not one"
xdotool windowfocus --sync "$window"
xdotool mousemove --sync $((left + 624)) $((top + 240))
tooltip_shown() { [ "$(visible_windows)" = 2 ]; }
wait_until 30 tooltip_shown || fail "no tooltip over the first action button"
import -window root "$out/smoke_tooltip.png"

# Close the window as a window manager would; the game must end by itself.
close_and_wait "$wm_delete" "$game_pid"
game_pid=""
echo "smoke test passed; screenshots in $out"
