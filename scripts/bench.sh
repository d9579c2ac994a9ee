#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: scripts/bench.sh [benchmark filter]
# Runs on a machine without a display (the offscreen platform); a benchmark that fails does not
# stop the others, and the script ends with an error naming every one that failed.
# scripts/bench.sh --build-only builds them and runs none (CI does, so this configuration builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DLG_BUILD_BENCH=ON -DLG_BUILD_TESTS=OFF
[ "${1:-}" = --build-only ] && exit 0
export QT_QPA_PLATFORM=offscreen
failed=()
for b in "$root"/build-bench/bench/bench_*; do
    [ -x "$b" ] || continue
    "$b" ${1:+--benchmark_filter="$1"} || failed+=("$(basename "$b")")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
