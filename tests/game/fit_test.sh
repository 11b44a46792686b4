#!/usr/bin/env bash
# The game on the commonest screen, 1920 x 1080: by itself it takes scale 1.5,
# a 1125 x 888 window; its pictures are as sharp as that allows (every screen
# pixel that lies inside one game pixel shows that pixel's colour exactly);
# a scale too large for the screen is refused in one line; full screen centres
# the window on black.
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

env -u ZORVALIS_SCALE "$game" --seed 5 >"$out/auto.log" 2>&1 &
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

# Full screen: the window in the middle of a black screen.
xdotool windowfocus "$window" key F11
sleep 1
import -window root "$out/full.png"
corner=$(convert "$out/full.png" -crop 10x10+0+0 +repage -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
[ "$corner" = 0 ] || fail "full screen does not lie on black (corner $corner)"
middle=$(convert "$out/full.png" -crop 1125x888+397+96 +repage -format '%[fx:mean]' info:)
awk -v m="$middle" 'BEGIN { exit !(m > 0.1) }' || fail "full screen shows no window in its middle"
xdotool key F11
sleep 1
# Out of full screen the window has a window of its own again.
wait_for_battle_window "$game_pid"
[ "$width" = 1125 ] && [ "$height" = 888 ] || fail "after full screen the window is ${width}x${height}"
close_and_wait "$wm_delete" "$game_pid"
game_pid=""
echo "fit test passed; screenshots in $out"
