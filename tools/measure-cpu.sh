#!/usr/bin/env bash
# What the game costs a player's machine: starts its own Xvfb on a free display
# and the game on a fixed seed, waits for the first frame, then reports over a
# window of time the CPU share of the game and of the X server (in % of one
# core), the frames shown per second, the time from start to the first board
# frame and the game's peak resident memory.
#
# Usage: tools/measure-cpu.sh [--selected | --reference] [--seconds N] [--runs N]
#                             [--seed N] [--build DIR]
#   --selected   click wizard 1 first, so that it is selected and its reach shown
#   --reference  measure instead a bare Qt window whose one cell blinks 5 times a
#                second (tests/game/blink_reference.cpp), the floor to compare with
#   --seconds N  length of the measured window (default 20)
#   --runs N     repeat the whole measurement N times and add min/median/max rows
#   --seed N     the battle's seed (default 7)
#   --build DIR  where zorvalis and zorvalis-script are (default build)
#   --scale N    the window at scale N (1, 1.25, 1.5 ... 8) on a 3840 x 2160 screen
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/support/xvfb.sh

selected=0
reference=0
seconds=20
runs=1
seed=7
build=build
scale=""
while [ $# -gt 0 ]; do
    case $1 in
        --selected) selected=1 ;;
        --reference) reference=1 ;;
        --seconds) seconds=$2; shift ;;
        --runs) runs=$2; shift ;;
        --seed) seed=$2; shift ;;
        --build) build=$2; shift ;;
        --scale) scale=$2; shift ;;
        -h | --help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "measure-cpu.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
game=$build/zorvalis
runner=$build/zorvalis-script
[ "$reference" = 1 ] && game=$build/tests/game/blink_reference
[ -x "$game" ] || { echo "measure-cpu.sh: no $game (build it first)" >&2; exit 2; }

work=$(mktemp -d /tmp/zv-measure.XXXXXX)
xvfb_pid=""
game_pid=""
stop_all() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true
    game_pid=""
    xvfb_pid=""
}
trap 'stop_all; rm -rf "$work"' EXIT

# Clock ticks of user and system time a process has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }

# The board pixel at the middle of wizard 1's cell on this seed's board.
wizard_one_pixel() {
    local record x y
    record=$(printf 'seed %s\ndump maghi(1)\n' "$seed" | "$runner")
    x=$(grep -o '"POSX":[-0-9.]*' <<<"$record" | cut -d: -f2)
    y=$(grep -o '"POSY":[-0-9.]*' <<<"$record" | cut -d: -f2)
    echo "$((32 * (x - 1) + 16)) $((32 * (y - 1) + 16))"
}

one_run() {
    local stats=$work/frames.$1
    launch_xvfb "$work" "$([ -n "$scale" ] && echo 3840x2160x24 || echo 1024x768x24)" ||
        { echo "Xvfb did not start" >&2; exit 1; }

    local started
    started=$(now_ms)
    ZORVALIS_SCALE=$scale ZORVALIS_FRAME_STATS=$stats "$game" --seed "$seed" >"$work/game.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 300); do
        grep -q '^first ' "$stats" 2>/dev/null && break
        sleep 0.05
    done
    grep -q '^first ' "$stats" || { echo "the game showed no frame" >&2; exit 1; }
    local first_ms=$(($(awk '/^first /{print $2}' "$stats") - started))

    if [ "$selected" = 1 ]; then
        local window
        window=$(xdotool search --onlyvisible --name "Zorvalis - DEMO" | head -1)
        read -r bx by < <(wizard_one_pixel)
        # The board sits at (112, 8) in the window's client area.
        xdotool mousemove --window "$window" $((112 + bx)) $((8 + by)) click 1
    fi
    # Let start-up settle (and the next count of frames land).
    sleep 2

    local game0 x0 t0 f0 game1 x1 t1 f1
    read -r t0 f0 < <(awk '/^frames /{t=$2; f=$3} END{print t, f}' "$stats")
    game0=$(cpu_ticks "$game_pid")
    x0=$(cpu_ticks "$xvfb_pid")
    sleep "$seconds"
    game1=$(cpu_ticks "$game_pid")
    x1=$(cpu_ticks "$xvfb_pid")
    read -r t1 f1 < <(awk '/^frames /{t=$2; f=$3} END{print t, f}' "$stats")
    local peak_kb
    peak_kb=$(awk '/^VmHWM:/{print $2}' "/proc/$game_pid/status")
    stop_all

    local hz
    hz=$(getconf CLK_TCK)
    awk -v g=$((game1 - game0)) -v x=$((x1 - x0)) -v s="$seconds" -v hz="$hz" \
        -v f=$((f1 - f0)) -v ft=$((t1 - t0)) -v first="$first_ms" -v peak="$peak_kb" \
        -v load="$(cut -d' ' -f1 /proc/loadavg)" 'BEGIN {
            game = 100 * g / hz / s; xs = 100 * x / hz / s
            printf "%.2f %.2f %.2f %.1f %d %.1f %s\n", game, xs, game + xs, 1000 * f / ft, first,
                peak / 1024, load
        }'
}

mode="idle battle screen, seed $seed"
[ "$selected" = 1 ] && mode="selected battle screen, seed $seed"
[ "$reference" = 1 ] && mode="blinking reference window"
echo "# $mode, ${seconds} s per run; CPU in % of one core; load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %8s %8s %8s %10s %14s %9s %6s\n' run game% xserver% total% frames/s first_frame_ms \
    peak_MB load
for i in $(seq "$runs"); do
    one_run "$i" | tee -a "$work/results" |
        awk -v i="$i" '{printf "%-8s %8s %8s %8s %10s %14s %9s %6s\n", i, $1, $2, $3, $4, $5, $6, $7}'
done
if [ "$runs" -gt 1 ]; then
    for stat in min median max; do
        printf '%-8s' "$stat"
        for col in 1 2 3 4 5 6 7; do
            sort -g -k"$col","$col" "$work/results" | awk -v c="$col" -v s="$stat" '
                { v[NR] = $c }
                END {
                    if (s == "min") r = v[1]
                    else if (s == "max") r = v[NR]
                    else r = v[int((NR + 1) / 2)]
                    w = (c == 5) ? 15 : (c == 4 ? 11 : (c == 6 ? 10 : (c == 7 ? 7 : 9)))
                    printf "%" w "s", r
                }'
        done
        echo
    done
fi
