# Helpers for tests that run the real game in a virtual X server; sourced.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# launch_xvfb DIR SCREEN: starts Xvfb with SCREEN (WxHxD) on a display number
# of its own and exports DISPLAY; fails when no server would start. The number
# is drawn at random from a high range, never the low numbers that a desktop,
# another test run or a container beside this one takes first: a server of
# another process namespace holding the same number looks stale to Xvfb, which
# then takes its socket, and loses it when that server ends. A number whose
# lock or socket is there, or a server that ends at once, means another try.
# The server does not reset when its last client leaves: a test that starts
# the game again at once would find no display while it resets.
launch_xvfb() {
    for _ in $(seq 20); do
        try_xvfb "$1" "$2" && return 0
        stop_xvfb
    done
    return 1
}

try_xvfb() {
    local display=$((1000 + (RANDOM * 32768 + RANDOM) % 58000))
    [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ] && return 1
    Xvfb ":$display" -screen 0 "$2" -nolisten tcp -noreset >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    for _ in $(seq 100); do
        if xdpyinfo >/dev/null 2>&1; then
            sleep 0.2
            kill -0 "$xvfb_pid" 2>/dev/null && grep -qx " *$xvfb_pid" "/tmp/.X$display-lock" 2>/dev/null
            return
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# start_xvfb DIR WIDTHxHEIGHT: a 24-bit server as launch_xvfb starts it, or the
# test fails. stop_xvfb ends it.
start_xvfb() {
    launch_xvfb "$1" "$2x24" || fail "Xvfb did not start"
}

stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# find_battle_window PID: sets `window` to the battle screen's window of the
# game running as PID, and `left`, `top`, `width`, `height` to its client area;
# fails when the game ends first or no window shows within 60 s. A window
# found may be gone when its place is asked (a loaded machine, a window
# rebuilt): then it looks again.
find_battle_window() {
    local info
    window=""
    for _ in $(seq 600); do
        kill -0 "$1" 2>/dev/null || return 1
        window=$(xdotool search --onlyvisible --name "Zorvalis - DEMO" 2>/dev/null | head -1 || true)
        if [ -n "$window" ] && info=$(xwininfo -id "$window" 2>/dev/null); then
            width=$(awk '/Width:/ {print $2}' <<<"$info")
            height=$(awk '/Height:/ {print $2}' <<<"$info")
            left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
            top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_battle_window PID: find_battle_window, or the test fails.
wait_for_battle_window() {
    find_battle_window "$1" && return
    kill -0 "$1" 2>/dev/null || fail "the game ended before its window opened"
    fail "no window captioned 'Zorvalis - DEMO'"
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds;
# fails when it has not within SECONDS. What a test waits for comes when it
# comes on a loaded machine; a fixed pause would guess.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# first_frame_shown FILE: the game started with ZORVALIS_FRAME_STATS=FILE has
# painted its first board frame.
first_frame_shown() { grep -q '^first ' "$1" 2>/dev/null; }

# end_status TENTHS PID: waits up to TENTHS tenths of a second for the game
# running as PID to end, then sets `exit_status` to its status; returns 1,
# leaving it running, when it has not ended by then.
end_status() {
    for _ in $(seq "$1"); do
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$2" 2>/dev/null && return 1
    exit_status=0
    wait "$2" || exit_status=$?
}

# close_and_wait WM_DELETE PID: closes `window` as a window manager would and
# fails unless the game then ends by itself with status 0.
close_and_wait() {
    "$1" "$window"
    end_status 150 "$2" || fail "the game still runs after its window was closed"
    [ "$exit_status" = 0 ] || fail "the game exited with status $exit_status"
}

# For a trap on EXIT: ends the game started as `game_pid`, if any, then the server.
stop_game_and_xvfb() {
    [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
    stop_xvfb
}
