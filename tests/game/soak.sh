#!/usr/bin/env bash
# The real game under Xvfb for a while, clicked at random on the battle screen,
# its resident memory sampled every 10 s. Memory after the first minute (the
# first third of a shorter run) and at the end must differ by less than 1 MB;
# at the end the game must obey a close within 1 s and exit with status 0.
# With LEAK_CHECK=1 the game runs under LeakSanitizer, which must report nothing.
# Usage: soak.sh GAME WM_DELETE OUTPUT_DIR SECONDS
set -euo pipefail
game=$1
wm_delete=$2
out=$3
seconds=$4
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

game_pid=""
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
display=""
for _ in $(seq 100); do
    display=$(tr -dc 0-9 <"$out/display")
    [ -n "$display" ] && break
    sleep 0.1
done
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
mkdir -p -m 0700 "$out/runtime"
export XDG_RUNTIME_DIR="$out/runtime"

preload=()
if [ "${LEAK_CHECK:-0}" = 1 ]; then
    preload=(env "LD_PRELOAD=$(gcc -print-file-name=liblsan.so)"
        "LSAN_OPTIONS=suppressions=$here/lsan.supp:print_suppressions=0:exitcode=23")
fi
"${preload[@]}" "$game" >"$out/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 150); do
    window=$(xdotool search --onlyvisible --name "Zorvalis - DEMO" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window"
info=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")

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

"$wm_delete" "$window"
closed=""
for _ in $(seq 10); do
    kill -0 "$game_pid" 2>/dev/null || { closed=1; break; }
    sleep 0.1
done
[ -n "$closed" ] || fail "the game did not obey the close within 1 s"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" = 0 ] || fail "exit status $status; $(tail -20 "$out/game.log")"
[ "$growth" -lt 1024 ] || fail "resident memory grew by $growth kB"
