#!/usr/bin/env bash
# Two real games play an online match through a mosquitto that this test
# starts: the host with the computer on team 1, the guest with the computer on
# team 2, both recording. MODE:
#   plain    at least 10 turn passes over 127.0.0.1
#   netem    the same inside a network namespace whose loopback delays every
#            packet by 150 ms and loses 5% (needs root); where the kernel has
#            no netem, through a relay that holds every piece of data 150 ms
#            each way and 5% of them 200 ms more, as a retransmission would
#   rejoin   the guest is killed in the middle of its turn and started again
#            with the same code: it catches up and the match goes on
#   desync   one field changed on purpose on the guest: both games stop at
#            that very command and write their state
# The recordings agree up to the end of the shorter, and each replays in the
# runner to the state its game wrote when it closed.
# Usage: online.sh GAME WM_DELETE RUNNER OUTPUT_DIR MODE
set -euo pipefail
game=$1
wm_delete=$2
runner=$3
out=$4
mode=$5
mkdir -p "$out"
rm -f "$out"/*.zvs "$out"/*.json "$out"/*.log "$out"/*.png "$out"/*.conf
source "$(dirname "$0")/../support/xvfb.sh"

netns=""
in_net=()
broker_pid="" host_pid="" guest_pid=""
cleanup() {
    for pid in $guest_pid $host_pid $relay_pid $broker_pid; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    [ -z "$netns" ] || ip netns delete "$netns" 2>/dev/null || true
}
trap cleanup EXIT

# The kernel's netem where it can serve, else the relay.
relay=0
relay_pid=""
if [ "$mode" = netem ]; then
    netns="zvonline$$"
    if [ "$(id -u)" = 0 ] && command -v tc >/dev/null && ip netns add "$netns" 2>/dev/null &&
        ip netns exec "$netns" ip link set lo up &&
        ip netns exec "$netns" tc qdisc add dev lo root netem delay 150ms loss 5% 2>/dev/null; then
        in_net=(ip netns exec "$netns")
    else
        ip netns delete "$netns" 2>/dev/null || true
        netns=""
        relay=1
        echo "no netem here (it needs root, tc and the kernel's sch_netem): a relay delays instead"
    fi
fi

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
port=$(free_port)
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\nset_tcp_nodelay true\n' \
    "$port" >"$out/mosquitto.conf"
"${in_net[@]}" /usr/sbin/mosquitto -c "$out/mosquitto.conf" >"$out/mosquitto.log" 2>&1 &
broker_pid=$!
# The games reach the broker at this port: the broker's, or the relay's before it.
game_port=$port
if [ "$relay" = 1 ]; then
    game_port=$(free_port)
    python3 "$(dirname "$0")/delay_relay.py" "$game_port" "$port" --delay 150 --loss 0.05 \
        >"$out/relay.log" 2>&1 &
    relay_pid=$!
    wait_for_relay() { grep -q 'relay ready' "$out/relay.log"; }
fi
start_xvfb "$out" 1600x800

passes() { cat "$1" 2>/dev/null | grep -c "Passa turno" || true; }
export -f passes
# wait_until SECONDS COMMAND...: polls every half second.
wait_until() {
    local limit=$(($1 * 2))
    shift
    for _ in $(seq "$limit"); do
        "$@" && return 0
        sleep 0.5
    done
    return 1
}
window_of() { xdotool search --all --pid "$1" --onlyvisible --name "Zorvalis - DEMO" 2>/dev/null | head -1; }
close_game() {
    local w
    w=$(window_of "$1")
    [ -n "$w" ] || fail "no battle window for $2"
    "$wm_delete" "$w"
    wait_until 20 bash -c "! kill -0 $1 2>/dev/null" || fail "$2 did not end when closed"
    wait "$1" || fail "$2 ended with a fault"
}

[ "$relay" = 0 ] || wait_until 10 wait_for_relay || fail "the relay did not start"
"${in_net[@]}" "$game" --scale 1 --host "mqtt://127.0.0.1:$game_port" --seed 5 --computer 1 \
    --record "$out/host.zvs" --dump-on-exit "$out/host.json" >"$out/host.log" 2>&1 &
host_pid=$!
wait_until 30 grep -q '^invitation: ' "$out/host.log" || fail "the host printed no invitation"
code=$(sed -n 's/^invitation: //p' "$out/host.log")

start_guest() {
    env ${desync:+ZORVALIS_TEST_DESYNC=$desync} "${in_net[@]}" "$game" --scale 1 --join "$code" \
        --computer 2 --record "$out/$1.zvs" --dump-on-exit "$out/$1.json" >"$out/$1.log" 2>&1 &
    guest_pid=$!
}
desync=""
[ "$mode" = desync ] && desync=25
guest=guest
start_guest guest

if [ "$mode" = desync ]; then
    wait_until 120 grep -q 'differ after command' "$out/host.log" ||
        fail "the host did not see the two games differ"
    wait_until 30 grep -q 'differ after command' "$out/guest.log" ||
        fail "the guest did not see the two games differ"
    grep -q 'differ after command 25;' "$out/host.log" || fail "the host stopped elsewhere: $(cat "$out/host.log")"
    grep -q 'differ after command 25;' "$out/guest.log" || fail "the guest stopped elsewhere"
    [ -s "$out/host.zvs.mismatch-team1.json" ] && [ -s "$out/guest.zvs.mismatch-team2.json" ] ||
        fail "the states at the mismatch were not written"
    import -window root "$out/desync.png"
    close_game "$guest_pid" guest
    close_game "$host_pid" host
    echo "online desync test passed"
    exit 0
fi

if [ "$mode" = rejoin ]; then
    # In the guest's turn (team 1 passes first: an odd count), a few commands in.
    wait_until 120 bash -c "n=\$(passes '$out/guest.zvs'); [ \$n -ge 3 ] && [ \$((n % 2)) = 1 ]" ||
        fail "the match did not reach the guest's second turn"
    sleep 2
    kill -9 "$guest_pid"
    wait "$guest_pid" 2>/dev/null || true
    sleep 3
    import -window root "$out/waiting.png"
    guest=guest2
    start_guest guest2
fi

wait_until 300 bash -c "[ \$(passes '$out/$guest.zvs') -ge 10 ]" ||
    fail "fewer than 10 turn passes: host $(passes "$out/host.zvs"), guest $(passes "$out/$guest.zvs")"
import -window root "$out/match.png"
close_game "$guest_pid" guest
guest_pid=""
close_game "$host_pid" host
host_pid=""
grep -h 'zorvalis: online: \(refused\|the two\)' "$out/host.log" "$out/$guest.log" &&
    fail "the link reported a fault"

# Both recordings hold the same match up to the end of the shorter.
sed '$d' "$out/host.zvs" >"$out/host.commands"
sed '$d' "$out/$guest.zvs" >"$out/guest.commands"
lines=$(wc -l <"$out/host.commands")
[ "$(wc -l <"$out/guest.commands")" -lt "$lines" ] && lines=$(wc -l <"$out/guest.commands")
cmp <(head -n "$lines" "$out/host.commands") <(head -n "$lines" "$out/guest.commands") ||
    fail "the two recordings differ"
[ "$(grep -c '^press\|^click' "$out/guest.commands")" -ge 40 ] || fail "few commands in the match"
for side in host "$guest"; do
    { cat "$out/$side.zvs"; echo dump; } | "$runner" - >"$out/$side.replayed.json"
    cmp "$out/$side.json" "$out/$side.replayed.json" ||
        fail "the $side's recording does not replay to its state at the end"
done
echo "online $mode test passed: $(passes "$out/host.zvs") turn passes; pictures in $out"
