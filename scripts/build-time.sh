#!/usr/bin/env bash
# Measures a full build of the tree (game, client, tool and tests) from an empty
# folder without ccache: the build's user + system CPU time and wall time, and
# the CPU time of each part (game library, client, tool, tests, linking), taken
# by timing every compile and link. Not part of the tests.
#
# Usage: scripts/build-time.sh [--build-dir DIR] [--jobs N] [-- CMAKE_ARGS...]
#   --build-dir DIR  the folder to build in; emptied first (default: a temporary one, removed after)
#   --jobs N         parallel jobs (default 4)
#   CMAKE_ARGS       more configure options, for example -DCHESTBOUND_FAST_BUILD=OFF
set -euo pipefail

# As the compiler launcher: run the compile or link and note its CPU time and output.
if [ "${1-}" = --time-one ]; then
  shift
  out=-
  args=("$@")
  for ((i = 0; i < ${#args[@]}; i++)); do
    if [ "${args[i]}" = -o ]; then out=${args[i + 1]}; fi
  done
  exec /usr/bin/time -f "%U %S $out" -a -o "$BUILD_TIME_LOG" "$@"
fi

cd "$(dirname "$0")/.."
build=
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --) shift; break ;;
    *) echo "usage: $0 [--build-dir DIR] [--jobs N] [-- CMAKE_ARGS...]" >&2; exit 2 ;;
  esac
  shift
done
if [ -z "$build" ]; then
  build=$(mktemp -d)
  trap 'rm -rf "$build"' EXIT
fi
rm -rf "$build"
mkdir -p "$build"
build=$(cd "$build" && pwd)
export BUILD_TIME_LOG=$build/build-time.log
launcher=$(pwd)/scripts/build-time.sh\;--time-one

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHESTBOUND_WERROR=ON -DCHESTBOUND_BUILD_TESTS=ON \
  "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_LINKER_LAUNCHER=$launcher" "$@" >/dev/null
echo "load before: $(uptime)"
/usr/bin/time -f "build: %U s user + %S s system, %e s wall" cmake --build "$build" -j"$jobs" >/dev/null
echo "load after:  $(uptime)"
awk '
  { cpu = $1 + $2; out = $3 }
  out !~ /\.(o|gch)$/ { part = "linking" }
  out ~ /\.(o|gch)$/ {
    part = "other"
    if (out ~ /tests_|test_support/) part = "tests"
    else if (out ~ /chestbound_game\.dir/) part = "game library"
    else if (out ~ /chestbound-cli\.dir/) part = "tool"
    else if (out ~ /chestbound\.dir/) part = "client"
  }
  { count[part]++; sum[part] += cpu; total += cpu }
  END {
    n = split("game library,client,tool,tests,other,linking", parts, ",")
    for (i = 1; i <= n; i++)
      if (parts[i] in sum) printf "%-13s %4d steps %7.1f s CPU\n", parts[i], count[parts[i]], sum[parts[i]]
    printf "%-13s %4d steps %7.1f s CPU\n", "all", NR, total
  }' "$BUILD_TIME_LOG"
