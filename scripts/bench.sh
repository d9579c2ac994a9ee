#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: scripts/bench.sh [benchmark filter]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DLG_BUILD_BENCH=ON -DLG_BUILD_TESTS=OFF
for b in "$root"/build-bench/bench/bench_*; do
    [ -x "$b" ] || continue
    "$b" ${1:+--benchmark_filter="$1"}
done
