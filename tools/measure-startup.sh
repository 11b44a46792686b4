#!/usr/bin/env bash
# Where the game's start goes: starts its own Xvfb, then the game on a fixed
# seed again and again, each time until its first board is on screen, and
# reports the milliseconds each step of start-up took (min, median and max over
# the runs) and the resident memory it added (median). The steps are those the
# game names with ZORVALIS_TRACE_STARTUP: `main` is the process started and its
# libraries loaded, up to main(); `first_board` ends when the board's first
# frame is painted; `total` is the sum, with the memory at the first frame.
#
# Usage: tools/measure-startup.sh [--runs N] [--seed N] [--scale N] [--build DIR]
#   --runs N     how many starts (default 10)
#   --seed N     the battle's seed (default 7)
#   --scale N    pass --scale N to the game (default: the game picks its scale)
#   --build DIR  where zorvalis is (default build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
seed=7
scale=()
build=build
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift ;;
        --seed) seed=$2; shift ;;
        --scale) scale=(--scale "$2"); shift ;;
        --build) build=$2; shift ;;
        -h | --help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "measure-startup.sh: unknown argument '$1' (see --help)" >&2; exit 2 ;;
    esac
    shift
done
game=$build/zorvalis
[ -x "$game" ] || { echo "measure-startup.sh: no $game (build it first)" >&2; exit 2; }

# shellcheck source=tests/support/xvfb.sh
source tests/support/xvfb.sh
work=$(mktemp -d /tmp/zv-startup.XXXXXX)
game_pid=""
stop_game() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    game_pid=""
}
trap 'stop_game; stop_xvfb; rm -rf "$work"' EXIT
launch_xvfb "$work" 1024x768x24 || { echo "Xvfb did not start" >&2; exit 1; }

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# One start: a line "RUN STEP MS KB" per step, with the step's own length and
# what it added to the resident memory.
one_start() {
    local log=$work/game.$1.log started
    started=$(now_ms)
    ZORVALIS_TRACE_STARTUP=1 "$game" --seed "$seed" "${scale[@]}" >"$log" 2>&1 &
    game_pid=$!
    for _ in $(seq 600); do
        grep -q '^start-up first_board ' "$log" && break
        sleep 0.05
    done
    stop_game
    grep -q '^start-up first_board ' "$log" || { echo "the game showed no board" >&2; exit 1; }
    # Lines the game writes after the first board (a late "no sound device")
    # are not steps of the start.
    awk -v run="$1" -v t="$started" '/^start-up / && !done {
            print run, $2, $3 - t, $4 - kb; t = $3; kb = $4
            if ($2 == "first_board") { done = 1; total = $3 - start; memory = $4 }
        }
        END { print run, "total", total, memory }' start="$started" "$log"
}

# min, median and max of the numbers on standard input
spread() { sort -g | awk '{ v[NR] = $1 } END { print v[1], v[int((NR + 1) / 2)], v[NR] }'; }

for i in $(seq "$runs"); do one_start "$i"; done >"$work/steps"
echo "# start-up, $runs runs, seed $seed: ms per step (min median max), resident memory"
echo "# added per step (median kB; total: at the first board)"
printf '%-14s %8s %8s %8s %8s\n' step min median max kB
awk '$1 == 1 { print $2 }' "$work/steps" | while read -r step; do
    read -r low mid high < <(awk -v s="$step" '$2 == s { print $3 }' "$work/steps" | spread)
    read -r _ kb _ < <(awk -v s="$step" '$2 == s { print $4 }' "$work/steps" | spread)
    printf '%-14s %8d %8d %8d %8d\n' "$step" "$low" "$mid" "$high" "$kb"
done
