#!/usr/bin/env bash
# Installs the Debian packages of the named sets that are missing:
#   tools/install-deps.sh run build        # play
#   tools/install-deps.sh run build test   # play and test
# Each set is a list in tools/packages/SET.txt, one package a line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || { echo "usage: $0 SET..." >&2; exit 2; }
wanted=()
for set in "$@"; do
  list="$here/packages/$set.txt"
  [ -f "$list" ] || { echo "$0: no package set '$set'" >&2; exit 2; }
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^\s*#' "$list" | sed '/^\s*$/d')
done
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
