#!/usr/bin/env bash
# Sets up, builds and runs every test: first the normal build, then the sanitizer build
# (LG_SANITIZE=0 skips the second).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

run_suite() {
    local dir=$1
    shift
    # Explicit, since start.sh may have switched the tests off in the same build folder.
    "$root/scripts/build.sh" "$dir" -DLG_BUILD_TESTS=ON "$@"
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${LG_JOBS:-$(nproc)}" \
        --timeout 600)
}

run_suite "$root/build"
if [ "${LG_SANITIZE:-1}" != 0 ]; then
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DLG_SANITIZE=ON
fi
