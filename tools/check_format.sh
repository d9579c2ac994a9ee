#!/usr/bin/env bash
# Fails when a C++ file differs from what clang-format (the root .clang-format) makes of it.
# tools/check_format.sh [base]: with a git base, only the files changed since it; without one,
# every file (CI: the tree was formatted once, so every file is a changed file's neighbour).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    mapfile -t files < <(git diff --name-only --diff-filter=d "$1" -- '*.cpp' '*.h')
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
[ ${#files[@]} -gt 0 ] || exit 0
if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run -Werror \
        2>/tmp/lg-format.$$; then
    grep -E '^[^ ].*error:' /tmp/lg-format.$$ | sed -E 's/:[0-9]+:[0-9]+: error:.*//' | sort -u |
        sed 's/^/not formatted: /'
    rm -f /tmp/lg-format.$$
    echo "run: clang-format -i <file> (clang-format $(clang-format --version | grep -oE '[0-9]+\.[0-9.]+'))"
    exit 1
fi
rm -f /tmp/lg-format.$$
