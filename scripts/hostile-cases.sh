#!/usr/bin/env bash
# Tries what a hostile user could do to a player's saves, each case on a fresh
# copy of a late-game folder, and prints one line per case: ok, or FAIL with
# what went wrong. A case passes when no record is replaced and no file
# changes where nothing was damaged, a start that cannot go on stops with a
# clear message and exit 1, nothing crashes, hangs or trips a sanitizer, and
# a second process on a held folder is refused.
# Usage: scripts/hostile-cases.sh [BUILD]   (default build; build-asan runs
# the programs under AddressSanitizer and UndefinedBehaviorSanitizer)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli=$(pwd)/$build/chestbound-cli
game=$(pwd)/$build/chestbound
for program in "$cli" "$game"; do
  [ -x "$program" ] || { echo "$0: $program is not built" >&2; exit 2; }
done
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
other_key=CHESTBOUND_SAVE_KEY=AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=

late=$work/late
"$cli" dev late-game --data-dir "$late" --seed 1 --time "2026-01-05 09:00:00" >/dev/null || exit 1
failed=0
problems=()
fail() { problems+=("$*"); }

# A fresh copy of the late-game folder.
fresh() { rm -rf "$work/$1"; cp -a "$late" "$work/$1"; echo "$work/$1"; }
records() { echo "$1/UserData/Server_1"; }
# The bytes of every save file (the lock file holds a pid while held).
sums() { (cd "$1" && find . -type f ! -name chestbound.lock -print0 | sort -z | xargs -0 sha256sum); }
# Runs a command line, keeping its exit code in $rc and its output in $out.
run() {
  out=$(timeout 120 env "$@" 2>&1)
  rc=$?
  if grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' <<<"$out"; then fail "sanitizer report: $*"; fi
  [ "$rc" -eq 124 ] && fail "hung: $*"
}
# The command stops with exit 1, a message holding $2, and no file changed.
expect_stop() {
  local dir=$1 message=$2
  shift 2
  local before
  before=$(sums "$dir")
  run "$@"
  [ "$rc" -eq 1 ] || fail "exit $rc, not 1: $*"
  grep -qF -- "$message" <<<"$out" || fail "no \"$message\": $* said: ${out:0:200}"
  [ "$(sums "$dir")" = "$before" ] || fail "files changed: $*"
}
# The front ends that read every record, on a folder.
starts() {
  local dir=$1
  echo "$game --headless --frames 1 --data-dir $dir"
  echo "$cli sim --hours 0.1 --quiet --data-dir $dir"
  echo "$cli battle --mode chapter --data-dir $dir"
  echo "$cli dev attributes --data-dir $dir"
}
report() {
  local n=$1 what=$2
  if [ ${#problems[@]} -eq 0 ]; then
    printf 'case %s: %-68s ok\n' "$n" "$what"
  else
    printf 'case %s: %-68s FAIL: %s\n' "$n" "$what" "${problems[0]}"
    failed=1
  fi
  problems=()
}
# Changes a record's JSON with a Python statement on `r`, then encrypts it back.
change_record() {
  local dir=$1 key=$2 statement=$3 file
  file=$(records "$dir")/$key.json
  "$cli" save decrypt "$file" >"$work/plain.json" || fail "cannot decrypt $key"
  python3 -c "import json,sys
r=json.load(open(sys.argv[1]))
$statement
json.dump(r, open(sys.argv[1], 'w'))" "$work/plain.json" || fail "cannot change $key"
  "$cli" save encrypt "$work/plain.json" "$file" >/dev/null || fail "cannot encrypt $key"
}

# 1. A damaged table stops every start and changes no record.
dir=$(fresh table)
res=$work/resources
cp -r data "$res"
python3 - "$res/Config/Skills/Attributes_Skills.json" <<'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
open(path, "w").write(text.replace('"1.5"', '"fast"', 1))
EOF
expect_stop "$dir" "the game stopped" "$game" --headless --frames 1 --resources "$res" --data-dir "$dir"
while read -r command; do
  # shellcheck disable=SC2086
  expect_stop "$dir" Attributes_Skills ${command/$cli/$cli --resources $res}
done < <(starts "$dir" | tail -n +2)
report 1 "a bad cell in a table: every start stops, no record replaced"

# 2. Another save key stops every start; the right key then finds the player unchanged.
dir=$(fresh key)
while read -r command; do
  # shellcheck disable=SC2086
  expect_stop "$dir" "save key" $other_key $command
done < <(starts "$dir")
level=$("$cli" save decrypt "$(records "$dir")/BaseDataManager.json" | python3 -c "import json,sys; print(json.load(sys.stdin)['playerLv'])")
run "$game" --headless --frames 1 --data-dir "$dir"
[ "$rc" -eq 0 ] || fail "the right key: exit $rc"
ls "$(records "$dir")" | grep -q unreadable && fail "a record was kept aside"
[ "$level" = 100 ] || fail "player level $level, not 100"
report 2 "another save key: every start stops; the right key plays on"

# 3. A record that cannot be opened stops the start (root runs it as nobody).
dir=$(fresh unopenable)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    chmod 755 "$work"
    chown -R nobody:nogroup "$dir"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  else
    as_user=(skip)
  fi
fi
if [ "${as_user[0]:-}" = skip ]; then
  printf 'case 3: %-68s skipped (root without setpriv)\n' "a record that cannot be opened"
else
  chmod 000 "$(records "$dir")/ItemManager.json"
  while read -r command; do
    # shellcheck disable=SC2086
    expect_stop "$dir" "cannot be opened" "${as_user[@]}" $command
  done < <(starts "$dir")
  report 3 "a record that cannot be opened: every start stops"
fi

# 4. A second process on a folder in use is refused; the read-only commands work.
dir=$(fresh second)
"$game" --headless --frames 100000000 --data-dir "$dir" >"$work/first.log" 2>&1 &
first=$!
for _ in $(seq 100); do [ -s "$dir/chestbound.lock" ] && break; sleep 0.1; done
while read -r command; do
  # shellcheck disable=SC2086
  expect_stop "$dir" "is in use by another process (pid $first)" $command
done < <(starts "$dir")
run "$cli" save show "$(records "$dir")"
[ "$rc" -eq 0 ] || fail "save show while the game runs: exit $rc"
kill -TERM "$first"
wait "$first"
first_rc=$?
[ "$first_rc" -eq 0 ] || fail "the first game ended with $first_rc on SIGTERM"
report 4 "two processes on one folder: the second is refused"

# 5. Values the rules never produce are repaired as they are read; play goes on.
dir=$(fresh values)
change_record "$dir" RelicManager 'r["RelicInfo"][0]["CurrentLevel"] = -100000000'
change_record "$dir" ChapterModeManager 'a = r["curLevelMonsters"][0]["allSkills"]["NormalAttack"]; a["cdTime"] = 1e-45; r["curLevelMonsters"][1]["allSkills"]["NormalAttack"]["parameters"] = [-3e38]'
change_record "$dir" BaseDataManager 'r["playerLv"] = 1000'
change_record "$dir" EliteModeManager 'r["levelID"] = 99'
change_record "$dir" ItemManager 'next(iter(r["equipedItems"].values()))["nameKey"] = "Nobody_9"'
change_record "$dir" StoreInfoManager 'r["ResetDataTime"] = "9999-12-31T00:00:00"'
run "$game" --headless --frames 600 --log --data-dir "$dir"
[ "$rc" -eq 0 ] || fail "the game: exit $rc"
repairs=$(grep -cE 'a value the rules never produce|is dropped' <<<"$out")
[ "$repairs" -ge 6 ] || fail "$repairs repairs logged, not 6"
for command in "battle --mode chapter" "battle --mode elite" "sim --hours 0.1 --quiet"; do
  # shellcheck disable=SC2086
  run "$cli" $command --data-dir "$dir"
  [ "$rc" -eq 0 ] || fail "$command: exit $rc"
done
ls "$(records "$dir")" | grep -q unreadable && fail "a record was kept aside"
run "$game" --headless --frames 1 --log --data-dir "$dir"
grep -qE 'a value the rules never produce|is dropped' <<<"$out" && fail "the repairs were not saved"
report 5 "values the rules never produce: $repairs repairs logged, play goes on"

# 6. A record that is a link to /dev/zero or a FIFO is refused at once.
dir=$(fresh devices)
rm "$(records "$dir")/RuneManager.json" "$(records "$dir")/StoreInfoManager.json"
ln -s /dev/zero "$(records "$dir")/RuneManager.json"
mkfifo "$(records "$dir")/StoreInfoManager.json" "$dir/prefs.json"
run "$cli" save show "$(records "$dir")"
[ "$rc" -eq 1 ] || fail "save show: exit $rc, not 1 (two records do not read)"
[ "$(grep -c "unreadable (not a regular file)" <<<"$out")" -ge 2 ] || fail "save show does not list the two"
run "$game" --headless --frames 60 --data-dir "$dir"
[ "$rc" -eq 0 ] || fail "the game: exit $rc"
[ "$(ls "$(records "$dir")" | grep -c unreadable)" -eq 2 ] || fail "the two records were not kept aside"
report 6 "a record linked to /dev/zero, a FIFO: refused without blocking"

# 7. How the client ends: SIGHUP saves, a full disk is a failed save, exit 1.
dir=$(fresh ending)
"$game" --headless --frames 100000000 --data-dir "$dir" >"$work/hup.log" 2>&1 &
pid=$!
for _ in $(seq 100); do [ -s "$dir/chestbound.lock" ] && break; sleep 0.1; done
kill -HUP "$pid"
wait "$pid"
[ $? -eq 0 ] || fail "SIGHUP: not exit 0"
[ -s "$work/hup.log" ] && fail "SIGHUP said: $(head -c 200 "$work/hup.log")"
run bash -c "ulimit -f 0; exec $game --headless --frames 1 --data-dir $work/new-player"
[ "$rc" -eq 1 ] || fail "no space: exit $rc"
grep -q "the last save failed" <<<"$out" || fail "no space: no \"the last save failed\""
report 7 "SIGHUP saves; a full disk fails visibly with exit 1"

# 8. The clock moved back 4 days, then ahead again: no record replaced, play goes on.
dir=$(fresh clock)
for time in "2026-01-01 09:00:00" "2026-01-05 09:10:00" "9999-12-31 23:00:00"; do
  run "$game" --headless --frames 60 --time "$time" --data-dir "$dir"
  [ "$rc" -eq 0 ] || fail "the game at $time: exit $rc"
done
ls "$(records "$dir")" | grep -q unreadable && fail "a record was kept aside"
report 8 "the clock moved back, ahead and past 9999: play goes on"

# 9. Command-line numbers out of range and impossible dates are refused.
dir=$(fresh arguments)
before=$(sums "$dir")
for command in "$cli sim --hours nan --data-dir $dir" "$cli sim --hours 0 --data-dir $dir" \
  "$game --headless --frames -5 --data-dir $dir" "$cli sim --hours 1 --start 2027-02-30T10:00:00 --data-dir $dir"; do
  # shellcheck disable=SC2086
  run $command
  [ "$rc" -eq 2 ] || fail "exit $rc, not 2: $command"
  [ "$(head -n 1 <<<"$out" | wc -c)" -lt 200 ] || fail "a first line of 200 characters or more: $command"
done
[ "$(sums "$dir")" = "$before" ] || fail "files changed"
report 9 "numbers out of range, impossible dates: refused with usage"

exit "$failed"
