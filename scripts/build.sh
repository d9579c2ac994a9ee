#!/usr/bin/env bash
# Configures and builds into a build folder: scripts/build.sh [folder] [extra cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "${LG_JOBS:-$(nproc)}"
