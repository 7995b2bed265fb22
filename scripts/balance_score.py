#!/usr/bin/env python3
"""Scores simulator runs against the pacing targets and prints one table.

Reads the folder that scripts/balance.sh filled: for every run NAME, NAME.csv (the
simulator's rows), NAME.txt (its summary) and NAME.rc (its exit code). Run names are
SCHEDULE-SEED (daily-1, nonstop-3, casual-2, chests-1 for the chests-only player on the
daily schedule). Prints target, measured per seed and pass/miss; exits 1 on a miss. With
--waits it also lists each nonstop wait of more than 8 hours of play for a new level, with the
growth that ended it. With --walls it also tells, over the daily runs, how far the team had to
grow at each late chapter level it lost at before winning it, and how many days that took.
With --tally it also counts, for each target, the seeds that miss it (for runs over many seeds,
whose table is too wide to read).

Python 3 standard library only.
"""

import argparse
import csv
import json
import math
import os
import re
import sys

HOURS_PER_DAY = 24.0
DAYS_PER_WEEK = 7
LAST_CHAPTER = 500
BAND = 50
CELL = 22  # width of a measured cell in the table


def chapter_player_level(level):
    """The player level a chapter level corresponds to (its monsters are built for it)."""
    return (level - 1) // 5 + 1



UNLOCK_LEVEL = {"jewel_bonus": 15, "rune_bonus": 25, "badge_bonus": 40, "relic_levels": 60}
SYSTEM_NAMES = {"jewel_bonus": "jewels", "badge_bonus": "badges", "rune_bonus": "runes",
                "relic_levels": "relic levels"}
CURRENCIES = [("coins", "coins_spent"), ("boosters", "boosters_spent"), ("ancient_essence", "essence_spent")]


class Run:
    def __init__(self, folder, name):
        self.name = name
        with open(os.path.join(folder, name + ".csv"), newline="") as f:
            self.rows = [{k: float(v) for k, v in row.items()} for row in csv.DictReader(f)]
        with open(os.path.join(folder, name + ".txt")) as f:
            self.summary = f.read()
        with open(os.path.join(folder, name + ".rc")) as f:
            self.rc = int(f.read().strip() or "1")
        err = os.path.join(folder, name + ".err")
        self.err = open(err).read() if os.path.exists(err) else ""

    def start_hour(self):
        """The local hour of day the run started at (its summary names the start)."""
        match = re.search(r"from \d{4}-\d\d-\d\d (\d\d):(\d\d)", self.summary)
        return int(match.group(1)) + int(match.group(2)) / 60.0 if match else 0.0

    def day(self, row):
        return int(row["hours"] // HOURS_PER_DAY) + 1

    def last_day(self):
        return self.day(self.rows[-1])

    def first_day(self, column, at_least):
        """The day a column first reaches a value; None if never."""
        for row in self.rows:
            if row[column] >= at_least:
                return self.day(row)
        return None

    def end_of_days(self):
        """The last row of each calendar day that has one, by day (days without play repeat the last)."""
        ends = {}
        for row in self.rows:
            ends[self.day(row)] = row
        out, last = {}, self.rows[0]
        for d in range(1, self.last_day() + 1):
            last = ends.get(d, last)
            out[d] = last
        return out


def progress(row):
    return row["chapter"] + row["elite"]


# ---- measures: each returns (cell text, how far from the target: 0 when met)

def reached_between(run, column, target, low, high, horizon):
    day = run.first_day(column, target)
    if day is None:  # passes while the window is still open at the run's end
        return ("never", 0.0 if high > horizon else 1.0 + (100.0 * (target - last_value(run, column)) / target))
    return ("day %d" % day, max(0, low - day, day - high) / 10.0)


def last_value(run, column):
    return run.rows[-1][column]


def longest_stall_days(run, before_chapter):
    ends = run.end_of_days()
    longest, stall, previous = 0, 0, progress(run.rows[0])
    for d in range(1, run.last_day() + 1):
        row = ends[d]
        if progress(row) > previous:
            stall = 0
        else:
            stall += 1
            longest = max(longest, stall)
        previous = progress(row)
        if row["chapter"] >= before_chapter:
            break
    return longest


def band_win_rates(run):
    """Chapter battles won and lost while the chapter level fought is in each band of 50."""
    tally = {}
    previous = run.rows[0]
    for row in run.rows[1:]:
        for level in range(int(previous["chapter"]) + 1, int(row["chapter"]) + 1):
            tally.setdefault((level - 1) // BAND, [0, 0])[0] += 1
        lost = row["chapter_lost"] - previous["chapter_lost"]
        if lost > 0:
            fought = min(int(row["chapter"]) + 1, LAST_CHAPTER)
            tally.setdefault((fought - 1) // BAND, [0, 0])[1] += lost
        previous = row
    return tally


def worst_band(run):
    rates = band_win_rates(run)
    if not rates:
        return ("no battles", 1.0)
    band, (won, lost) = min(rates.items(), key=lambda kv: kv[1][0] / max(1, kv[1][0] + kv[1][1]))
    rate = won / max(1, won + lost)
    return ("%d%% (%d-%d)" % (round(100 * rate), band * BAND + 1, band * BAND + BAND), max(0.0, 0.30 - rate) * 10)


def level_gap(run):
    worst = 0
    for row in run.rows:
        if row["chapter"] < 50:
            continue
        fought = min(int(row["chapter"]) + 1, LAST_CHAPTER)
        worst = max(worst, int(row["player_level"]) - chapter_player_level(fought), key=abs)
    return ("%+d" % worst, max(0, abs(worst) - 15) / 10.0)


def weeks(run):
    """(first day, last day) of every whole week of the run."""
    return [(w * DAYS_PER_WEEK + 1, (w + 1) * DAYS_PER_WEEK) for w in range(run.last_day() // DAYS_PER_WEEK)]


def system_rises(run, column):
    ends = run.end_of_days()
    unlocked = run.first_day("player_level", UNLOCK_LEVEL[column])
    if unlocked is None:
        return ("locked", 0.0)
    flat = []
    for first, last in weeks(run):
        if first <= unlocked:
            continue
        before = ends[first - 1][column]
        if ends[last][column] <= before:
            flat.append(str((first - 1) // DAYS_PER_WEEK + 1))
    return ("flat wk " + ",".join(flat), len(flat) / 4.0) if flat else ("rises", 0.0)


def guard_weeks(run):
    ends = run.end_of_days()
    cells, distance = [], 0.0
    for first, last in weeks(run)[:3]:
        before = ends[first - 1]["guard_lost"] if first > 1 else 0
        lost = ends[last]["guard_lost"] - before
        cells.append(str(int(lost)))
        distance += 0.0 if lost > 0 else 0.3
    week_one = max((r["guard"] for r in run.rows if run.day(r) <= DAYS_PER_WEEK), default=0)
    distance += 0.0 if week_one < 50 else 0.3
    return ("lost %s; wk1 best %d" % ("/".join(cells), week_one), distance)


def arena_rate(run):
    """Battles of every row whose levels (from the row before to its own) meet 10-30: early on a
    row of 10 minutes spans up to 16 levels, and the first entries come with the elite at 10."""
    won = lost = 0
    previous = run.rows[0]
    for row in run.rows[1:]:
        if previous["player_level"] <= 30 and row["player_level"] >= 10:
            won += row["arena_won"] - previous["arena_won"]
            lost += row["arena_lost"] - previous["arena_lost"]
        previous = row
    if won + lost == 0:
        return ("no battles", 1.0)
    rate = won / (won + lost)
    return ("%d%% of %d" % (round(100 * rate), won + lost), max(0.0, 0.40 - rate, rate - 0.75) * 5)


def currency_days(run, held, spent):
    """Share of days from day 3 on whose end holds less than days d-2..d spent (nothing held passes)."""
    ends = run.end_of_days()
    days = list(range(3, run.last_day() + 1))
    if not days:
        return ("-", 0.0)
    good = 0
    for d in days:
        paid = ends[d][spent] - (ends[d - 3][spent] if d > 3 else 0)
        if ends[d][held] == 0 or ends[d][held] < paid:
            good += 1
    share = good / len(days)
    return ("%d%%" % round(100 * share), max(0.0, 0.80 - share) * 2)


def longest_active_gap(run):
    worst, since, previous = 0.0, 0.0, progress(run.rows[0])
    for row in run.rows[1:]:
        if progress(row) > previous:
            since = row["active_hours"]
            previous = progress(row)
        worst = max(worst, row["active_hours"] - since)
        if row["chapter"] >= LAST_CHAPTER:
            break
    return ("%.1f h" % worst, max(0.0, worst - 8.0) / 8.0)


def waits(run, longer_than=8.0):
    """Each wait of more than `longer_than` hours of play for a new chapter or elite level, with
    how its team attack grew: in the first hour after a local midnight (the daily renewals and
    what they pay), in the rows where the chest level rose, and in the others (by the hour)."""
    out, start = [], 0
    renewals = lambda row: (row["hours"] + run.start_hour()) % HOURS_PER_DAY <= 1.0
    for i in range(1, len(run.rows)):
        waited, won = run.rows[start], run.rows[i]
        if progress(won) == progress(waited):
            continue
        if won["active_hours"] - waited["active_hours"] > longer_than:
            growth = {"at a new day": 1.0, "at a chest level": 1.0, "otherwise": 1.0}
            for before, row in zip(run.rows[start:i - 1], run.rows[start + 1:i]):  # the win's row is left out
                kind = ("at a new day" if renewals(row) else
                        "at a chest level" if row["chest_level"] > before["chest_level"] else "otherwise")
                if before["team_attack"] > 0:  # a team with no heroes yet has nothing to grow from
                    growth[kind] *= row["team_attack"] / before["team_attack"]
            out.append("%s: %.1f h of play at chapter %d, elite %d (hours %.0f to %.0f, player level %d to %d); "
                       "team attack %s; won %s" % (
                           run.name, won["active_hours"] - waited["active_hours"], waited["chapter"],
                           waited["elite"], waited["hours"], won["hours"], waited["player_level"],
                           won["player_level"],
                           ", ".join("%+.0f%% %s" % (100.0 * (g - 1.0), kind) for kind, g in growth.items()),
                           "at a new day" if renewals(won) else "on a retry"))
        start = i
        if won["chapter"] >= LAST_CHAPTER:
            break
    return out


def team_power(row):
    return math.sqrt(row["team_attack"] * row["team_health"])


def walls(run, from_level):
    """(level, team growth, days) of each chapter level from `from_level` on that the player lost
    at before winning it, from the row of the first loss there (a row's losses go to the level
    fought at its end) to the row of the win."""
    out, walled = [], None
    for before, row in zip(run.rows, run.rows[1:]):
        if walled and row["chapter"] >= walled[0]:
            level, lost = walled
            if team_power(lost) > 0:
                out.append((level, team_power(row) / team_power(lost), (row["hours"] - lost["hours"]) / HOURS_PER_DAY))
            walled = None
        fought = int(row["chapter"]) + 1
        if not walled and row["chapter_lost"] > before["chapter_lost"] and from_level <= fought <= LAST_CHAPTER:
            walled = (fought, row)
    return out


def daily_growth(run, from_level):
    """The team's mean growth a day from the first row at chapter `from_level` - 1 to chapter 500."""
    rows = [r for r in run.rows if r["chapter"] >= from_level - 1]
    if len(rows) < 2 or team_power(rows[0]) <= 0:
        return None
    end = next((r for r in rows if r["chapter"] >= LAST_CHAPTER), rows[-1])
    days = (end["hours"] - rows[0]["hours"]) / HOURS_PER_DAY
    return (team_power(end) / team_power(rows[0])) ** (1.0 / days) if days > 0 else None


def growth_text(g):
    return "%+.1f%%" % (100.0 * (g - 1.0))


def quantiles(values, text):
    ordered = sorted(values)
    picks = [("median", 0.5), ("75%", 0.75), ("90%", 0.9), ("95%", 0.95), ("most", 1.0)]
    return ", ".join("%s %s" % (name, text(ordered[round(q * (len(ordered) - 1))])) for name, q in picks)


def walls_report(daily_runs, from_level=301):
    """The team growth and the days each late wall took, over all the daily runs."""
    found = [w for run in daily_runs for w in walls(run, from_level)]
    if not found:
        return "daily walls from chapter %d: none" % from_level
    growth = [g for g in (daily_growth(run, from_level) for run in daily_runs) if g]
    lines = ["daily walls from chapter %d (levels lost at before they were won), %d runs: %d walls, %.1f a run"
             % (from_level, len(daily_runs), len(found), len(found) / len(daily_runs)),
             "  team growth from the first loss to the win: " + quantiles([g for _, g, _ in found], growth_text),
             "  days from the first loss to the win: " + quantiles([d for _, _, d in found], lambda d: "%.1f" % d)]
    if growth:
        lines.append("  team growth a day from chapter %d to 500: " % from_level
                     + quantiles(growth, growth_text))
    return "\n".join(lines)


def tally(verdicts):
    """For each target, how many of its seeds miss it."""
    return "\n".join("%s %s: %d of %d seeds miss" % (v["schedule"], v["target"], sum(d > 0 for d in v["distances"]),
                                                    len(v["distances"])) for v in verdicts)


def features_used(run):
    late = re.findall(r"^(\S.*?)\s{2,}.*\bno \((?:late|never)\)", run.summary, re.M)
    return ("all" if not late else "late: " + ", ".join(name.strip() for name in late), len(late) / 2.0)


def invariants(run):
    ok = run.rc == 0 and "invariant broken" not in run.err
    return ("ok" if ok else "exit %d" % run.rc, 0.0 if ok else 10.0)


# ---- the targets of each schedule

def daily_targets(days):
    h = days
    targets = [
        ("chapter 100 on day 1", lambda r: reached_between(r, "chapter", 100, 1, 1, h)),
        ("chapter 250 on days 5-12", lambda r: reached_between(r, "chapter", 250, 5, 12, h)),
        ("chapter 400 on days 20-40", lambda r: reached_between(r, "chapter", 400, 20, 40, h)),
        ("chapter 500 on days 45-75", lambda r: reached_between(r, "chapter", 500, 45, 75, h)),
        ("no 3 days without a new chapter or elite level",
         lambda r: (lambda n: ("%d days" % n, max(0, n - 2) / 5.0))(longest_stall_days(r, LAST_CHAPTER))),
        ("every band of 50 chapter levels won >= 30%", worst_band),
        ("chest level 10 on days 2-6", lambda r: reached_between(r, "chest_level", 10, 2, 6, h)),
        ("chest level 20 on days 10-25", lambda r: reached_between(r, "chest_level", 20, 10, 25, h)),
        ("chest level 30 not before day 40", lambda r: reached_between(r, "chest_level", 30, 40, 10 ** 6, h)),
        ("player level within 15 of the chapter's (from 50)", level_gap),
    ]
    for column in ("jewel_bonus", "badge_bonus", "rune_bonus", "relic_levels"):
        targets.append(("%s rise every week after the unlock" % SYSTEM_NAMES[column],
                        lambda r, c=column: system_rises(r, c)))
    targets += [
        ("guard lost in weeks 1-3, not cleared in week 1", guard_weeks),
        ("arena won 40-75% at player level 10-30", arena_rate),
    ]
    for held, spent in CURRENCIES:
        targets.append(("%s held < spent in 3 days, >= 80%% of days" % held.replace("_", " "),
                        lambda r, a=held, b=spent: currency_days(r, a, b)))
    return targets


FEATURES = ("every feature used within 1 h of play of its unlock", features_used)
INVARIANTS = ("invariants hold (exit code 0)", invariants)

SCHEDULES = {
    "daily": lambda quick: daily_targets(14 if quick else 75) + [FEATURES, INVARIANTS],
    "nonstop": lambda quick: [("a new chapter or elite level every 8 h of play", longest_active_gap),
                              FEATURES, INVARIANTS],
    "casual": lambda quick: [("no 7-day stop before chapter 150",
                              lambda r: (lambda n: ("%d days" % n, max(0, n - 7) / 5.0))(longest_stall_days(r, 150))),
                             FEATURES, INVARIANTS],
    # The chests-only player leaves every feature but the chest and the chapter alone.
    "chests": lambda quick: [("chests-only on daily reaches chapter 100 in 30 days",
                              lambda r: reached_between(r, "chapter", 100, 1, 30, 30)), INVARIANTS],
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="folder of the runs")
    parser.add_argument("--quick", action="store_true", help="the targets that apply after 14 days")
    parser.add_argument("--json", help="also write the verdicts to this file")
    parser.add_argument("--waits", action="store_true",
                        help="also list the nonstop waits of more than 8 h of play and what ended each")
    parser.add_argument("--tally", action="store_true", help="also count the seeds that miss each target")
    parser.add_argument("--walls", action="store_true",
                        help="also tell how far the team grew and how many days passed at each late daily wall")
    args = parser.parse_args()

    runs = {}
    for entry in sorted(os.listdir(args.folder)):
        match = re.fullmatch(r"([a-z]+)-(\d+)\.rc", entry)
        if match:
            runs.setdefault(match.group(1), []).append(Run(args.folder, entry[:-3]))
    if not runs:
        print("no runs in " + args.folder, file=sys.stderr)
        return 2

    lines, misses, verdicts = [], 0, []
    width = 56
    for schedule, make in SCHEDULES.items():
        if schedule not in runs:
            continue
        seeds = sorted(runs[schedule], key=lambda r: int(r.name.split("-")[1]))
        header = "%-*s" % (width, schedule) + "".join("%-*s" % (CELL + 2, "seed " + r.name.split("-")[1])
                                                      for r in seeds)
        lines += ["", header, "-" * len(header)]
        for label, measure in make(args.quick):
            cells, offs = [], []
            for run in seeds:
                try:
                    text, off = measure(run)
                except (KeyError, IndexError, ValueError) as error:  # a broken run misses
                    text, off = "error: %s" % error, 10.0
                cells.append(text)
                offs.append(round(off, 4))
            distance = sum(offs)
            ok = distance == 0.0
            misses += not ok
            verdicts.append({"schedule": schedule, "target": label, "seeds": [run.name for run in seeds],
                             "measured": cells, "distances": offs, "pass": ok, "distance": round(distance, 4)})
            shown = [c if len(c) <= CELL else c[:CELL - 3] + "..." for c in cells]
            lines.append("%-*s" % (width, label) + "".join("%-*s" % (CELL + 2, c) for c in shown)
                         + ("pass" if ok else "MISS"))
    print("\n".join(lines[1:]))
    print("\n%d of %d targets missed" % (misses, len(verdicts)))
    if args.waits:
        for run in sorted(runs.get("nonstop", []), key=lambda r: int(r.name.split("-")[1])):
            print("\n".join([""] + (waits(run) or [run.name + ": no wait of more than 8 h of play"])))
    if args.tally:
        print("\n" + tally(verdicts))
    if args.walls:
        print("\n" + walls_report(runs.get("daily", [])))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(verdicts, f, indent=1)
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
