#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds:
# scripts/fuzz.sh [seconds per target] [target name ...]
# 0 seconds runs each target once over its seeds (fuzz/corpus/<name>/) without fuzzing, as CI
# does. LG_FUZZ_JOBS targets run at once (default 1). A crash, undefined behaviour, a leak, an
# input slower than 10 s, one allocation over 256 MB or a process over 2 GB fails the target and
# leaves the input in build-fuzz/artifacts; new inputs that reach new code collect in
# build-fuzz/corpus/<target>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
dir=$root/build-fuzz
"$root/scripts/setup.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DLG_BUILD_FUZZ=ON -DLG_BUILD_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --parallel "${LG_JOBS:-$(nproc)}" --target fuzzers
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find "$dir/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi

# Fontconfig's one-time allocations are no leak of ours; UBSan stops with a stack.
export LSAN_OPTIONS=suppressions=$root/scripts/leak-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

mkdir -p "$dir/logs" "$dir/artifacts"
run_target() {
    local t=$1 seeds=$root/fuzz/corpus/${1#fuzz_}
    local log=$dir/logs/$t.log
    # The size limit on one allocation is what catches a small input that makes us reserve for a
    # size it claims: the 2 GB limit is sampled once a second, and a short run slips through it.
    local -a args=(-timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$dir/artifacts/$t-")
    if [ "$seconds" = 0 ]; then
        args+=(-runs=0 "$seeds")
    else
        mkdir -p "$dir/corpus/$t"
        args+=(-max_total_time="$seconds" "$dir/corpus/$t")
        [ -d "$seeds" ] && args+=("$seeds")
    fi
    # The inputs a run saves land in build-fuzz, never in the caller's folder or the seeds.
    if (cd "$dir" && "$dir/fuzz/$t" "${args[@]}") >"$log" 2>&1; then
        echo "== $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs"
    else
        echo "== $t FAILED, log $log:"
        tail -n 80 "$log"
        return 1
    fi
}

failed=()
declare -A running=()
reap() {
    local pid rc=0
    wait -n -p pid || rc=$?
    [ "$rc" = 0 ] || failed+=("${running[$pid]}")
    unset "running[$pid]"
}
for t in "${targets[@]}"; do
    if [ "$seconds" = 0 ] && [ ! -d "$root/fuzz/corpus/${t#fuzz_}" ]; then
        echo "== $t FAILED: no seeds in fuzz/corpus/${t#fuzz_}"
        failed+=("$t")
        continue
    fi
    while [ ${#running[@]} -ge "${LG_FUZZ_JOBS:-1}" ]; do reap; done
    run_target "$t" &
    running[$!]=$t
done
while [ ${#running[@]} -gt 0 ]; do reap; done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: ${failed[*]} failed; logs in $dir/logs, inputs in $dir/artifacts" >&2
    exit 1
fi
