#!/usr/bin/env bash
# Builds the benchmarks (preset "bench": Release, no tests) and runs every
# program on two cores (the game's and its save writer's), then prints each figure with its budget: the median of
# the repetitions of one run, both the process's CPU time (the save writer's
# thread included) and the wall time, on the machine's own disk; a wall-time
# budget is checked on the wall time. It also measures the peak memory of the
# headless game with a late-game save (budget 50 MB). Not part of the tests.
#
# Usage: scripts/bench.sh [--check] [--build-dir DIR] [--cores LIST] [--repetitions N] [--filter REGEX]
#   --check          exit 1 when a budget is missed
#   --build-dir DIR  build there instead of build-bench/
#   --cores LIST     the two cores to run on, as taskset takes them (default: the last two)
#   --repetitions N  repetitions of each benchmark (default 5)
#   --filter REGEX   only the benchmarks whose name matches (Google Benchmark's filter)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n '9,14p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

check=0
build=build-bench
cores="$(($(nproc) - 2)),$(($(nproc) - 1))"
repetitions=5
filter=.
while [ $# -gt 0 ]; do
  case "$1" in
    --check) check=1 ;;
    --build-dir) [ $# -ge 2 ] || usage; build=$2; shift ;;
    --cores) [ $# -ge 2 ] || usage; cores=$2; shift ;;
    --repetitions) [ $# -ge 2 ] || usage; repetitions=$2; shift ;;
    --filter) [ $# -ge 2 ] || usage; filter=$2; shift ;;
    *) usage ;;
  esac
  shift
done
[[ "$cores" =~ ^[0-9,-]+$ && "$repetitions" =~ ^[1-9][0-9]*$ ]] || usage

scripts/deps.sh build bench
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

results=$(mktemp -d "${TMPDIR:-/tmp}/chestbound-bench-results-XXXXXX")
trap 'rm -rf "$results"' EXIT

programs=(FrameBench BattleBench ChestBench SaveBench StartupBench AttributesBench SimBench)
for program in "${programs[@]}"; do
  echo "== $program"
  taskset -c "$cores" "$build/$program" --benchmark_repetitions="$repetitions" \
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
  /usr/bin/time -v -o "$results/time.txt" taskset -c "$cores" "$@" --data-dir "$copy" >/dev/null
  local kb
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$results/time.txt")
  echo "$label $kb" >>"$results/memory.txt"
  echo "$label: $((kb / 1024)) MB"
}
peak "headless game, 3600 frames" "$build/chestbound" --headless --frames 3600
peak "simulated hour" "$build/chestbound-cli" sim --hours 1 --seed 1 --start 2026-01-05T09:00:00 --quiet

python3 - "$results" "$check" "${programs[@]}" <<'EOF'
import json, pathlib, sys

results, check, programs = pathlib.Path(sys.argv[1]), sys.argv[2] == "1", sys.argv[3:]
seconds = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
figures = {"cpu_time": "CPU time", "real_time": "wall time", "cpu_per_30s": "CPU per 30 s of battle",
           "items_per_second": "per second", "ratio": "ratio to the reference", "flush_ms": "the flushes",
           "worst_frame_ms": "worst frame, wall time"}
times = ("cpu_time", "real_time", "cpu_per_30s")
memory_budget_mb = 50


def duration(value):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if abs(value) >= scale:
            return f"{value / scale:.3g} {unit}"
    return f"{value / 1e-9:.3g} ns"


def shown(metric, value):
    if metric in times:
        return duration(value)
    if metric.endswith("_ms"):
        return duration(value * 1e-3)
    return f"{value:,.0f}" if value >= 1000 else f"{value:.3g}"


rows, missed = [], 0
for program in programs:
    path = results / f"{program}.json"
    if not path.exists() or path.stat().st_size == 0:  # no benchmark of it matched the filter
        continue
    for bench in json.loads(path.read_text())["benchmarks"]:
        if bench.get("aggregate_name") != "median":
            continue
        name = bench["run_name"]
        measured = {key: bench[key] * seconds[bench["time_unit"]] for key in ("cpu_time", "real_time")}
        budgets = [(key[:-4], key[-3:], value) for key, value in bench.items()
                   if key.endswith(("_max", "_min")) and isinstance(value, (int, float))]
        for metric, kind, bound in budgets:
            value = measured.get(metric, bench.get(metric))
            ok = value <= bound if kind == "max" else value >= bound
            missed += not ok
            rows.append((name, figures.get(metric, metric), shown(metric, value),
                         ("at most " if kind == "max" else "at least ") + shown(metric, bound), "ok" if ok else "MISSED"))
        # Both times of every benchmark, and what it measures on the side.
        budgeted = {metric for metric, _, _ in budgets}
        label = "" if budgets else bench.get("label", "no budget")
        for metric in (m for m in ("cpu_time", "real_time") if m not in budgeted):
            rows.append((name, figures[metric], shown(metric, measured[metric]), label, "-"))
            label = ""
        for key in (key for key in bench if key.endswith("_ms") and key not in budgeted):
            rows.append((name, figures.get(key, key), shown(key, bench[key]), "", "-"))
for line in (results / "memory.txt").read_text().splitlines():
    label, kb = line.rsplit(" ", 1)
    ok = int(kb) < memory_budget_mb * 1024
    missed += not ok
    rows.append((f"peak memory, {label}", "max RSS", f"{int(kb) / 1024:.1f} MB", f"under {memory_budget_mb} MB",
                 "ok" if ok else "MISSED"))

header = ("benchmark", "figure (median)", "measured", "budget", "")
widths = [max(len(row[i]) for row in rows + [header]) for i in range(5)]
print()
for row in [header] + rows:
    print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
print(f"\n{missed} budget(s) missed" if missed else "\nevery budget met")
sys.exit(1 if check and missed else 0)
EOF
