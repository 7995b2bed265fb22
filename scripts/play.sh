#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop game.
# Arguments are passed to the game (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset default -DCHESTBOUND_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target chestbound
exec build/chestbound "$@"
