#!/usr/bin/env bash
# Starts each calculator program under a virtual X server with a temporary home and writes a
# picture of each of its windows (main window, about, licence and the shared windows it opens:
# date picker, rate editor, currency picker, print preview, its progress and page range) into
# the folder given; scripts/screens.sh calls it with its own folder.
# scripts/calc-screens.sh build-folder picture-folder
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:?picture folder}
calculators=(vevuzu perdiemabroad perdiemhome vodurazeduro veduvuvirir zivezurivuv latepay
    statinterest vovozev contractinterest)
ninja -C "$build" calculators textcodec typeset shapemath pixkit fxquote >/dev/null
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
programs=()
for name in "${calculators[@]}"; do programs+=("$build/bin/$name"); done
# A Polish user's locale, as the windows are meant to be seen; one X server for all.
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    XDG_RUNTIME_DIR=$home/runtime LG_SCREENS_DIR=$out \
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c 'for p; do "$p" || exit 1; done' _ "${programs[@]}"
