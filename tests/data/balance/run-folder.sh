# Sourced by the scorecard's listing tests (arguments PYTHON SOURCE_DIR): a scratch folder of
# runs, removed at exit, and add_run NAME SUMMARY, a run that exited 0 with its rows on stdin.
python=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
add_run() {
  echo "$2" >"$work/$1.txt"
  echo 0 >"$work/$1.rc"
  cat >"$work/$1.csv"
}
