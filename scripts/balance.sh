#!/usr/bin/env bash
# The pacing scorecard: plays the schedules over seeds 1 to 4 with the simulator, all runs
# in parallel, then checks every pacing target and prints one table (exit 1 on a miss).
# Each run leaves NAME.csv, NAME.svg (its plot), NAME.txt (its summary) in the folder.
#
#   scripts/balance.sh [--quick] [--jobs] [--out DIR] [--resources DIR] [--seeds 1,2] [-j N]
#
#   --quick      14 days of the daily schedule, seeds 1 and 2, the targets that apply by then
#   --jobs       print the runs' commands, one a line, and stop (for GNU parallel elsewhere:
#                scripts/balance.sh --jobs --out DIR | parallel; scripts/balance_score.py DIR)
#   --out        folder of the runs' files (default: a new temporary folder)
#   --resources  build data folder with other tables (default: the build's)
#   --seeds      the seeds to play (default 1,2,3,4; 1,2 with --quick)
#   -j           runs at once (default: every core)
# CLI overrides the simulator binary (default: build/chestbound-cli).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cli="${CLI:-$root/build/chestbound-cli}"
quick=0
jobs_only=0
out=""
resources=""
parallel_jobs="$(nproc)"
seed_list=""
usage() { sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [[ $# -gt 0 ]]; do
  case "$1" in
    --quick) quick=1 ;;
    --jobs) jobs_only=1 ;;
    --out) out="${2:?}"; shift ;;
    --resources) resources="${2:?}"; shift ;;
    --seeds) seed_list="${2:?}"; shift ;;
    -j) parallel_jobs="${2:?}"; shift ;;
    *) usage ;;
  esac
  shift
done
[[ "$parallel_jobs" =~ ^[1-9][0-9]*$ ]] || usage
[[ -z "$seed_list" || "$seed_list" =~ ^[0-9]+(,[0-9]+)*$ ]] || usage
[[ -x "$cli" ]] || { echo "balance.sh: no simulator at $cli (build first)" >&2; exit 2; }
[[ -n "$out" ]] || out="$(mktemp -d -t chestbound-balance.XXXXXX)"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

start=2026-01-05T09:00:00
# name schedule length policy
if [[ $quick == 1 ]]; then
  runs=("daily --days 14 default" )
  seeds=(1 2)
  names=(daily)
else
  runs=("daily --days 75 default" "nonstop --hours 300 default" "casual --days 60 default"
        "daily --days 30 chests-only")
  seeds=(1 2 3 4)
  names=(daily nonstop casual chests)
fi
[[ -n "$seed_list" ]] && IFS=, read -r -a seeds <<<"$seed_list"

job_lines() {
  local i seed schedule length amount policy name
  for i in "${!runs[@]}"; do
    read -r schedule length amount policy <<<"${runs[$i]}"
    name="${names[$i]}"
    for seed in "${seeds[@]}"; do
      local run="$out/$name-$seed"
      local resources_arg=""
      [[ -n "$resources" ]] && resources_arg="--resources $(printf %q "$resources") "
      printf 'rm -rf %q; %q %ssim --quiet --data-dir %q --schedule %s %s %s --seed %s --start %s --policy %s --csv %q --plot %q >%q 2>%q; echo $? >%q\n' \
        "$run.data" "$cli" "$resources_arg" "$run.data" "$schedule" "$length" "$amount" "$seed" "$start" "$policy" \
        "$run.csv" "$run.svg" "$run.txt" "$run.err" "$run.rc"
    done
  done
}

if [[ $jobs_only == 1 ]]; then
  job_lines
  exit 0
fi
gnu_parallel="$(command -v parallel || true)"
if [[ -n "$gnu_parallel" ]] && "$gnu_parallel" --version 2>/dev/null | grep -q GNU; then
  job_lines | "$gnu_parallel" -j "$parallel_jobs"
else
  job_lines | tr '\n' '\0' | xargs -0 -P "$parallel_jobs" -n 1 bash -c
fi
rm -rf "$out"/*.data
quick_arg=()
[[ $quick == 1 ]] && quick_arg=(--quick)
echo "runs in $out"
exec python3 "$root/scripts/balance_score.py" "$out" "${quick_arg[@]}"
