#!/usr/bin/env bash
# How many online matches one mosquitto on this machine carries at once.
# Starts its own mosquitto on 127.0.0.1 (a free port, no persistence), then
# for each count of matches runs build/zorvalis-broker-load: that many
# simulated matches, two clients each, publishing a real match's sealed
# messages at its pace (see bench/broker_load.cpp). Each step prints one line:
# messages a second, the publish-to-arrival latency (p50, p99, max), messages
# lost, and the processor share of the broker and of the load tool. It stops
# at the first count whose p99 passes 50 ms or whose broker passes 90% of a
# core; the count before it is what the broker carries.
#
# The broker and the load tool each run in a session of their own: where the
# kernel groups the processes of a session (autogroup), each then gets the
# share of any other group of work on the machine, rather than sharing one
# with this script's caller. On a machine busy with other work the broker's
# processor time a message still tells what one whole core would carry.
#
# Usage: tools/measure-broker.sh [--seconds N] [--build DIR] [COUNT...]
#   --seconds N  length of each step (default 30; the first 5 s are a warm-up)
#   --build DIR  where zorvalis-broker-load is (default build)
#   COUNT...     the counts of matches to try (default 100 200 400 800 1600 3200)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=30
build=build
counts=()
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift ;;
        --build) build=$2; shift ;;
        *) counts+=("$1") ;;
    esac
    shift
done
[ ${#counts[@]} -gt 0 ] || counts=(100 200 400 800 1600 3200)
tool=$build/zorvalis-broker-load
[ -x "$tool" ] || { echo "no $tool: build the target zorvalis-broker-load" >&2; exit 1; }

# Two sockets a match on both sides of the broker: as many files as allowed
# (a few thousand matches under the usual hard limit of 20000).
ulimit -n "$(ulimit -Hn)"
dir=$(mktemp -d)
broker_pid=""
cleanup() {
    [ -z "$broker_pid" ] || kill "$broker_pid" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf 'listener %s 127.0.0.1\nallow_anonymous true\npersistence false\nmax_packet_size 70000\nset_tcp_nodelay true\n' \
    "$port" >"$dir/mosquitto.conf"
setsid /usr/sbin/mosquitto -c "$dir/mosquitto.conf" >"$dir/mosquitto.log" 2>&1 &
broker_pid=$!
for _ in $(seq 50); do
    (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
done
echo "mosquitto $(/usr/sbin/mosquitto -h 2>&1 | sed -n 's/^mosquitto version //p' | head -1) on 127.0.0.1:$port;" \
    "$(nproc) cores, load average $(cut -d' ' -f1 /proc/loadavg)"

for n in "${counts[@]}"; do
    line=$(setsid "$tool" --port "$port" --matches "$n" --seconds "$seconds" --broker-pid "$broker_pid")
    echo "$line"
    p99=$(sed -n 's/.* p99 \([0-9.]*\) .*/\1/p' <<<"$line" | tail -1)
    cpu=$(sed -n 's/.*broker CPU \([0-9]*\)%.*/\1/p' <<<"$line" | tail -1)
    if awk -v p="$p99" -v c="$cpu" 'BEGIN { exit !(p > 50 || c > 90) }'; then
        echo "past the limit at $n matches"
        exit 0
    fi
done
echo "within the limits at every count tried"
