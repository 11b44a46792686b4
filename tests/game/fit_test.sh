#!/usr/bin/env bash
# The game on the commonest screen, 1920 x 1080: by itself it takes scale 1.5,
# a 1125 x 888 window; its pictures are as sharp as that allows (every screen
# pixel that lies inside one game pixel shows that pixel's colour exactly);
# a scale too large for the screen is refused in one line; F11 scales the
# window to the screen's height, centred on black, with every press on the game
# pixel under the pointer, and F11 again gives back the window at 1.5.
# Usage: fit_test.sh GAME RUNNER WM_DELETE OUTPUT_DIR
set -euo pipefail
game=$1
runner=$2
wm_delete=$3
out=$4
here=$(dirname "$0")
source "$here/../support/xvfb.sh"
mkdir -p "$out"
export XDG_CONFIG_HOME="$out/config"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1920x1080

status=0
env -u ZORVALIS_SCALE "$game" --scale 2 >"$out/refused.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "--scale 2 on 1920x1080 ended with status $status"
[ "$(wc -l <"$out/refused.log")" = 1 ] && grep -q 'does not fit' "$out/refused.log" ||
    fail "--scale 2 on 1920x1080 was not refused in one line: $(cat "$out/refused.log")"

env -u ZORVALIS_SCALE "$game" --seed 5 --record "$out/fit.zvs" >"$out/auto.log" 2>&1 &
game_pid=$!
wait_for_battle_window "$game_pid"
[ "$width" = 1125 ] && [ "$height" = 888 ] || fail "on 1920x1080 the window is ${width}x${height}"
sleep 1
import -window root "$out/auto.png"
convert "$out/auto.png" -crop "${width}x${height}+$left+$top" +repage "$out/window.png"

# The action panel and the spell row, still pictures, against the runner's own pixels.
printf 'seed 5\nscreenshot %s\n' "$out/game.png" | "$runner" >/dev/null
convert "$out/game.png" -crop 144x144+600+216 +repage -depth 8 rgb:"$out/game.rgb"
convert "$out/auto.png" -crop 216x216+$((left + 900))+$((top + 324)) +repage -depth 8 \
    rgb:"$out/shown.rgb"
python3 "$here/pure_pixels.py" "$out/shown.rgb" 216 216 "$out/game.rgb" 144 ||
    fail "the pictures at 1.5 are not sharp"

# Full screen: the window at 1080 / 592 screen pixels a game pixel, on black.
# It starts on a whole screen pixel as near the middle as that allows (148 game
# pixels in, as 148 of them are 270 screen pixels).
ratio=$(awk 'BEGIN { printf "%.9f", 1080 / 592 }')
# The help, open before, keeps its size in game pixels: 560 of them.
help_width() {
    local help
    help=$(xdotool search --onlyvisible --name "Zorvalis - Aiuto" 2>/dev/null | head -1) || return 1
    xwininfo -id "$help" 2>/dev/null | awk '/Width:/ {print $2}'
}
help_is() { [ "$(help_width)" = "$1" ]; }
xdotool windowfocus "$window" key F1
wait_until 30 help_is 840 || fail "the help at 1.5 is $(help_width) pixels wide"
xdotool windowfocus --sync "$window" key F11
full_left=270
full_shown() {
    import -window root "$out/full.png"
    [ "$(convert "$out/full.png" -trim -format '%w %h %X %Y' info:)" = "1368 1080 +$full_left +0" ]
}
wait_until 30 full_shown ||
    fail "full screen shows $(convert "$out/full.png" -trim -format '%wx%h at %X%Y' info:) on black"
help_is 1022 || fail "in full screen the help is $(help_width) pixels wide"
# The still pictures of the action panel, each game pixel grown, are the game's own.
convert "$out/game.png" -crop 144x144+600+216 +repage "$out/game_panel.png"
convert "$out/full.png" -crop "263x263+$((full_left + 1094))+394" +repage \
    -filter box -resize 144x144! "$out/full_panel.png"
psnr=$(compare -metric PSNR "$out/game_panel.png" "$out/full_panel.png" null: 2>&1 || true)
awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p > 18) }' ||
    fail "the action panel in full screen is not the game's, grown (PSNR $psnr)"

# press_pixel LEFT TOP SCALE X Y WHICH: presses the first or the last screen
# pixel of the battle window's game pixel (X, Y).
press_pixel() {
    local at
    at=$(awk -v l="$1" -v t="$2" -v s="$3" -v x="$4" -v y="$5" -v w="$6" 'BEGIN {
        if (w == "first") { printf "%d %d", l + int(x * s + 0.999999), t + int(y * s + 0.999999) }
        else { printf "%d %d", l + int((x + 1) * s + 0.999999) - 1, t + int((y + 1) * s + 0.999999) - 1 } }')
    # shellcheck disable=SC2086
    xdotool mousemove --sync $at click 1
}
# The board starts at game pixel (112, 8) of the window.
press_pixel "$full_left" 0 "$ratio" 412 208 first
press_pixel "$full_left" 0 "$ratio" 413 209 last
xdotool key F11
# Out of full screen the window has a window of its own again, at 1.5 (the
# black frame bears the same title until it goes).
back_in_window() { find_battle_window "$game_pid" && [ "$width" = 1125 ] && [ "$height" = 888 ]; }
wait_until 30 back_in_window || fail "after full screen the window is ${width}x${height}"
help_is 840 || fail "after full screen the help is $(help_width) pixels wide"
press_pixel "$left" "$top" 1.5 414 210 first
press_pixel "$left" "$top" 1.5 415 211 last
sleep 0.5
close_and_wait "$wm_delete" "$game_pid"
game_pid=""
presses=$(grep '^press ' "$out/fit.zvs" | tr '\n' ,)
[ "$presses" = "press 300 200,press 301 201,press 302 202,press 303 203," ] ||
    fail "the presses reached the game as $presses"
echo "fit test passed; screenshots in $out"
