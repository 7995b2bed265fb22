#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ from the scripts in
# scripts/screenshots/: each script runs the desktop client on a fresh
# copy of one late-game player (chestbound-cli dev late-game, fixed seed and
# time), and its shot commands write into docs/screenshots/. A script whose
# first line is "# player: new" runs on a new player instead, and one with a line
# "# away since: yyyy-MM-dd HH:mm:ss" on a player who last closed the game then. The client's
# clock starts at a fixed time (three hours after the late-game player was
# made) and moves with the frames, so every run makes the same pictures.
# Arguments: the scripts to run (default all), e.g. scripts/screenshots.sh jewel relic
# CHESTBOUND_BUILD_DIR=DIR takes chestbound and chestbound-cli from DIR instead
# of building the default build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# Local times mean the same instant on every machine.
export TZ=UTC
made="2026-01-05 09:00:00"
played="2026-01-05 12:00:00"
if [[ -n "${CHESTBOUND_BUILD_DIR:-}" ]]; then
  build=$(cd "$CHESTBOUND_BUILD_DIR" && pwd)
else
  scripts/deps.sh build
  cmake --preset default -DCHESTBOUND_BUILD_TESTS=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target chestbound chestbound-cli
  build=$root/build
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/chestbound-cli" dev late-game --data-dir "$work/player" --seed 1 --time "$made" >/dev/null

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  for script in scripts/screenshots/*.txt; do names+=("$(basename "$script" .txt)"); done
fi
for name in "${names[@]}"; do
  script=$root/scripts/screenshots/$name.txt
  if [[ ! -f $script ]]; then
    echo "screenshots: no script $script" >&2
    exit 2
  fi
  rm -rf "$work/data"
  if [[ $(head -n 1 "$script") == "# player: new" ]]; then mkdir "$work/data"; else cp -r "$work/player" "$work/data"; fi
  # "# away since: TIME" says the game last closed then: the device keeps that in its
  # preferences as seconds from 2025-01-01 UTC.
  if since=$(grep -m 1 -oP '^# away since: \K.*' "$script"); then
    python3 - "$work/data/prefs.json" "$(($(date -u -d "$since" +%s) - 1735689600))" <<'PY'
import json, os, sys
path, seconds = sys.argv[1], int(sys.argv[2])
prefs = json.load(open(path)) if os.path.exists(path) else {}
prefs["LastExitTime"] = seconds
json.dump(prefs, open(path, "w"))
PY
  fi
  echo "screenshots: $name"
  (cd docs/screenshots &&
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/chestbound" --data-dir "$work/data" --seed 7 --time "$played" --script "$script")
done
