#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# Extra arguments go to ctest (for example -L unit).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build test
cmake --preset default -DCHESTBOUND_BUILD_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"
