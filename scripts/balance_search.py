#!/usr/bin/env python3
"""Searches the table generator's parameters for the pacing the scorecard asks for.

Starts from scripts/balance_params.json (the parameters the shipped tables come from),
varies a few of the parameters below at a time, regenerates the tables into a scratch copy
of data/, plays them with scripts/balance.sh and keeps a candidate when the scorecard's
distance from its targets (the sum over targets and seeds, 0 when all pass) gets smaller.
The best parameters are written back to scripts/balance_params.json; with --apply the
shipped tables are regenerated from them (scripts/gen_tables.py).

  scripts/balance_search.py [--rounds N] [--quick] [--seeds 1,2] [-j N] [--seed N] [--only A,B]
                            [--skip TEXT,...] [--step F] [--apply]

--skip leaves out of the sum the targets whose name holds one of the texts (say "8 h", a
target no candidate meets, whose hours would outweigh the others' small steps); --step scales
each move (0.3 to refine values already tuned). A candidate kept on a few seeds may be a lucky
draw of the random stream: judge it on other seeds (scripts/balance_score.py --tally).

Python 3 standard library only. A round of --quick takes about half a minute on two cores;
a full round about ten minutes on six.
"""

import argparse
import copy
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PARAMS_FILE = os.path.join(ROOT, "scripts", "balance_params.json")
LOG_FILE = os.path.join(ROOT, "build", "balance-search.log")
# A copy of the simulator, so that a rebuild during a search does not change the rules under it.
SIMULATOR = os.path.join(tempfile.gettempdir(), "chestbound-search-cli.%d" % os.getpid())

# What the search may move: a parameter path (NAME, or NAME.i.j into its lists), its range,
# and whether it moves by factors (log) or by steps.
SPACE = [
    ("UPGRADE_TIME_KNEE.1", 3 * 3600.0, 30 * 3600.0, True),
    ("UPGRADE_TIME_LAST", 1.5 * 86400.0, 10 * 86400.0, True),
    ("TREASURE_COST_KNEE.1", 3000.0, 60000.0, True),
    ("TREASURE_COST_LAST", 100000.0, 2000000.0, True),
    ("CHEST_LV_BY_CHAPTER.2.1", 3, 12, False),
    ("CHEST_LV_BY_CHAPTER.3.1", 8, 20, False),
    ("CHEST_LV_BY_CHAPTER.4.1", 16, 28, False),
    # The strength at each point of CHAPTER_STRENGTH but the first.
    *[("CHAPTER_STRENGTH.%d.1" % i, 0.1, 2.0, True) for i in range(1, 12)],
    # The boss stage at chapters 150 and 250 (the points at 1 and 300 stay), and from 310 on.
    *[("CHAPTER_BOSS_STAGE.%d.1" % i, 0.95, 1.2, False) for i in (1, 2)],
    ("CHAPTER_BOSS_STAGE.4.1", 0.95, 1.2, False),
    # The late chapters' stages 1-9: from which level, the first stage, the climb a stage.
    ("STAGE_RAMP_LATE.0", 301, 451, False),
    ("STAGE_RAMP_LATE.1", 0.85, 1.0, False),
    ("STAGE_RAMP_LATE.2", 0.0, 0.02, False),
    # The factor on a quick win's chests at elite levels 6 and 10 (1 at levels 1 and 14).
    *[("ELITE_QUICK_WIN_CHEST_FACTOR.%d.1" % i, 0.5, 4.0, True) for i in (1, 2)],
    ("GUARD_TARGET_START", 0.4, 1.2, False),
    ("GUARD_TARGET_GROWTH", 0.03, 0.15, False),
    ("PVP_STRENGTH", 0.8, 2.0, False),
    ("ELITE_FIRST_WIN_ARENA_ENTRIES", 0, 3, False),
    ("ELITE_CHEST_BASE", 3.0, 30.0, True),
    # The elite monsters' strength at levels 18, 19 and 20 (the points at 1 and 17 stay).
    *[("ELITE_STRENGTH.%d.1" % i, 0.2, 1.0, True) for i in (2, 3, 4)],
    # The late elite quick wins: from which level, their chests' extra growth a level, keys a level.
    ("ELITE_QUICK_WIN_LATE.0", 12, 19, False),
    ("ELITE_QUICK_WIN_LATE.1", 1.0, 1.5, False),
    ("ELITE_QUICK_WIN_LATE.2", 0.0, 3.0, False),
    # Gems and levels of the SSR and UR jewel tables.
    ("JEWEL_TABLE_GEMS.7", 500, 3000, True),
    ("JEWEL_TABLE_GEMS.8", 800, 5000, True),
    ("JEWEL_TABLE_LEVELS.7", 78, 88, False),
    ("JEWEL_TABLE_LEVELS.8", 88, 98, False),
    # Ancient debris a rune of grades A to UR costs.
    *[("RUNE_BUY.%d" % g, 5, 300, True) for g in range(3, 8)],
    # How often the coin refresh offers an SSR or UR rune.
    *[("RUNE_NORMAL_WEIGHT.%d" % g, 0, 10, False) for g in (6, 7)],
]


def get(params, path):
    name, *index = path.split(".")
    value = params[name]
    for i in index:
        value = value[int(i)]
    return value


def put(params, path, value):
    name, *index = path.split(".")
    if not index:
        params[name] = value
        return
    target = params[name]
    for i in index[:-1]:
        target = target[int(i)]
    target[int(index[-1])] = value


def perturb(params, rng, moves, space, step=1.0):
    candidate = copy.deepcopy(params)
    for path, low, high, log in rng.sample(space, min(moves, len(space))):
        value = float(get(candidate, path))
        if log:
            value *= math.exp(rng.gauss(0.0, 0.25 * step))
        else:
            value += rng.gauss(0.0, 0.15 * step * (high - low))
        value = min(high, max(low, value))
        put(candidate, path, round(value) if isinstance(get(params, path), int) else round(value, 4))
    return candidate


def score(params, quick, jobs, seeds, skip=()):
    """Sum of the scorecard's distances for these parameters, and the verdicts."""
    scratch = tempfile.mkdtemp(prefix="chestbound-search.")
    try:
        data = os.path.join(scratch, "data")
        shutil.copytree(os.path.join(ROOT, "data"), data)
        params_path = os.path.join(scratch, "params.json")
        with open(params_path, "w") as f:
            json.dump(params, f)
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "gen_tables.py"), "--params", params_path,
                        "--out", os.path.join(data, "Config")], check=True)
        verdicts_path = os.path.join(scratch, "verdicts.json")
        command = [os.path.join(ROOT, "scripts", "balance.sh"), "--resources", data, "--out",
                   os.path.join(scratch, "runs"), "-j", str(jobs), "--seeds", seeds] + (["--quick"] if quick else [])
        run = subprocess.run(command, capture_output=True, text=True, env=dict(os.environ, CLI=SIMULATOR))
        if run.returncode not in (0, 1):
            raise SystemExit("balance.sh failed:\n" + run.stdout + run.stderr)
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "balance_score.py"),
                        os.path.join(scratch, "runs")] + (["--quick"] if quick else []) + ["--json", verdicts_path],
                       capture_output=True)
        with open(verdicts_path) as f:
            verdicts = json.load(f)
        scored = [v for v in verdicts if not any(text in v["target"] for text in skip)]
        return sum(v["distance"] for v in scored), verdicts, run.stdout
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=10, help="candidates to try (default 10)")
    parser.add_argument("--quick", action="store_true", help="score with the quick scorecard")
    parser.add_argument("-j", type=int, default=os.cpu_count(), help="runs at once")
    parser.add_argument("--seed", type=int, default=1, help="seed of the search's own choices")
    parser.add_argument("--seeds", default="1,2", help="the game seeds each candidate plays (default 1,2)")
    parser.add_argument("--apply", action="store_true", help="regenerate the shipped tables from the best")
    parser.add_argument("--only", default="",
                        help="vary only these parameters (names, or paths like CHAPTER_STRENGTH.4; comma-separated)")
    parser.add_argument("--step", type=float, default=1.0,
                        help="scale of each move (default 1; smaller to refine tuned parameters)")
    parser.add_argument("--skip", default="",
                        help="leave out of the score the targets whose name holds one of these texts (comma-separated)")
    args = parser.parse_args()
    skip = tuple(filter(None, args.skip.split(",")))
    only = set(filter(None, args.only.split(",")))
    space = [entry for entry in SPACE
             if not only or any(entry[0] == name or entry[0].startswith(name + ".") for name in only)]
    if not space:
        parser.error("--only names no parameter of the search")

    shutil.copy2(os.environ.get("CLI", os.path.join(ROOT, "build", "chestbound-cli")), SIMULATOR)
    with open(PARAMS_FILE) as f:
        best = json.load(f)
    rng = random.Random(args.seed)
    os.makedirs(os.path.dirname(LOG_FILE), exist_ok=True)
    log = open(LOG_FILE, "a")
    best_score, verdicts, table = score(best, args.quick, args.j, args.seeds, skip)
    print("start: %.3f" % best_score, flush=True)
    log.write("start %.3f %s\n" % (best_score, json.dumps(best)))
    for round_ in range(1, args.rounds + 1):
        candidate = perturb(best, rng, rng.choice([1, 2, 3]), space, args.step)
        value, candidate_verdicts, candidate_table = score(candidate, args.quick, args.j, args.seeds, skip)
        kept = value < best_score
        print("round %d: %.3f%s" % (round_, value, " (kept)" if kept else ""), flush=True)
        log.write("round %d %.3f %s\n" % (round_, value, json.dumps(candidate)))
        log.flush()
        if kept:
            best, best_score, verdicts, table = candidate, value, candidate_verdicts, candidate_table
            with open(PARAMS_FILE, "w") as f:
                json.dump(best, f, indent=1)
                f.write("\n")
    print(table)
    os.remove(SIMULATOR)
    if args.apply:
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "gen_tables.py")], check=True)
    return 0 if best_score == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
