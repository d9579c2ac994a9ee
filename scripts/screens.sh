#!/usr/bin/env bash
# Starts lg under a virtual X server with a temporary home and writes pictures of the main window
# in both views, of every settings page, of every company window, of the book windows (the grid
# also maximised at 1600 pixels and scrolled to its end, the new-book dialog with its company
# page) and of the feature windows the main window opens (contractors, receipt, ZUS, fixed asset
# on both its tabs, payroll list, equipment record, the VAT-7 dialog and the five VAT-7 windows
# page by page, the JPK_VAT window, the calendar), of the books list as both "Księgi" commands
# open it and of the lump-sum record's menu, then of every calculator window
# (scripts/calc-screens.sh); prints their folder.
# scripts/screens.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
if [[ -d $build ]]; then
    ninja -C "$build" lg >/dev/null
else
    "$root/scripts/build.sh" "$build" -DLG_BUILD_TESTS=OFF
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
out=$(mktemp -d -t lg-screens.XXXXXX)
# A Polish user's locale, as the windows are meant to be seen (setup generates it).
LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config \
    XDG_RUNTIME_DIR=$home/runtime LG_SCREENS_DIR=$out \
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/lg"
"$root/scripts/calc-screens.sh" "$build" "$out"
echo "$out"
