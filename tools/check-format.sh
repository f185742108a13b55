#!/usr/bin/env bash
# Checks that every C++ file of the repository is laid out as clang-format (with the
# repository's .clang-format) lays it out; with --fix, lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests bench tools fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run -Werror "${files[@]}" 2>"$report"; then
    grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    echo "format check failed: run 'make format'"
    exit 1
fi
echo "format check passed (${#files[@]} files)"
