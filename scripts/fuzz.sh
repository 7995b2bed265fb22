#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) and runs each
# for SECONDS, several at a time. The corpus is seeded from real saves (a new
# player and late-game players made by chestbound-cli), the build's tables and
# localization tables, the client's UI scripts and every input kept in
# tests/reliability/fuzz-regressions. Exits non-zero when any target finds
# something; the input is left in BUILD/fuzz-artifacts.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
# Environment: FUZZ_BUILD_DIR (default build-fuzz), FUZZ_PARALLEL (targets at
# once, default half the cores, at most 4), FUZZ_JOBS (libFuzzer -jobs per
# target, default 1).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || [ "$1" -eq 0 ]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift

build=${FUZZ_BUILD_DIR:-build-fuzz}
cores=$(nproc)
parallel=${FUZZ_PARALLEL:-$(( cores / 2 > 4 ? 4 : (cores / 2 < 1 ? 1 : cores / 2) ))}
jobs=${FUZZ_JOBS:-1}

scripts/deps.sh build fuzz
if [ "$build" = build-fuzz ]; then
  cmake --preset fuzz >/dev/null
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCHESTBOUND_BUILD_FUZZ=ON -DCHESTBOUND_BUILD_TESTS=OFF -DCHESTBOUND_SANITIZE=ON >/dev/null
fi

all_targets=()
for src in fuzz/*.cpp; do all_targets+=("$(basename "$src" .cpp)"); done
targets=("${@:-${all_targets[@]}}")
for t in "${targets[@]}"; do
  [ -f "fuzz/$t.cpp" ] || { echo "$0: no fuzz target $t (have: ${all_targets[*]})" >&2; exit 2; }
done
case "$build" in /*) ;; *) build="$root/$build" ;; esac
cmake --build "$build" -j"$(( cores > 4 ? 4 : cores ))" --target chestbound-cli $(printf 'fuzz_%s ' "${targets[@]}")

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
logs="$build/fuzz-logs"
mkdir -p "$corpus" "$artifacts" "$logs"
export CHESTBOUND_RESOURCES="$root/data"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Seeds of the record readers: each record file of several players, as saved
# (encrypted) and as its plain JSON text.
seed_records() {
  local saves="$corpus/.saves"
  [ -d "$saves" ] && return
  local made
  made=$(mktemp -d)
  "$build/chestbound-cli" dev materials --data-dir "$made/new" Coin=1 >/dev/null
  for seed in 1 2 3; do
    "$build/chestbound-cli" dev late-game --data-dir "$made/late$seed" --seed "$seed" \
      --time "2026-01-0$((seed + 4)) 09:00:00" >/dev/null
  done
  mkdir -p "$saves"
  for player in "$made"/*; do
    for file in "$player"/UserData/Server_1/*.json "$player"/UserData/Server_1/.json; do
      [ -f "$file" ] || continue
      local key
      key=$(basename "$file" .json)
      [ -n "$key" ] || key=BadgeManager
      [ "$key" = MissionManger ] && key=MissionManager
      mkdir -p "$saves/$key"
      cp "$file" "$saves/$key/$(basename "$player").enc"
      "$build/chestbound-cli" save decrypt "$file" >"$saves/$key/$(basename "$player").json"
    done
  done
  rm -rf "$made"
}

seed_target() {
  local t=$1 dir="$corpus/$1"
  mkdir -p "$dir"
  case "$t" in
    record)
      seed_records
      # Each seed names its record by its file key on its first line.
      for saved in "$corpus"/.saves/*/*; do
        local name key
        name=$(basename "$(dirname "$saved")")
        case "$name" in BadgeManager) key= ;; MissionManager) key=MissionManger ;; *) key=$name ;; esac
        [ -f "$dir/$name-$(basename "$saved")" ] ||
          { printf '%s\n' "$key" | cat - "$saved" >"$dir/$name-$(basename "$saved")"; }
      done ;;
    config_table)
      find data/Config -name '*.json' -not -path '*/Localization/*' | while read -r table; do
        cp -n "$table" "$dir/$(basename "$table")"
      done ;;
    localization) cp -n data/Config/Localization/*.json "$dir"/ ;;
    ui_script) cp -n tests/ui/scripts/*.txt "$dir"/ 2>/dev/null || true ;;
  esac
  if [ -d "tests/reliability/fuzz-regressions/$t" ]; then
    cp -n "tests/reliability/fuzz-regressions/$t"/* "$dir"/ 2>/dev/null || true
  fi
  # The member names of the seeds, so that mutations keep to the record's shape.
  grep -ohsI '"[A-Za-z0-9_]*"' "$dir"/* | sort -u | sed 's/"/\\"/g; s/.*/"&"/' >"$build/fuzz-$t.dict" || true
}

run_target() {
  local t=$1
  local log="$logs/$t.log"
  local dict=()
  [ -s "$build/fuzz-$t.dict" ] && dict=(-dict="$build/fuzz-$t.dict")
  local parallel_args=()
  [ "$jobs" -gt 1 ] && parallel_args=(-jobs="$jobs" -workers="$jobs")
  local rc=0
  # With -jobs the workers write fuzz-N.log files in the working folder: one folder per target.
  mkdir -p "$logs/$t.work"
  (cd "$logs/$t.work" && "$build/fuzz_$t" "$corpus/$t" "${dict[@]}" "${parallel_args[@]}" \
    -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$t-") >"$log" 2>&1 || rc=$?
  # Counted before the workers' own logs are added: the main log already holds their figures.
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
  for worker in "$logs/$t.work"/fuzz-*.log; do [ -f "$worker" ] && cat "$worker" >>"$log"; done
  rm -rf "$logs/$t.work"
  if [ "$rc" -eq 0 ] && ! grep -qE 'ERROR: (AddressSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error:|fuzz finding' "$log"; then
    printf '%-28s %12s executions  ok\n' "$t" "$runs"
  else
    printf '%-28s %12s executions  FINDING (see %s, inputs in %s)\n' "$t" "$runs" "$log" "$artifacts"
    return 1
  fi
}

for t in "${targets[@]}"; do seed_target "$t"; done

echo "Fuzzing ${#targets[@]} targets for ${seconds}s each, $parallel at a time"
failed=0
pids=()
names=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  run_target "$t" >"$logs/$t.summary" 2>&1 &
  pids+=($!)
  names+=("$t")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$logs/${names[$i]}.summary"
done
[ "$failed" -eq 0 ] && echo "No finding." || echo "Findings: see above."
exit "$failed"
