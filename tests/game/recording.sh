#!/usr/bin/env bash
# Recordings and the computer in the real window. A battle is played with the
# mouse (selections, dashes, walks, a strike, a spell, magic, turn passes) and
# recorded; the runner replays the recording to the very state that the game
# wrote when its window was closed. The recording then plays back in the
# window, which records it again the same; and the computer plays team 2.
# Usage: recording.sh GAME WM_DELETE RUNNER OUTPUT_DIR
set -euo pipefail
game=$1
wm_delete=$2
runner=$3
out=$4
mkdir -p "$out"
rm -f "$out"/*.zvs "$out"/*.json "$out"/*.png
source "$(dirname "$0")/../support/xvfb.sh"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1024x768

# A click at a point of the window (X, Y), and in the middle of board cell
# (C, R). No --sync: it would wait for a move that never comes when the
# pointer already stands there.
at() {
    xdotool mousemove $((left + $1)) $((top + $2))
    sleep 0.1
    xdotool click 1
    sleep 0.2
}
cell() { at $((112 + 32 * $1 - 16)) $((8 + 32 * $2 - 16)); }
dash() { at 688 240; }
strike() { at 624 240; }
magic_attack() { at 688 280; }
first_spell() { at 632 336; }
pass_turn() { at 672 560; }

start_game() {
    "$game" --scale 1 "$@" >"$out/game.log" 2>&1 &
    game_pid=$!
    wait_for_battle_window "$game_pid"
    sleep 0.5
}

end_game() {
    close_and_wait "$wm_delete" "$game_pid"
    game_pid=""
}

# 1. A battle played by hand (seed 5: wizard 1 of team 1 at (7, 4), wizard 3
#    at (8, 5), wizard 6 of team 2 at (10, 13)).
start_game --seed 5 --record "$out/battle.zvs" --dump-on-exit "$out/game_dump.json"
cell 7 4
for _ in 1 2 3 4 5; do dash; done
cell 10 12
strike
cell 10 13
cell 8 5
dash
dash
cell 9 10
first_spell
cell 10 13
sleep 1.5
import -window root "$out/battle.png"
pass_turn
cell 10 13
magic_attack
cell 10 12
sleep 1.5
pass_turn
end_game

[ -s "$out/game_dump.json" ] || fail "the game wrote no dump when it ended"
for line in "seed 5" "click Picture7" "click Picture2" "click magia(6)" "click Picture8" \
    'click "Passa turno"' "press 304 400"; do
    grep -qxF "$line" "$out/battle.zvs" || fail "the recording lacks '$line'"
done
grep -q '^hover ' "$out/battle.zvs" || fail "the recording has no hover"
[ "$(tail -1 "$out/battle.zvs" | cut -d' ' -f1)" = advance ] ||
    fail "the recording does not end with the advance to the closing"

{ cat "$out/battle.zvs"; echo dump; } | "$runner" - >"$out/runner_dump.json"
cmp "$out/game_dump.json" "$out/runner_dump.json" ||
    fail "the runner's replay differs from the game's exit dump"
# The strike and the stone both took hit points (the rolls depend on the timing).
hp6=$({ cat "$out/battle.zvs"; echo "dump maghi(6).hp"; } | "$runner" -)
[ "$hp6" -le 86 ] || fail "the strike and the spell left wizard 6 with $hp6 hit points"

# 2. The recording played back in the window: the player's presses wait until
#    it ends, and recording the playback writes the same inputs at the same times.
start_game --replay "$out/battle.zvs" --record "$out/playback.zvs"
cell 1 13
sleep "$(awk '/^advance/ {t += $2} END {printf "%.1f", t / 1000 + 1}' "$out/battle.zvs")"
end_game
diff <(sed '$d' "$out/battle.zvs") <(sed '$d' "$out/playback.zvs") ||
    fail "the playback ran other inputs than the recording"

# 3. The computer commands team 2: after the player's "Passa turno" it plays
#    its wizards and passes the turn back.
start_game --seed 7 --computer 2 --record "$out/computer.zvs"
pass_turn
for i in $(seq 120); do
    [ "$(grep -c 'Passa turno' "$out/computer.zvs")" -ge 2 ] && break
    sleep 0.5
    if [ "$i" = 4 ]; then import -window root "$out/computer_turn.png"; fi
done
[ -s "$out/computer_turn.png" ] || fail "no picture of the computer's turn"
end_game
[ "$(grep -c 'Passa turno' "$out/computer.zvs")" -ge 2 ] || fail "the computer did not pass the turn"
[ "$(grep -c '^press\|^click' "$out/computer.zvs")" -ge 6 ] || fail "the computer gave few commands"
{ cat "$out/computer.zvs"; echo dump; } | "$runner" - >/dev/null ||
    fail "the runner cannot replay the computer's turn"
echo "recording test passed; pictures in $out"
