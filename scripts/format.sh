#!/usr/bin/env bash
# Formats every C++ file of the tree with the style of .clang-format, or with
# --check lists the files that differ from it and exits 1. The formatter is
# pinned to one version, since each version lays code out a little differently.
# Usage: scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-clang-format-14}
mode=(-i)
case "${1:-}" in
  "") ;;
  --check) mode=(--dry-run -Werror) ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "usage: $0 [--check]" >&2; exit 2; }
command -v "$formatter" >/dev/null || { echo "$0: $formatter not found (scripts/deps.sh test installs it)" >&2; exit 2; }

git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" "${mode[@]}" --style=file
