#!/usr/bin/env bash
# The generators' --check must fail, naming the file, once a written table
# differs from what the generator makes.
# Usage: stale-files-fail.sh PYTHON SOURCE_DIR
set -euo pipefail
python=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/data/Config" "$work/Config"
echo >> "$work/Config/Relic/Attributes_Relics.json"
echo >> "$work/Config/Localization/English_Common.json"

expect_failure() {
  local name=$1
  shift
  if output=$("$python" "$@" 2>&1); then
    echo "--check passed on a changed $name" >&2
    exit 1
  fi
  grep -q "$name" <<<"$output" || { echo "--check did not name $name: $output" >&2; exit 1; }
}
expect_failure Relic/Attributes_Relics "$root/scripts/gen_tables.py" --check --out "$work/Config"
expect_failure English "$root/scripts/gen_localization.py" --check --out "$work/Config/Localization"
