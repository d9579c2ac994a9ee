#!/usr/bin/env bash
# Sets up, builds and starts the main program lg.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DLG_BUILD_TESTS=OFF -DLG_BUILD_BENCH=OFF
exec "$root/build/bin/lg"
