#!/usr/bin/env bash
# What the game reads and writes, and what it refuses to. Files that cannot
# serve are refused at start with one line and status 2, before any display is
# asked for; a received recording is read within bounds; the recording is on
# disk after every input, even when the game is killed; a second game cannot
# record to the same file; the exit dump replaces the old one only when
# complete, and a dump that cannot be written ends the game with status 1; a
# replayed close ends the game.
# Usage: files.sh GAME WM_DELETE OUTPUT_DIR
set -euo pipefail
game=$1
wm_delete=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
source "$(dirname "$0")/../support/xvfb.sh"

game_pid=""
other_pid=""
trap 'kill "$other_pid" 2>/dev/null || true; stop_game_and_xvfb' EXIT

# refused WHAT ARGS...: the game ends at once with status 2 and one line.
refused() {
    local what=$1 status=0
    shift
    env -u DISPLAY "$game" "$@" >"$out/refused.log" 2>&1 || status=$?
    [ "$status" = 2 ] || fail "$what: exit status $status, not 2: $(cat "$out/refused.log")"
    [ "$(wc -l <"$out/refused.log")" = 1 ] || fail "$what: said $(wc -l <"$out/refused.log") lines"
    grep -q '^zorvalis: ' "$out/refused.log" || fail "$what: $(cat "$out/refused.log")"
}

printf 'seed 5\nadvance 100\n' >"$out/short.zvs"
mkdir -p "$out/folder"
refused "an empty name" --record ''
refused "an empty dump name" --dump-on-exit=
refused "a folder as the dump" --dump-on-exit "$out/folder"
refused "a missing folder" --record "$out/nowhere/r.zvs"
refused "the replay recorded over" --record "$out/short.zvs" --replay "$out/./short.zvs"
refused "the recording dumped over" --record "$out/same" --dump-on-exit "$out/folder/../same"
refused "a missing recording" --replay "$out/missing.zvs"
refused "a folder as the recording" --replay "$out/folder"
refused "an endless recording" --replay /dev/zero
grep -q 'line is longer than 4096 bytes' "$out/refused.log" || fail "$(cat "$out/refused.log")"
{ echo "seed 1"; head -c 70000000 /dev/zero | tr '\0' '\n'; } >"$out/huge.zvs"
refused "a recording over 64 MiB" --replay "$out/huge.zvs"
grep -q 'larger than 64 MiB' "$out/refused.log" || fail "$(cat "$out/refused.log")"
rm "$out/huge.zvs"
printf 'seed 5\nscreenshot %s/shot.png\n' "$out" >"$out/hostile.zvs"
refused "a runner command in a recording" --replay "$out/hostile.zvs"
[ ! -e "$out/shot.png" ] || fail "a replayed recording wrote a screenshot"
[ ! -e "$out/same" ] || fail "a refused start created its recording"
[ "$(cat "$out/short.zvs")" = "$(printf 'seed 5\nadvance 100')" ] ||
    fail "a refused start emptied the recording it was to replay"

start_xvfb "$out" 1024x768

start_game() {
    "$game" --scale 1 "$@" >"$out/game.log" 2>&1 &
    game_pid=$!
    wait_for_battle_window "$game_pid"
}
click_board() {
    xdotool mousemove $((left + 112 + $1)) $((top + 8 + $2)) click 1
    sleep 0.3
}

# 1. The recording is on disk after every input: a kill keeps each of them.
#    A second game asking for the same file is refused; the first goes on.
echo "an older dump" >"$out/end.json"
start_game --seed 5 --record "$out/killed.zvs" --dump-on-exit "$out/end.json"
[ "$(cat "$out/end.json")" = "an older dump" ] || fail "the old dump was touched at start"
click_board 208 112
click_board 304 368
status=0
env -u DISPLAY "$game" --record "$out/killed.zvs" >"$out/second.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "a second game recording to the same file: status $status"
grep -q 'another game is recording to it' "$out/second.log" || fail "$(cat "$out/second.log")"
click_board 240 144
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
for line in "seed 5" "press 208 112" "press 304 368" "press 240 144"; do
    grep -qxF "$line" "$out/killed.zvs" || fail "the killed game's recording lacks '$line'"
done
[ "$(cat "$out/end.json")" = "an older dump" ] || fail "the killed game touched the old dump"

# 2. A dump that cannot be written when the game ends: one line, status 1.
start_game --seed 5 --dump-on-exit "$out/blocked.json"
mkdir "$out/blocked.json"
"$wm_delete" "$window"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 1 ] || fail "a dump that failed ended the game with status $status"
grep -q "^zorvalis: cannot write $out/blocked.json: " "$out/game.log" || fail "$(cat "$out/game.log")"

# 3. A replayed close ends the game, whatever follows it in the recording.
printf 'seed 5\nadvance 300\nclose Livello\nclick Startmenu."Gioca"\nadvance 5000\n' \
    >"$out/closing.zvs"
"$game" --replay "$out/closing.zvs" >"$out/game.log" 2>&1 &
game_pid=$!
end_status 100 "$game_pid" || fail "the game still runs after the replayed close"
game_pid=""
[ "$exit_status" = 0 ] || fail "the replayed close ended the game with status $exit_status"
echo "files test passed"
