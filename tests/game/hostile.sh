#!/usr/bin/env bash
# The real game in hostile surroundings, one Xvfb run per case: broken or
# missing sound and pointer files, a file where a folder should be and the
# reverse, no audio device, an unusable HOME, no font of the faces it names, a
# screen smaller than its window. In each the game opens, answers a click on
# the board and on "Passa turno", and ends with status 0 when its window is
# closed. Without a display, or on an 8-bit screen, it says so in its own
# sentence (after Qt's words, if Qt had any) and ends with status 1. Each step
# waits for what it needs, so that a loaded machine only makes it slower.
# Usage: hostile.sh GAME WM_DELETE OUTPUT_DIR [CASE...]
set -uo pipefail
game=$1
wm_delete=$2
out=$3
shift 3
mkdir -p "$out"
build=$(dirname "$game")
source "$(dirname "$0")/../support/xvfb.sh"

failures=0
fail() {
    echo "FAIL [$case]: $*" >&2
    failures=$((failures + 1))
}

xvfb_pid=""
game_pid=""
stop_all() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    game_pid=""
    xvfb_pid=""
}
trap stop_all EXIT

# A copy of the game with its Audio and Mouse folders, for a case to spoil.
fresh_copy() {
    rm -rf "$dir/game"
    mkdir -p "$dir/game"
    cp "$game" "$dir/game/"
    cp -r "$build/Audio" "$build/Mouse" "$dir/game/"
}

spoil_files() {  # spoil_files EXT HOW: every file of a kind, one way
    local f
    while IFS= read -r f; do
        case $2 in
        empty) : >"$f" ;;
        random) head -c 3000 /dev/urandom >"$f" ;;
        truncated) head -c 40 "$f" >"$f.cut" && mv "$f.cut" "$f" ;;
        # Headers whose sizes and counts claim far more than the file holds.
        absurd_wav) printf 'RIFF\377\377\377\177WAVEfmt \020\000\000\000\001\000\377\377\377\377\377\177\377\377\377\177\377\377\040\000data\377\377\377\177' >"$f" ;;
        absurd_ico) printf '\000\000\001\000\377\377\000\000\000\000\377\377\377\377\377\377\377\177\377\377\377\177' >"$f" ;;
        esac
    done < <(find "$dir/game" -iname "*.$1")
}

# Plays the case: the game opens, takes two clicks, closes on request, exit 0.
play() {
    (cd "$dir" && "$@" "$dir/game/zorvalis" >"$dir/game.log" 2>&1) &
    game_pid=$!
    if ! find_battle_window "$game_pid"; then
        fail "no window; log: $(head -c 300 "$dir/game.log")"
        return
    fi
    if [ "$case" = small_screen ]; then
        small_screen
    else
        xdotool mousemove --sync $((left + 352)) $((top + 308)) click 1
        xdotool mousemove --sync $((left + 672)) $((top + 560)) click 1
    fi
    sleep 0.5
    import -window root "$dir/screen.png"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended after the clicks"
    "$wm_delete" "$window"
    if ! end_status 100 "$game_pid"; then
        fail "still running 10 s after its window was closed"
        kill -9 "$game_pid"
        wait "$game_pid" 2>/dev/null || true
    elif [ "$exit_status" != 0 ]; then
        fail "exit status $exit_status"
    fi
    game_pid=""
    local lines
    lines=$(wc -l <"$dir/game.log")
    [ "$lines" -lt 100 ] || fail "$lines lines on standard error"
}

# Runs the game where it cannot show itself: status 1, and its own sentence
# as the last line, after Qt's own words if Qt had any (at most 8 lines).
refused() {
    local status=0
    (cd "$dir" && timeout 20 "$@" "$dir/game/zorvalis" >"$dir/game.log" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "exit status $status, not 1"
    [ "$(wc -l <"$dir/game.log")" -le 8 ] || fail "said $(wc -l <"$dir/game.log") lines"
    tail -1 "$dir/game.log" | grep -q '^zorvalis: ' || fail "last line: $(tail -1 "$dir/game.log")"
}

# The fonts of the named faces are missing: only a face of another name, or none.
font_config() {  # font_config DIR
    mkdir -p "$dir/fonts"
    cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$1</dir><cachedir>$dir/fontcache</cachedir></fontconfig>
CONF
}

# A smaller screen: the frame settles at the top-left, within the screen, and
# scrolls "Passa turno" fully into view.
small_screen() {
    for _ in $(seq 100); do
        [ "$left" = 0 ] && [ "$top" = 0 ] && [ "$width" -le 640 ] && [ "$height" -le 480 ] && break
        sleep 0.1
        find_battle_window "$game_pid" || break
    done
    [ "$left" = 0 ] && [ "$top" = 0 ] || fail "window at ($left, $top), not at the top-left"
    [ "$width" -le 640 ] && [ "$height" -le 480 ] || fail "window ${width}x${height} overflows"
    xdotool mousemove --sync $((left + 352)) $((top + 308)) click 1
    xdotool mousemove --sync 300 200
    for _ in $(seq 10); do xdotool click 5 click 7; done
    # Fully scrolled, the button's right end lies just inside the frame's
    # right edge, less the width of the scroll bar: its light blue face shows
    # there once the scrolled frame is painted.
    local blue=0
    for _ in $(seq 50); do
        import -window root "$dir/scrolled.png"
        blue=$(convert "$dir/scrolled.png" -crop 1x1+600+450 -format '%[fx:int(255*(u.b-u.r))]' info:)
        [ "$blue" -gt 30 ] && break
        sleep 0.2
    done
    [ "$blue" -gt 30 ] || fail "\"Passa turno\" not in view after scrolling"
    xdotool mousemove --sync 600 450 click 1
}

run_case() {
    case=$1
    dir="$out/$case"
    mkdir -p "$dir"
    fresh_copy
    # Qt's own note about a missing runtime folder is no part of what is tested.
    mkdir -p -m 0700 "$dir/runtime"
    export XDG_RUNTIME_DIR="$dir/runtime"
    local screen=1024x768x24
    local env=(env)
    case $case in
    no_audio_folder) rm -r "$dir/game/Audio" ;;
    no_mouse_folder) rm -r "$dir/game/Mouse" ;;
    empty_wav | random_wav | truncated_wav) spoil_files wav "${case%_wav}" ;;
    absurd_wav) spoil_files wav absurd_wav ;;
    empty_ico | random_ico | truncated_ico) spoil_files ico "${case%_ico}" ;;
    absurd_ico) spoil_files ico absurd_ico ;;
    file_for_folder) rm -r "$dir/game/Audio" "$dir/game/Mouse" && touch "$dir/game/Audio" "$dir/game/Mouse" ;;
    folder_for_file)
        for f in "$dir"/game/Audio/* "$dir"/game/Mouse/*; do rm "$f" && mkdir "$f"; done ;;
    audio_driver_unknown) env+=(SDL_AUDIODRIVER=nosuchdriver) ;;
    audio_device_missing) env+=(SDL_AUDIODRIVER=alsa AUDIODEV=/nonexistent ALSA_CONFIG_PATH=/nonexistent) ;;
    audio_server_missing) env+=(SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:/nonexistent) ;;
    home_unwritable) env+=(HOME=/proc XDG_RUNTIME_DIR=/proc XDG_CACHE_HOME=/proc) ;;
    home_unset) env+=(-u HOME -u XDG_RUNTIME_DIR) ;;
    fonts_other_face) font_config /usr/share/fonts/truetype/dejavu && env+=(FONTCONFIG_FILE="$dir/fonts.conf") ;;
    fonts_none) font_config "$dir/fonts" && env+=(FONTCONFIG_FILE="$dir/fonts.conf") ;;
    small_screen) screen=640x480x24 ;;
    depth_8) screen=1024x768x8 ;;
    no_display)
        refused env -u DISPLAY -u WAYLAND_DISPLAY
        return ;;
    display_unreachable)
        refused env DISPLAY=:65000
        grep -q ':65000' "$dir/game.log" || fail "Qt's own message, naming the display, is gone"
        return ;;
    *) fail "no such case" && return ;;
    esac
    launch_xvfb "$dir" "$screen" || { fail "Xvfb did not start"; stop_all; return; }
    if [ "$case" = depth_8 ]; then
        refused "${env[@]}"
    else
        play "${env[@]}"
    fi
    stop_all
}

all_cases=(no_audio_folder no_mouse_folder empty_wav random_wav truncated_wav absurd_wav
    empty_ico random_ico truncated_ico absurd_ico file_for_folder folder_for_file
    audio_driver_unknown audio_device_missing audio_server_missing home_unwritable home_unset
    fonts_other_face fonts_none small_screen depth_8 no_display display_unreachable)
[ $# -gt 0 ] || set -- "${all_cases[@]}"
for c in "$@"; do
    before=$failures
    run_case "$c"
    [ "$failures" = "$before" ] && echo "ok   $c"
done
[ "$failures" = 0 ] || exit 1
echo "hostile surroundings: $# cases passed; screenshots in $out"
