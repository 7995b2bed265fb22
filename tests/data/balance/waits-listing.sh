#!/usr/bin/env bash
# The scorecard's --waits lists each nonstop wait of more than 8 h of play with where the
# team grew (the first hour after a local midnight, a chest level-up, else) and how it was
# won, on a run of a few rows that starts at 09:00 (midnight is at hours 15, 39 and 63).
# Usage: waits-listing.sh PYTHON SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/run-folder.sh"
add_run nonstop-1 "Simulated 64 hours on the nonstop schedule with the default policy, seed 1, from 2026-01-05 09:00:00 UTC" <<'ROWS'
hours,active_hours,player_level,chapter,elite,chest_level,team_attack
0.000,0.000,1,0,0,1,0
9.000,9.000,5,0,0,1,100
10.000,10.000,5,1,0,1,100
14.000,14.000,5,1,0,1,100
15.500,15.500,5,1,0,1,110
20.000,20.000,5,1,0,1,121
26.000,26.000,5,1,0,2,121
32.000,32.000,6,2,0,2,130
33.000,33.000,6,3,0,2,130
39.500,39.500,6,4,0,2,130
48.000,48.000,6,4,0,2,130
63.250,63.250,6,5,0,2,135
ROWS
output=$("$python" "$root/scripts/balance_score.py" "$work" --waits) || true
expected="nonstop-1: 10.0 h of play at chapter 0, elite 0 (hours 0 to 10, player level 1 to 5); team attack +0% at a new day, +0% at a chest level, +0% otherwise; won on a retry
nonstop-1: 22.0 h of play at chapter 1, elite 0 (hours 10 to 32, player level 5 to 6); team attack +10% at a new day, +0% at a chest level, +10% otherwise; won on a retry
nonstop-1: 23.8 h of play at chapter 4, elite 0 (hours 40 to 63, player level 6 to 6); team attack +0% at a new day, +0% at a chest level, +0% otherwise; won at a new day"
listed=$(grep '^nonstop-1: ' <<<"$output" || true)
if [[ "$listed" != "$expected" ]]; then
  printf 'waits listed:\n%s\nexpected:\n%s\n' "$listed" "$expected" >&2
  exit 1
fi
