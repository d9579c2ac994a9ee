#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds:
# scripts/fuzz.sh [seconds per target] [target name ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
dir=$root/build-fuzz
CC=clang CXX=clang++ "$root/scripts/build.sh" "$dir" -DLG_BUILD_FUZZ=ON -DLG_BUILD_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find "$dir/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi
mkdir -p "$dir/logs" "$dir/artifacts"
failed=()
for t in "${targets[@]}"; do
    corpus=$dir/corpus/$t
    mkdir -p "$corpus"
    seeds=$root/fuzz/corpus/${t#fuzz_}
    log=$dir/logs/$t.log
    echo "== $t for ${seconds}s"
    # A crash input lands in build-fuzz/artifacts, never in the caller's folder.
    if ! "$dir/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$dir/artifacts/$t-" "$corpus" $([ -d "$seeds" ] && echo "$seeds") \
        >"$log" 2>&1; then
        failed+=("$t")
    fi
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: ${failed[*]} failed; logs in $dir/logs, inputs in $dir/artifacts" >&2
    exit 1
fi
