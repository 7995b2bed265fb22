#!/usr/bin/env bash
# Builds the benchmarks (preset "bench": Release, no tests) and runs every
# program on one core, then prints each figure with its budget: the median of
# the repetitions, CPU time. It also measures the peak memory of the headless
# game with a late-game save (budget 50 MB). Not part of the tests.
#
# Usage: scripts/bench.sh [--check] [--build-dir DIR] [--core N] [--repetitions N] [--filter REGEX]
#   --check          exit 1 when a budget is missed
#   --build-dir DIR  build there instead of build-bench/
#   --core N         the core to run on (default: the last one)
#   --repetitions N  repetitions of each benchmark (default 5)
#   --filter REGEX   only the benchmarks whose name matches (Google Benchmark's filter)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '7,12p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

check=0
build=build-bench
core=$(($(nproc) - 1))
repetitions=5
filter=.
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --build-dir) [ $# -ge 2 ] || usage; build=$2; shift ;;
    --core) [ $# -ge 2 ] || usage; core=$2; shift ;;
    --repetitions) [ $# -ge 2 ] || usage; repetitions=$2; shift ;;
    --filter) [ $# -ge 2 ] || usage; filter=$2; shift ;;
    *) usage ;;
  esac
  shift
done
[[ "$core" =~ ^[0-9]+$ && "$repetitions" =~ ^[1-9][0-9]*$ ]] || usage

scripts/deps.sh build bench
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

results=$(mktemp -d "${TMPDIR:-/tmp}/chestbound-bench-results-XXXXXX")
trap 'rm -rf "$results"' EXIT

programs=(FrameBench BattleBench ChestBench SaveBench StartupBench AttributesBench SimBench)
for program in "${programs[@]}"; do
  echo "== $program"
  taskset -c "$core" "$build/$program" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_filter="$filter" \
    --benchmark_out="$results/$program.json" --benchmark_out_format=json
done

# Peak memory: the headless game for a minute of frames, and a simulated hour
# of play, each on its own copy of a late-game player.
echo "== peak memory"
late="$results/late-game"
"$build/chestbound-cli" dev late-game --data-dir "$late" --seed 1 --time "2026-01-05 09:00:00" >/dev/null
peak() {  # label, command...
  local label=$1 copy="$results/copy"
  shift
  rm -rf "$copy" && cp -r "$late" "$copy"
  /usr/bin/time -v -o "$results/time.txt" taskset -c "$core" "$@" --data-dir "$copy" >/dev/null
  local kb
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$results/time.txt")
  echo "$label $kb" >>"$results/memory.txt"
  echo "$label: $((kb / 1024)) MB"
}
peak "headless game, 3600 frames" "$build/chestbound" --headless --frames 3600
peak "simulated hour" "$build/chestbound-cli" sim --hours 1 --seed 1 --start 2026-01-05T09:00:00 --quiet

python3 - "$results" "$check" <<'EOF'
import json, pathlib, sys

results, check = pathlib.Path(sys.argv[1]), sys.argv[2] == "1"
seconds = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
memory_budget_mb = 50

def text(value):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6), ("ns", 1e-9)):
        if abs(value) >= scale:
            return f"{value / scale:.3g} {unit}"
    return f"{value:.3g} s"

rows, missed = [], 0
for path in sorted(results.glob("*.json")):
    for bench in json.loads(path.read_text())["benchmarks"]:
        if bench.get("aggregate_name") != "median":
            continue
        name = bench["run_name"]
        cpu = bench["cpu_time"] * seconds[bench["time_unit"]]
        budgets = [(key[:-4], key[-3:], value) for key, value in bench.items()
                   if key.endswith(("_max", "_min")) and isinstance(value, (int, float))]
        if not budgets:
            rows.append((name, "cpu_time", text(cpu), bench.get("label", "no budget"), "-"))
        for metric, kind, bound in budgets:
            value = cpu if metric == "cpu_time" else bench[metric]
            ok = value <= bound if kind == "max" else value >= bound
            missed += not ok
            shown = text(value) if metric in ("cpu_time", "cpu_per_30s") else f"{value:,.4g}"
            limit = text(bound) if metric in ("cpu_time", "cpu_per_30s") else f"{bound:,.4g}"
            rows.append((name, metric, shown, ("<= " if kind == "max" else ">= ") + limit, "ok" if ok else "MISSED"))
for line in (results / "memory.txt").read_text().splitlines():
    label, kb = line.rsplit(" ", 1)
    ok = int(kb) < memory_budget_mb * 1024
    missed += not ok
    rows.append((f"peak memory, {label}", "max RSS", f"{int(kb) / 1024:.1f} MB", f"< {memory_budget_mb} MB",
                 "ok" if ok else "MISSED"))

widths = [max(len(row[i]) for row in rows + [("benchmark", "figure", "median", "budget", "")]) for i in range(5)]
print()
for row in [("benchmark", "figure", "median", "budget", "")] + rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
print(f"\n{missed} budget(s) missed" if missed else "\nevery budget met")
sys.exit(1 if check and missed else 0)
EOF
