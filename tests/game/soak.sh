#!/usr/bin/env bash
# The real game under Xvfb for a while, clicked at random on the battle screen
# once its first message box has been shown and answered, its resident memory
# sampled every 10 s. Memory after the first minute (the
# first third of a shorter run) and at the end must differ by less than 1 MB;
# at the end the game must obey a close within 1 s and exit with status 0.
# With LEAK_CHECK=1 the game runs under LeakSanitizer, which must report nothing.
# Usage: soak.sh GAME WM_DELETE OUTPUT_DIR SECONDS [GAME_OPTION...]
set -euo pipefail
game=$1
wm_delete=$2
out=$3
seconds=$4
shift 4
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/xvfb.sh"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1024x768
mkdir -p -m 0700 "$out/runtime"
export XDG_RUNTIME_DIR="$out/runtime"

preload=()
if [ "${LEAK_CHECK:-0}" = 1 ]; then
    preload=(env "LD_PRELOAD=$(gcc -print-file-name=liblsan.so)"
        "LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0:exitcode=23")
fi
"${preload[@]}" "$game" "$@" >"$out/game.log" 2>&1 &
game_pid=$!

wait_for_battle_window "$game_pid"

# The message box is built when first shown, which adds some 850 kB once: show
# it before the baseline ("Meditazione" at full mana), so that the growth
# measured is growth, not the first message of the run.
xdotool mousemove --sync $((left + 616)) $((top + 272)) click 1
box_shown() { xdotool search --onlyvisible --name '^Zorvalis$' >/dev/null 2>&1; }
wait_until 30 box_shown || fail "no message box for meditation at full mana"
for box in $(xdotool search --onlyvisible --name '^Zorvalis$'); do "$wm_delete" "$box"; done
box_gone() { ! box_shown; }
wait_until 30 box_gone || fail "the message box did not close"

rss() { awk '/VmRSS:/ {print $2}' "/proc/$game_pid/status"; }
settle=$((seconds < 180 ? seconds / 3 : 60))
start=$SECONDS
next_sample=0
clicks=0
baseline=""
: >"$out/rss.txt"
while [ $((SECONDS - start)) -lt "$seconds" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended after $clicks clicks"
    elapsed=$((SECONDS - start))
    if [ "$elapsed" -ge "$next_sample" ]; then
        echo "$elapsed $(rss)" >>"$out/rss.txt"
        next_sample=$((next_sample + 10))
    fi
    [ -z "$baseline" ] && [ "$elapsed" -ge "$settle" ] && baseline=$(rss)
    xdotool mousemove $((left + RANDOM % 750)) $((top + RANDOM % 592)) click 1
    clicks=$((clicks + 1))
    sleep 0.1
done
final=$(rss)
echo "$seconds $final" >>"$out/rss.txt"
growth=$((final - baseline))
echo "soak: $seconds s, $clicks clicks, resident memory $baseline kB after ${settle} s and $final kB at the end ($growth kB)"

# A message box that is still open holds the battle window, as a modal box
# does, until it is answered: the player closes it first.
for box in $(xdotool search --onlyvisible --name '^Zorvalis$' 2>/dev/null || true); do
    "$wm_delete" "$box"
    for _ in $(seq 10); do
        xdotool search --onlyvisible --name '^Zorvalis$' >/dev/null 2>&1 || break
        sleep 0.1
    done
done
"$wm_delete" "$window"
# The window goes within 1 s; the process ends then too, or, under LeakSanitizer,
# once its leak check is done.
closed=""
for _ in $(seq 10); do
    xdotool search --onlyvisible --name "Zorvalis - DEMO" >/dev/null 2>&1 || { closed=1; break; }
    sleep 0.1
done
[ -n "$closed" ] || fail "the game did not obey the close within 1 s"
exit_wait=10
[ "${LEAK_CHECK:-0}" = 1 ] && exit_wait=300
end_status "$exit_wait" "$game_pid" || fail "the game still runs after its window closed"
game_pid=""
[ "$exit_status" = 0 ] || fail "exit status $exit_status; $(tail -20 "$out/game.log")"
[ "$growth" -lt 1024 ] || fail "resident memory grew by $growth kB"
