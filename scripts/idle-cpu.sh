#!/usr/bin/env bash
# Measures the CPU the desktop client uses while it waits on the home screen
# with a chest upgrade running: a level-10 player starts a 17-minute upgrade in a
# scripted run, then the game runs in a real window under Xvfb, the start
# button is clicked with xdotool, and the client's user + system CPU time is
# read from /proc over the measured seconds. Prints the share of one core and
# the wall time it was measured over. Not part of the tests.
#
# Usage: scripts/idle-cpu.sh [--seconds N] [--build-dir DIR] [--shot FILE.png]
#   --shot FILE.png  also saves the window as it was when the measurement ended
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
build=build
shot=
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift ;;
    --build-dir) build=$2; shift ;;
    --shot) shot=$2; shift ;;
    *) sed -n '9,10p' "$0" | sed 's/^# //' >&2; exit 2 ;;
  esac
  shift
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "idle-cpu: $tool is needed (apt-get install xvfb xdotool)" >&2; exit 2; }
done

work=$(mktemp -d)
cleanup() {
  if [ -n "${client:-}" ]; then
    kill "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
  fi
  [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

player="--data-dir $work/data --seed 1"
"$build/chestbound-cli" dev level --level 10 $player >/dev/null
"$build/chestbound-cli" dev missions --up-to 20 $player >/dev/null
"$build/chestbound-cli" dev chest --level 12 $player >/dev/null  # its upgrade takes 17 minutes
"$build/chestbound-cli" dev materials Coin=1000000 $player >/dev/null
cat >"$work/start-upgrade.txt" <<'EOF'
click-text Start
wait 2
click-text Upgrade
wait 0.6
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Buy order
wait 0.4
click-text Upgrade
wait 0.6
expect-text Time left
quit
EOF
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/chestbound" $player --script "$work/start-upgrade.txt" >/dev/null

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1024x1280x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
shot_option=()
[ -n "$shot" ] && shot_option=(--screenshot "$(realpath -m "$shot")")
DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/chestbound" $player "${shot_option[@]}" >/dev/null 2>&1 &
client=$!
sleep 3
window=$(DISPLAY=$display xdotool search --sync --name Chestbound | head -n 1)
# The start button's centre in the 540 x 960 window.
DISPLAY=$display xdotool mousemove --window "$window" 270 716 click 1
sleep 5

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$client/stat"; }
start_cpu=$(cpu)
start_wall=$(date +%s.%N)
sleep "$seconds"
end_cpu=$(cpu)
end_wall=$(date +%s.%N)
awk -v c0="$start_cpu" -v c1="$end_cpu" -v w0="$start_wall" -v w1="$end_wall" -v hz="$ticks" 'BEGIN {
  cpu = (c1 - c0) / hz; wall = w1 - w0
  printf "idle home screen: %.2f s CPU over %.1f s wall = %.1f %% of one core\n", cpu, wall, 100 * cpu / wall
}'
