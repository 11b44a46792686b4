#!/usr/bin/env bash
# The package as a player gets it: cpack makes the .deb, Debian's checkers pass
# it, and the game unpacked into an empty root starts there under Xvfb with its
# sounds and pointers, then ends when its window is closed.
# Usage: package_test.sh BUILD_DIR WM_DELETE OUTPUT_DIR
set -euo pipefail
build=$1
wm_delete=$2
out=$3
source "$(dirname "$0")/../support/xvfb.sh"
rm -rf "$out"
mkdir -p "$out"

(cd "$build" && cpack -G DEB) >"$out/cpack.log" 2>&1 || fail "cpack failed: $(tail -5 "$out/cpack.log")"
deb="$build/zorvalis_0.51-1_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
for lib in libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
    grep -q "$lib" <<<"$(field Depends)" || fail "Depends lacks $lib: $(field Depends)"
done

# lintian refuses nothing as root but says so; errors and warnings fail the test.
lintian "$deb" >"$out/lintian.log" 2>&1 || true
if grep -E '^[EW]: ' "$out/lintian.log"; then fail "lintian: see $out/lintian.log"; fi

root="$out/root"
dpkg-deb -x "$deb" "$root"
app_id=org.zorvalis.zorvalis
for f in usr/games/zorvalis \
    usr/share/games/zorvalis/Audio/pop.wav \
    "usr/share/games/zorvalis/Audio/Scudo Magico.Wav" \
    usr/share/games/zorvalis/Mouse/Hand.ico \
    usr/share/applications/$app_id.desktop \
    usr/share/metainfo/$app_id.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/$app_id.png \
    usr/share/icons/hicolor/256x256/apps/$app_id.png \
    usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    usr/share/man/man6/zorvalis.6.gz \
    usr/share/doc/zorvalis/copyright; do
    [ -e "$root/$f" ] || fail "the package lacks $f"
done
# Only the game: the runner and the bench stay in the build.
[ "$(find "$root" -type f -perm -u+x | wc -l)" = 1 ] || fail "more than one program installed"
grep -q '^License: MIT$' "$root/usr/share/doc/zorvalis/copyright" || fail "copyright names no MIT"

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" >"$out/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$out/desktop.log")"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" \
    >"$out/appstream.log" 2>&1 || fail "appstreamcli: $(cat "$out/appstream.log")"

game="$root/usr/games/zorvalis"
[ "$("$game" --version)" = "Zorvalis 0.51" ] || fail "--version says '$("$game" --version)'"
help=$("$game" --help)
grep -q -- "--dump-on-exit <FILE>" <<<"$help" || fail "--help lacks --dump-on-exit"
status=0
"$game" --no-such-option >"$out/bad_option.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "an unknown option ends with status $status"
[ "$(wc -l <"$out/bad_option.log")" = 1 ] || fail "an unknown option says: $(cat "$out/bad_option.log")"

game_pid=""
trap stop_game_and_xvfb EXIT
start_xvfb "$out" 1024x768
# From a folder of its own, so that nothing is found by chance in the build.
(cd "$out" && exec "$game") >"$out/game.log" 2>&1 &
game_pid=$!
wait_for_battle_window "$game_pid"
[ "$width" = 750 ] && [ "$height" = 592 ] || fail "client area is ${width}x${height}"
sleep 0.5
if grep -i "missing" "$out/game.log"; then fail "the unpacked game misses its files"; fi
close_and_wait "$wm_delete" "$game_pid"
game_pid=""
echo "package test passed; lintian said:"
cat "$out/lintian.log"
