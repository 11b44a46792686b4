#!/usr/bin/env bash
# The package as a player gets it: cpack makes the .deb, the same when made
# again, Debian's checkers pass it and the commands that built it, and the game
# unpacked into an empty root starts there under Xvfb with its sounds and
# pointers, then ends when its window is closed. (tests/package/reproducible.sh
# builds twice in two folders.)
# Usage: package_test.sh BUILD_DIR WM_DELETE OUTPUT_DIR
set -euo pipefail
build=$1
wm_delete=$2
out=$3
tree=$(cd "$(dirname "$0")/../.." && pwd)
source "$(dirname "$0")/../support/xvfb.sh"
rm -rf "$out"
mkdir -p "$out"

(cd "$build" && cpack -G DEB) >"$out/cpack.log" 2>&1 || fail "cpack failed: $(tail -5 "$out/cpack.log")"
deb="$build/zorvalis_0.51-1_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

# The same bytes when packed again later: every member of the archives carries
# the time of the last commit, not the time it was packed or built.
epoch=$(sed -n 's/.*SOURCE_DATE_EPOCH} "\([0-9]*\)".*/\1/p' "$build/packaging/cpack_options.cmake")
[ -n "$epoch" ] || fail "the build knows no time of the last commit"
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
cp "$deb" "$out/first.deb"
sleep 1
(cd "$build" && cpack -G DEB) >>"$out/cpack.log" 2>&1 || fail "cpack failed the second time"
cmp -s "$deb" "$out/first.deb" || fail "packing again gives another .deb"
times=$(TZ=UTC dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, substr($5, 1, 5)}')
times+=$'\n'$(TZ=UTC dpkg-deb --ctrl-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk '{print $4, substr($5, 1, 5)}')
if grep -v -x -F "$stamp" <<<"$times"; then fail "archive members not stamped $stamp"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Maintainer)" = "$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$build/packaging/changelog.Debian")" ] ||
    fail "the maintainer '$(field Maintainer)' is not the changelog's"
for lib in libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
    grep -q "$lib" <<<"$(field Depends)" || fail "Depends lacks $lib: $(field Depends)"
done

# lintian refuses nothing as root but says so; errors, warnings and any word on
# hardening fail the test.
lintian --pedantic -I "$deb" >"$out/lintian.log" 2>&1 || true
if grep -E '^[EW]: |hardening' "$out/lintian.log"; then fail "lintian: see $out/lintian.log"; fi
# Debian's build log checker finds every compiler and linker run of the game
# with Debian's flags.
{
    echo "dpkg-buildpackage: info: host architecture $(dpkg --print-architecture)"
    ninja -C "$build" -t commands zorvalis
} >"$out/build-commands.log"
blhc "$out/build-commands.log" >"$out/blhc.log" 2>&1 || fail "blhc: $(head -c 600 "$out/blhc.log")"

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
for key in Upstream-Contact Source; do
    grep -q "^$key: ." "$root/usr/share/doc/zorvalis/copyright" || fail "copyright lacks $key"
done
# Nothing the package holds tells where it was built, the debugging
# information the game was linked with included.
if grep -r -l -F "$tree" "$root" "$build/zorvalis"; then fail "the build's folder shows in the above"; fi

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
