#!/usr/bin/env bash
# The scorecard's --walls reads each late daily wall from the rows: a row's losses go to the
# level fought at its end, the wall lasts to the row that passes that level, and the team's
# growth is the geometric mean of its attack and health growth. --tally counts the seeds
# that miss each target (this short run has passed chapter 100 on day 1, not 250).
# Usage: walls-listing.sh PYTHON SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/run-folder.sh"
add_run daily-1 "Simulated 3 days on the daily schedule with the default policy, seed 1, from 2026-01-05 09:00:00 UTC" <<'ROWS'
hours,player_level,chapter,elite,chapter_lost,team_attack,team_health
0.000,80,299,16,0,100,400
1.000,80,300,16,0,100,400
2.000,80,300,16,1,100,400
26.000,80,300,16,3,105,420
50.000,81,302,16,3,110,440
51.000,81,302,16,4,110,440
51.500,81,303,16,4,121,484
ROWS
output=$("$python" "$root/scripts/balance_score.py" "$work" --walls --tally) || true
expected="daily walls from chapter 301 (levels lost at before they were won), 1 runs: 2 walls, 2.0 a run
  team growth from the first loss to the win: median +10.0%, 75% +10.0%, 90% +10.0%, 95% +10.0%, most +10.0%
  days from the first loss to the win: median 0.0, 75% 2.0, 90% 2.0, 95% 2.0, most 2.0
  team growth a day from chapter 301 to 500: median +9.5%, 75% +9.5%, 90% +9.5%, 95% +9.5%, most +9.5%"
listed=$(sed -n '/^daily walls/,$p' <<<"$output")
if [[ "$listed" != "$expected" ]]; then
  printf 'walls told:\n%s\nexpected:\n%s\n' "$listed" "$expected" >&2
  exit 1
fi
for line in "daily chapter 100 on day 1: 0 of 1 seeds miss" "daily chapter 250 on days 5-12: 1 of 1 seeds miss"; do
  grep -qxF "$line" <<<"$output" || { printf 'no tally line "%s" in:\n%s\n' "$line" "$output" >&2; exit 1; }
done
