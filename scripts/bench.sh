#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them: scripts/bench.sh [filter]
# The filter (a regular expression) picks the benchmark programs whose name it matches
# (bench_JpkV7Builder for "JpkV7Builder"), else the benchmarks of any program whose own names it
# matches. Runs on a machine without a display (the offscreen platform); a benchmark that fails
# does not stop the others. A program fails when it ends with an error, when one of its
# benchmarks reports an error (SkipWithError) and when it measures nothing; the script ends
# with an error naming every one that failed, and each program's results are kept as JSON in
# build-bench/results/.
# scripts/bench.sh --build-only builds them and runs none (CI does, so this configuration builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DLG_BUILD_BENCH=ON -DLG_BUILD_TESTS=OFF
[ "${1:-}" = --build-only ] && exit 0
export QT_QPA_PLATFORM=offscreen
filter=${1:-}
results=$root/build-bench/results
mkdir -p "$results"

# The benchmarks of a result file that reported an error, and "nothing measured" when it holds
# no result at all; nothing when every benchmark measured.
complaints() {
    python3 - "$1" <<'PY'
import json, sys
try:
    with open(sys.argv[1], encoding="utf-8") as f:
        rows = json.load(f).get("benchmarks", [])
except (OSError, ValueError) as e:
    print("no results (%s)" % e)
    sys.exit()
if not rows:
    print("nothing measured")
for row in rows:
    # Newer Google Benchmark releases also mark a benchmark skipped without an error.
    if row.get("error_occurred") or row.get("skipped"):
        print("%s: %s" % (row.get("name", "?"),
                          row.get("error_message") or row.get("skip_message") or "skipped"))
PY
}

failed=()
ran=0
for b in "$root"/build-bench/bench/bench_*; do
    [ -x "$b" ] || continue
    name=$(basename "$b")
    args=()
    if [ -n "$filter" ] && ! [[ $name =~ $filter ]]; then
        # Not picked by name: only its benchmarks that the filter names, if it has any.
        "$b" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null | grep -q . ||
            continue
        args=(--benchmark_filter="$filter")
    fi
    ran=$((ran + 1))
    json=$results/$name.json
    rm -f "$json"
    rc=0
    "$b" "${args[@]}" --benchmark_out="$json" --benchmark_out_format=json || rc=$?
    problems=$(complaints "$json")
    if [ "$rc" != 0 ] || [ -n "$problems" ]; then
        echo "$name FAILED (exit $rc):" >&2
        [ -z "$problems" ] || sed 's/^/  /' <<<"$problems" >&2
        failed+=("$name")
    fi
done
if [ "$ran" = 0 ]; then
    echo "No benchmark matches ${filter:-anything}" >&2
    exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
