#!/usr/bin/env bash
# Checks that others can build on the game: installs BUILD_DIR into a folder
# outside the tree, moves it (nothing may point back at the build or the
# sources), runs the installed tools from an empty folder, and builds the
# consumer project of tests/consumer once against that installed package
# and once with the source tree added as a subdirectory.
# Usage: scripts/check-package.sh BUILD_DIR
set -euo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset CHESTBOUND_RESOURCES CHESTBOUND_DATA_DIR

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix=$work/prefix
mkdir "$work/empty"
(
  cd "$work/empty"
  "$prefix/bin/chestbound-cli" tables check
  "$prefix/bin/chestbound" --headless --frames 60 --data-dir "$work/player"
  "$prefix/bin/chestbound-cli" save show "$work/player/UserData/Server_1" >/dev/null
)
echo "installed chestbound and chestbound-cli run from $work/empty"

consumer() {
  local name=$1
  shift
  cmake -S "$root/tests/consumer" -B "$work/$name" "$@" >/dev/null
  cmake --build "$work/$name" -j"$(nproc)" >/dev/null
  "$work/$name/consumer" "$work/$name-player"
}
consumer package -DCMAKE_PREFIX_PATH="$prefix"
consumer subdirectory -DCHESTBOUND_SOURCE_DIR="$root"
echo "consumer builds against the installed package and as a subdirectory"
