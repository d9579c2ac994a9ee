#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build (with the benchmarks built, not run), the
# fuzz targets once over their seeds, then the sanitizer build with leak checking. LG_SANITIZE=0
# skips the sanitizer build, LG_FUZZ=0 the fuzz targets. Every step runs; the exit status says
# whether any failed. Everything a test needs is installed first, so a test that skips or does
# not run is a failure; the normal build's tests run in the users' Polish locale, the sanitizer
# build's in the C locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# A missing tool or file fails its test here (a developer's own runs may ask to skip instead).
unset LG_ALLOW_SKIPS
"$root/scripts/setup.sh"
jobs=${LG_JOBS:-$(nproc)}
# Two builds and the compiler cache need several GB; say what there is, a full disk fails late.
df -h "$root" | tail -n 1 | awk '{print "disk: " $4 " free of " $2}'

# Each test binary once as a whole, in shuffled order: CTest runs every test in a process of its
# own, so only this finds a test that fails after another has run (the seed is in the log).
run_shuffled() {
    local dir=$1 line name failed=0 start=$SECONDS
    local -a programs command
    mkdir -p "$dir/shuffled"
    # CTest's commands without the one-test filter: each test program once, as CTest would
    # start it (folder first, fields split by tabs).
    mapfile -t programs < <(cd "$dir" && ctest --show-only=json-v1 | python3 -c '
import json, sys
seen = set()
for test in json.load(sys.stdin)["tests"]:
    # Test programs only (one a wrapper starts included): a check that CTest runs as a test,
    # such as the comparison of a generated file, takes no --gtest_shuffle.
    if not any(a.startswith("--gtest_") or a.endswith("_tests") for a in test.get("command", [])):
        continue
    command = [a for a in test.get("command", []) if not a.startswith("--gtest_")]
    folder = next((p["value"] for p in test.get("properties", []) if p["name"] == "WORKING_DIRECTORY"), ".")
    if command and tuple(command) not in seen:
        seen.add(tuple(command))
        print("\t".join([folder] + command))')
    declare -A running=()
    for line in "${programs[@]}"; do
        IFS=$'\t' read -r -a command <<<"$line"
        name=${command[-1]##*/}
        # The walk over every window runs whole here, about seven minutes under the sanitizers.
        (cd "$dir" && cd "${command[0]}" && exec timeout 1200 "${command[@]:1}" --gtest_shuffle) \
            >"$dir/shuffled/$name.log" 2>&1 &
        running[$!]=$name
    done
    local pid rc
    while [ ${#running[@]} -gt 0 ]; do
        rc=0
        wait -n -p pid || rc=$?
        name=${running[$pid]}
        unset "running[$pid]"
        if [ "$rc" = 0 ] && grep -q '^\[  SKIPPED \] [^0-9]' "$dir/shuffled/$name.log"; then
            echo "shuffled: $name skipped tests, log $dir/shuffled/$name.log:"
            grep -E -A 2 '^\[  SKIPPED \] [^0-9]|: Skipped$' "$dir/shuffled/$name.log" | head -n 40
            failed=1
        elif [ "$rc" != 0 ]; then
            echo "shuffled: $name FAILED (exit $rc), log $dir/shuffled/$name.log:"
            grep -E '^Note: Randomizing' "$dir/shuffled/$name.log" || true
            # Each failure's own lines first: the tail alone often shows only later passing tests.
            grep -E -A 12 ': Failure$|^==[0-9]+==ERROR' "$dir/shuffled/$name.log" | head -n 80 || true
            tail -n 40 "$dir/shuffled/$name.log"
            failed=1
        fi
    done
    echo "shuffled: ${#programs[@]} test programs in $((SECONDS - start)) s"
    return "$failed"
}

# The tests CTest reports as not run (skipped, disabled or missing): each named, false if any.
all_ran() {
    python3 - "$1" <<'PY'
import sys
import xml.etree.ElementTree as ET
cases = ET.parse(sys.argv[1]).getroot().iter("testcase")
idle = [c.get("name") for c in cases if c.get("status") not in ("run", "fail")]
for name in idle:
    print("not run: " + name)
sys.exit(1 if idle else 0)
PY
}

# run_suite locale folder [cmake options]: builds, then runs the tests in that locale.
run_suite() {
    local locale=$1 dir=$2
    shift 2
    # Explicit, since start.sh may have switched the tests off in the same build folder.
    "$root/scripts/build.sh" "$dir" -DLG_BUILD_TESTS=ON "$@" || return
    local rc=0
    echo "tests in the locale $locale"
    (cd "$dir" && LC_ALL=$locale QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
        --parallel "$jobs" --timeout 600 --output-junit ctest-results.xml) || rc=1
    all_ran "$dir/ctest-results.xml" || rc=1
    LC_ALL=$locale QT_QPA_PLATFORM=offscreen run_shuffled "$dir" || rc=1
    return "$rc"
}

failed=()
step() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    "$@" || failed+=("$name")
    echo "=== $name: $((SECONDS - start)) s, disk: $(df -h "$root" | awk 'NR == 2 {print $4}') free"
}

step layers python3 "$root/tools/check_layers.py"
step paths python3 "$root/tools/check_paths.py"
step input-rule python3 "$root/tools/check_input_rule.py"
step money python3 "$root/tools/check_money.py"
step amount-counts python3 "$root/tools/check_amount_counts.py"
step typed-range python3 "$root/tools/check_typed_range.py"
step stoppable-connect python3 "$root/tools/check_stoppable_connect.py"
step format "$root/tools/check_format.sh"
# Line tables (-g1) keep the failures' stacks readable; full debug information made each test
# program about 330 MB, and the two builds outgrew a CI machine's disk.
step tests run_suite pl_PL.UTF-8 "$root/build" -DLG_BUILD_BENCH=ON -DLG_WERROR=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# The benchmarks as scripts/bench.sh builds them: release, without the tests.
step bench-build "$root/scripts/bench.sh" --build-only
if [ "${LG_FUZZ:-1}" != 0 ]; then
    step fuzz-seeds env LG_FUZZ_JOBS="$jobs" "$root/scripts/fuzz.sh" 0
fi
if [ "${LG_SANITIZE:-1}" != 0 ]; then
    # Fontconfig's one-time allocations are suppressed, never a leak of ours. Line tables (-g1) are
    # all the sanitizers' stacks need, at a fraction of the disk.
    # intercept_tls_get_addr=0: GCC 12's LeakSanitizer reads a stale dynamic-TLS block of an image
    # plugin Qt loaded (a bogus range, "Tracer caught signal 11") and dies after a passing test.
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
    LSAN_OPTIONS=suppressions=$root/scripts/leak-suppressions.txt:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1 \
        step sanitizer-tests run_suite C.UTF-8 "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DLG_SANITIZE=ON -DLG_WERROR=ON \
            "-DCMAKE_CXX_FLAGS_DEBUG=-g1" "-DCMAKE_C_FLAGS_DEBUG=-g1"
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "test.sh: failed: ${failed[*]}" >&2
    exit 1
fi
echo "test.sh: all passed"
