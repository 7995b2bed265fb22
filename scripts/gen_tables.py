#!/usr/bin/env python3
"""Writes the balance tables of Chestbound (data/Config/**/*.json) from the curves below.

Every number in the tables comes from a formula in this file, so a curve can be re-tuned
and the tables regenerated. Running the script rewrites the files deterministically;
`--check` only compares them with what the curves give and fails when they differ.
The curves' parameters (the upper-case names below) may be overridden from a JSON file,
scripts/balance_params.json by default, which scripts/balance_search.py keeps.

Python 3 standard library only.
"""

import argparse
import json
import math
import os
import re
import struct
import sys
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG_DIR = os.path.join(ROOT, "data", "Config")
PARAMS_FILE = os.path.join(ROOT, "scripts", "balance_params.json")

# ---------------------------------------------------------------------------------------------
# Names shared with the code (enumeration member names are table keys and cells)
# ---------------------------------------------------------------------------------------------

GRADES = ["D", "C", "B", "A", "S", "SS", "SSR", "UR"]  # grade number = index + 1
CLASSES = ["Warroir", "Priest", "Mage", "Rogue", "Paladin", "Shaman", "Warlock", "Hunter"]
BASE_ATTRS = ["Health", "Attack", "Defense"]
SPECIAL_ATTRS = ["CritChance", "DodgeChance", "HealthSteal", "CritDamage", "DamageRebound",
                 "StunChance", "DamageReduction", "SkillCDReduction"]
SKILLS = ["NormalAttack"] + [c + "ClassSkill" for c in CLASSES]
RELIC_TYPES = ["RelicA_1", "RelicA_2", "RelicA_3", "RelicA_4", "RelicA_5",
               "RelicS_1", "RelicS_2", "RelicS_3", "RelicS_4", "RelicS_5",
               "RelicSS_1", "RelicSS_2", "RelicSS_3", "RelicSS_4",
               "RelicSSR_1", "RelicSSR_2", "RelicSSR_3", "RelicSSR_4",
               "RelicUR_1", "RelicUR_2", "RelicUR_3"]

MAX_PLAYER_LV = 100
MAX_TREASURE_LV = 30
CHAPTER_LEVELS = 500
ELITE_LEVELS = 20
GUARD_LEVELS = 50
MISSION_COUNT = 92
PVP_LEVELS = 100
HERO_ROAD_DIFFICULTIES = 6

# Rules the tables must fit (they live in the game code; mirrored here to plan the pacing).
GRADE_MODIFIER = [1.0, 1.05, 1.1, 1.15, 1.25, 1.35, 1.5, 1.7]
UNLOCK = {"ChapterMode": 3, "ChestUpgrade": 5, "Store": 10, "EliteMode": 10, "Jewel": 15,
          "AutoChest": 20, "Rune": 25, "GuardMode": 25, "Badge": 40, "HeroRoad": 40,
          "Relic": 60, "JewelEmpower": 90}


def grade_index(name):
    return GRADES.index(name) + 1


def grade_name(index):
    return GRADES[max(1, min(8, index)) - 1]


# ---------------------------------------------------------------------------------------------
# Cell text
# ---------------------------------------------------------------------------------------------

def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def num(x, decimals=3):
    """Shortest decimal text of x rounded to `decimals` places ("12", "0.25")."""
    text = "%.*f" % (decimals, x)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def whole(x):
    return str(int(round(x)))


def nice(x):
    """Rounds a price or amount to two significant digits (1234 -> 1200) so it reads well."""
    if x < 100:
        return int(round(x))
    scale = 10 ** (int(math.floor(math.log10(x))) - 1)
    return int(round(x / scale) * scale)


def join(items):
    return ",".join(items)


def pairs(entries):
    return ",".join("%s:%s" % (k, v) for k, v in entries)


# Chances are rolled as trunc(p * 1000) in single precision; a few decimals such as 0.251
# land just below their thousandth. Every chance written goes through this registry and the
# self-check proves the game reads the thousandth we meant.
CHANCE_CELLS = []


def chance_truncated(p_text):
    p = f32(float(p_text))
    return int(f32(p * f32(1000.0)))


def milli_ok(m):
    return chance_truncated(num(m / 1000.0)) == m


def safe_milli(m):
    """The nearest thousandth at or above m that survives single-precision truncation."""
    m = int(round(m))
    while not milli_ok(m):
        m += 1
    return m


def chance(p, where):
    """Cell text of a chance p (fraction of 1), snapped to a safe thousandth."""
    m = safe_milli(p * 1000.0)
    text = num(m / 1000.0)
    CHANCE_CELLS.append((where, text, m))
    return text


# Chances the game computes from cells (a relic's value at each level) are checked as read.
COMPUTED_CHANCES = []


def truncated(p):
    return int(f32(f32(p) * f32(1000.0)))


def check_chances():
    bad = [(w, t, m) for (w, t, m) in CHANCE_CELLS if chance_truncated(t) != m]
    bad += [(w, p, m) for (w, p, m) in COMPUTED_CHANCES if truncated(p) != m]
    assert not bad, "chances that truncate wrongly: %r" % bad[:10]


# ---------------------------------------------------------------------------------------------
# Curves of the rules that monsters use to anticipate growth systems (kept in step with the
# game code; the tables are designed against them)
# ---------------------------------------------------------------------------------------------

def _piecewise(points, x):
    if x <= points[0][0]:
        return points[0][1]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


JEWEL_ABS = [(0, 0), (1 / 17, 0), (0.5, 0.05), (13 / 17, 0.1), (1, 1)]
BADGE_ABS = [(0, 0), (1 / 12, 0), (0.8, 0.05), (1, 1)]
JEWEL_REL = [(0, 0), (0.5, 0.25), (1, 1)]
RUNE_REL = [(0, 0), (1 / 15, 0), (1 / 3, 0.01), (11 / 15, 0.05), (1, 1)]
BADGE_REL = [(0, 0), (1 / 12, 0), (0.8, 0.2), (1, 1)]


def _t(level, unlock):
    return (level - unlock) / float(MAX_PLAYER_LV - unlock)


def expected_abs_bonus(level, attr):
    """Flat bonus per hero that monsters assume the growth systems give at a player level."""
    a = _piecewise(JEWEL_ABS, _t(level, UNLOCK["Jewel"]))
    b = _piecewise(BADGE_ABS, _t(level, UNLOCK["Badge"]))
    scale = {"Health": (19200, 6400), "Attack": (3840, 1280), "Defense": (1920, 640)}[attr]
    return a * scale[0] + b * scale[1]


def expected_rel_bonus(level):
    """Multiplier monsters assume from jewel empowerment, runes and badge tiers."""
    j = _piecewise(JEWEL_REL, _t(level, UNLOCK["JewelEmpower"])) * 0.4
    r = _piecewise(RUNE_REL, _t(level, UNLOCK["Rune"])) * 0.5
    g = _piecewise(BADGE_REL, _t(level, UNLOCK["Badge"])) * 0.1
    return (j + r + g) * 0.9 + 1


def jewel_abs_share(level):
    return _piecewise(JEWEL_ABS, _t(level, UNLOCK["Jewel"]))


def badge_abs_share(level):
    return _piecewise(BADGE_ABS, _t(level, UNLOCK["Badge"]))


# ---------------------------------------------------------------------------------------------
# Hero power by level
# ---------------------------------------------------------------------------------------------

# A level-1 hero has 200 health; power grows with the square of (level + 9), so level 10 is
# 3.6x level 1 and level 100 is ~120x. Slow enough that an item a few levels old stays worth
# keeping, fast enough that every level-up of the player makes fresh chests exciting. The
# growth systems' flat bonus overtakes a plain item only in the last ten levels.
HEALTH_AT_LV1 = 200.0
POWER_EXPONENT = 2.0
# Health : Attack : Defense = 10 : 2 : 1 (the same ratio the growth bonuses use): a hit lands
# for three quarters of the attack against an equal hero, so equal heroes need ~7 hits each.
ATTACK_SHARE = 0.2
DEFENSE_SHARE = 0.1


def hero_health(level):
    return HEALTH_AT_LV1 * ((level + 9.0) / 10.0) ** POWER_EXPONENT


def hero_base(level, attr):
    h = hero_health(level)
    return {"Health": h, "Attack": h * ATTACK_SHARE, "Defense": h * DEFENSE_SHARE}[attr]


# Special attributes rolled on an item (value +-20%). Teams fight with the sum over all eight
# heroes (about two rolls of each kind in a team of S items), so one roll stays at a few
# percent: a team ends near 6% crit, 5% dodge, 3% stun from items alone. Values creep up by
# half from level 1 to 100 so high-level items feel better without changing the game.
SPECIAL_AT_LV1 = OrderedDict([
    ("CritChance", 0.020), ("DodgeChance", 0.015), ("HealthSteal", 0.020),
    ("CritDamage", 0.050), ("DamageRebound", 0.020), ("StunChance", 0.010),
    ("DamageReduction", 0.020), ("SkillCDReduction", 0.015)])
SPECIAL_GROWTH_TO_LV100 = 1.0  # +100% from level 1 to level 100


def special_base(level, attr):
    return SPECIAL_AT_LV1[attr] * (1 + SPECIAL_GROWTH_TO_LV100 * (level - 1) / 99.0)


def build_hero_base():
    rows = OrderedDict()
    for lv in range(1, MAX_PLAYER_LV + 1):
        row = OrderedDict([("lv", str(lv))])
        for attr in BASE_ATTRS:
            row[attr] = whole(hero_base(lv, attr))
        for attr in SPECIAL_ATTRS:
            row[attr] = chance(special_base(lv, attr), "hero base %d %s" % (lv, attr))
        rows[str(lv)] = row
    return rows


# Class identities. Averages stay near 1 so no class is a must-have; front-liners trade attack
# for health and defence, damage dealers the reverse. NormalAttackCD multiplies the 1.5 s base.
HERO_MODIFIERS = OrderedDict([
    ("Warroir", (1.20, 1.00, 1.20, 1.00)),
    ("Priest", (0.95, 0.80, 0.95, 1.10)),
    ("Mage", (0.80, 1.30, 0.75, 1.20)),
    ("Rogue", (0.90, 1.15, 0.85, 0.80)),
    ("Paladin", (1.30, 0.85, 1.30, 1.10)),
    ("Shaman", (1.00, 1.00, 1.00, 1.00)),
    ("Warlock", (0.85, 1.15, 0.85, 1.10)),
    ("Hunter", (0.90, 1.10, 0.90, 0.90)),
])


def build_hero_modifiers():
    rows = OrderedDict()
    for cls, (h, a, d, cd) in HERO_MODIFIERS.items():
        rows[cls] = OrderedDict([("Health", num(h, 2)), ("Attack", num(a, 2)),
                                 ("Defense", num(d, 2)), ("NormalAttackCD", num(cd, 2))])
    return rows


def class_mod(cls, attr):
    return HERO_MODIFIERS[cls][BASE_ATTRS.index(attr)]


# Skills: cdTime in seconds, parameters as the battle reads them. Class skills come every
# 6-9 s so a 20-40 s fight sees each two to five times; each is worth about two normal hits.
SKILL_ROWS = OrderedDict([
    ("NormalAttack", (1.5, [1.0])),                    # damage rate
    ("WarroirClassSkill", (8.0, [0.3, 4.0])),          # +crit chance, seconds
    ("PriestClassSkill", (7.0, [0.15])),               # heal share of the target's max health
    ("MageClassSkill", (6.0, [1.8])),                  # damage rate of an unmissable missile
    ("RogueClassSkill", (8.0, [0.8, 4.0])),            # +attack speed, seconds
    ("PaladinClassSkill", (9.0, [0.3, 5.0])),          # +damage reduction, seconds
    ("ShamanClassSkill", (8.0, [0.3, 5.0])),           # heal share of damage dealt, seconds
    ("WarlockClassSkill", (8.0, [0.5, 5.0, 1.0])),     # attack share per tick, seconds, interval
    ("HunterClassSkill", (7.0, [0.8, 3.0])),           # damage rate, number of targets
])


def build_skills():
    rows = OrderedDict()
    for skill, (cd, params) in SKILL_ROWS.items():
        cells = [num(p, 3) for p in params]
        if skill == "WarroirClassSkill":
            cells[0] = chance(params[0], "skill %s" % skill)
        rows[skill] = OrderedDict([("cdTime", num(cd, 2)), ("parameters", join(cells))])
    return rows


def build_equipment_resources():
    rows = OrderedDict()
    for cls in CLASSES:
        for g in range(1, 9):
            key = "%s_%d" % (cls, g)
            rows[key] = OrderedDict([("iconName", key), ("spriteName", key + "_Full")])
    return rows


# ---------------------------------------------------------------------------------------------
# Treasure chest
# ---------------------------------------------------------------------------------------------

# Grade odds: a bell over the grades whose centre walks from D (chest level 1) to between A and
# S (level 30) and widens a little, so every upgrade moves some odds from the low grades up.
# The top grades stay rare (UR well under 1%) because late players open tens of thousands of
# chests and keep only the best of them.
def grade_odds(level):
    t = (level - 1) / float(MAX_TREASURE_LV - 1)
    centre = 1.0 + 3.4 * t
    width = 0.95 + 0.35 * t
    weights = [math.exp(-((g - centre) ** 2) / (2 * width * width)) for g in range(1, 9)]
    total = sum(weights)
    return [w / total for w in weights]


def odds_in_thousandths(level):
    """Grade odds in whole thousandths summing to 1000, each safe to truncate."""
    probs = grade_odds(level)
    raw = [p * 1000 for p in probs]
    milli = [int(math.floor(r)) for r in raw]
    order = sorted(range(8), key=lambda i: raw[i] - milli[i], reverse=True)
    for i in order[:1000 - sum(milli)]:
        milli[i] += 1
    # Move a thousandth between the two most likely grades where one would truncate wrongly.
    top = max(range(8), key=lambda i: milli[i])
    for i in range(8):
        while not milli_ok(milli[i]):
            milli[i] += 1
            milli[top if top != i else (i + 1) % 8] -= 1
    assert sum(milli) == 1000
    return milli


# Upgrade track: the coin price of a level grows by 30% per level (100 coins for the first,
# ~200k for the last), matching coin income, which grows with the player level and the chest
# rewards of the chapters; the last upgrade lands in the final chapters. Orders grow from 3
# to 10 so the track feels longer late. Upgrade time grows from 1 minute to 24 hours
# geometrically; chapter boosters (10 minutes each) cover about half of it.
def _geometric(x, x0, y0, x1, y1):
    return y0 * (y1 / y0) ** ((x - x0) / float(x1 - x0))


TREASURE_COST_START = 100.0
TREASURE_COST_GROWTH = 1.3
UPGRADE_TIME_FIRST = 60.0
UPGRADE_TIME_LAST = 86400.0
# [level, seconds]: the times grow geometrically to this level's and on to the last's, so the
# first upgrades can stay quick while the track as a whole spans the weeks of a daily player.
UPGRADE_TIME_KNEE = None


# [level, coins] and the last level's coins: the price grows geometrically to the knee and on to
# the last level, following the coin income of a daily player rather than one rate throughout.
TREASURE_COST_KNEE = None
TREASURE_COST_LAST = None


def treasure_total_cost(level):
    if TREASURE_COST_KNEE is None:
        return TREASURE_COST_START * TREASURE_COST_GROWTH ** (level - 1)
    knee, at_knee = int(TREASURE_COST_KNEE[0]), float(TREASURE_COST_KNEE[1])
    if level <= knee:
        return _geometric(level, 1, TREASURE_COST_START, knee, at_knee)
    return _geometric(level, knee, at_knee, MAX_TREASURE_LV - 1, float(TREASURE_COST_LAST))


def treasure_order_count(level):
    return 3 + (level - 1) // 4


def treasure_order_cost(level):
    return nice(treasure_total_cost(level) / treasure_order_count(level))


def treasure_upgrade_time(level):
    last = MAX_TREASURE_LV - 1
    if UPGRADE_TIME_KNEE is None:
        seconds = _geometric(level, 1, UPGRADE_TIME_FIRST, last, UPGRADE_TIME_LAST)
    else:
        knee, at_knee = int(UPGRADE_TIME_KNEE[0]), float(UPGRADE_TIME_KNEE[1])
        if level <= knee:
            seconds = _geometric(level, 1, UPGRADE_TIME_FIRST, knee, at_knee)
        else:
            seconds = _geometric(level, knee, at_knee, last, UPGRADE_TIME_LAST)
    return 60 * max(1, int(round(seconds / 60.0)))  # whole minutes


def build_treasure():
    rows = OrderedDict()
    for lv in range(1, MAX_TREASURE_LV + 1):
        row = OrderedDict()
        for g, m in enumerate(odds_in_thousandths(lv), start=1):
            row["Grade_%d" % g] = chance(m / 1000.0, "treasure %d grade %d" % (lv, g))
        row["orderCount"] = str(treasure_order_count(lv))
        row["orderCost"] = str(treasure_order_cost(lv))
        row["upgradeTimeCost"] = str(treasure_upgrade_time(lv))
        rows[str(lv)] = row
    return rows


# ---------------------------------------------------------------------------------------------
# Pacing model: where a player who only plays the chapters stands at each chapter level.
# Used to choose monster grades and to place missions; deterministic averages, no dice.
# ---------------------------------------------------------------------------------------------

def level_up_exp(lv):
    e = f32(max((lv - 70) * 0.025, 0) + 2.2)
    p = f32((lv + 10) ** e)
    return 5 * (int(math.ceil(f32(p * 0.02))) + 6)


def chapter_chests(level_id):
    if level_id <= 300:
        a = 2 ** ((level_id - 1) // 50)
    else:
        a = ((level_id - 300) // 5) * 5 + 40
    return a * 2 if level_id % 10 == 0 else a


COIN_SHARE_FOR_CHEST = 0.8  # the rest goes to rune refreshes and the like
# [[chapter, chest level], ...]: the chest level the upgrade times allow by the time a player
# reaches each chapter (linear in between); None when the coins alone decide.
CHEST_LV_BY_CHAPTER = None


def chest_lv_allowed(chapter):
    if CHEST_LV_BY_CHAPTER is None:
        return MAX_TREASURE_LV
    return int(_piecewise(CHEST_LV_BY_CHAPTER, chapter))


class Pacing:
    """Player level, chest level and kept item grade at every chapter level."""

    def __init__(self):
        self.level = 1
        self.exp = 0.0
        self.coins = 0.0
        self.chest_lv = 1
        self.opened = 0
        self.opened_at_level = {1: 0}
        self.by_chapter = {}
        self.chapter = 0
        self._open(100)
        for c in range(1, CHAPTER_LEVELS + 1):
            self.chapter = c
            self._open(chapter_chests(c))
            self.by_chapter[c] = (self.level, self.chest_lv, self.kept_grade())

    def _odds(self):
        return [m / 1000.0 for m in odds_in_thousandths(self.chest_lv)]

    def _open(self, n):
        odds = self._odds()
        mean_grade = sum((g + 1) * p for g, p in enumerate(odds))
        for _ in range(n):
            self.opened += 1
            self.exp += mean_grade + 4
            self.coins += (mean_grade + self.level // 2) * COIN_SHARE_FOR_CHEST
            while self.level < MAX_PLAYER_LV and self.exp >= level_up_exp(self.level):
                self.exp -= level_up_exp(self.level)
                self.level += 1
                self.opened_at_level[self.level] = self.opened
            if (self.level >= UNLOCK["ChestUpgrade"] and self.chest_lv < MAX_TREASURE_LV
                    and self.chest_lv < chest_lv_allowed(self.chapter)
                    and self.coins >= treasure_total_cost(self.chest_lv)):
                self.coins -= treasure_total_cost(self.chest_lv)
                self.chest_lv += 1
                odds = self._odds()
                mean_grade = sum((g + 1) * p for g, p in enumerate(odds))

    def kept_grade(self):
        """Median best grade per class among the chests of the last two player levels."""
        since = self.opened_at_level.get(self.level - 1, 0)
        per_class = max(1.0, (self.opened - since) / 8.0)
        odds = self._odds()
        best = 1
        for g in range(1, 9):
            at_least = sum(odds[g - 1:])
            if 1 - (1 - at_least) ** per_class >= 0.5:
                best = g
        return best


PACING = None


def pacing():
    global PACING
    if PACING is None:
        PACING = Pacing()
    return PACING


def player_level_at_chapter(c):
    return pacing().by_chapter[max(1, min(CHAPTER_LEVELS, c))][0]


def chest_level_at_chapter(c):
    return pacing().by_chapter[max(1, min(CHAPTER_LEVELS, c))][1]


def kept_grade_at_chapter(c):
    return pacing().by_chapter[max(1, min(CHAPTER_LEVELS, c))][2]


def chapter_for_player_level(lv):
    for c in range(1, CHAPTER_LEVELS + 1):
        if player_level_at_chapter(c) >= lv:
            return c
    return CHAPTER_LEVELS


def kept_grade_at_player_level(lv):
    return kept_grade_at_chapter(chapter_for_player_level(lv))


# ---------------------------------------------------------------------------------------------
# Chapter monsters
# ---------------------------------------------------------------------------------------------

def chapter_player_level(level_id):
    """The player level a chapter level is built for, as a smooth number (1.0 .. 100.8)."""
    return (level_id - 1) / 5.0 + 1.0


# Inside a chapter of ten, stages 1-9 ramp from 85% to 101% of an equal team and stage 10 is a
# boss stage with one grade more: a visible wall that a few more chests break.
# [[chapter, factor], ...]: the boss stage against an equal team (linear in between). Where the
# calendar paces the player, a boss much above stage 9 stands for days on its own.
CHAPTER_BOSS_STAGE = [[1, 1.15]]
# From chapter STAGE_RAMP_LATE[0] on, stages 1-9 start at STAGE_RAMP_LATE[1] and climb
# STAGE_RAMP_LATE[2] a stage: there a player level takes days and the team grows about a percent a
# day, so the chapter asks for its strength in small steps rather than after nine easy stages.
STAGE_RAMP_LATE = [501, 0.85, 0.02]


def stage_factor(level_id):
    stage = (level_id - 1) % 10 + 1
    if stage == 10:
        return _piecewise(CHAPTER_BOSS_STAGE, level_id)
    first, step = STAGE_RAMP_LATE[1:] if level_id >= STAGE_RAMP_LATE[0] else (0.85, 0.02)
    return first + step * (stage - 1)


# [[chapter, factor], ...]: the monsters' strength against an equal team along the campaign
# (linear in between), for a daily pace: harder where the campaign would rush, easier where the
# rules' growth modifiers outrun what the calendar pays. None: 1 everywhere.
CHAPTER_STRENGTH = None


def chapter_strength(level_id):
    return 1.0 if CHAPTER_STRENGTH is None else _piecewise(CHAPTER_STRENGTH, level_id)


def chapter_grades(level_id):
    """The grades monsters draw from: the grade players keep by then and the one below it;
    the boss stage draws from the kept grade and the one above."""
    g = kept_grade_at_chapter(level_id)
    stage = (level_id - 1) % 10 + 1
    if stage == 10:
        return [grade_name(x) for x in sorted({g, min(8, g + 1)})]
    return [grade_name(x) for x in sorted({max(1, g - 1), g})]


def build_chapter_monsters():
    rows = OrderedDict()
    for level_id in range(1, CHAPTER_LEVELS + 1):
        stage = (level_id - 1) % 10 + 1
        lv = chapter_player_level(level_id)
        row = OrderedDict([("grade", join(chapter_grades(level_id)))])
        for attr in BASE_ATTRS:
            row[attr] = whole(hero_base(lv, attr) * stage_factor(level_id) * chapter_strength(level_id))
        row["levelName"] = "%d-%d" % ((level_id - 1) // 10 + 1, stage)
        rows[str(level_id)] = row
    return rows


# ---------------------------------------------------------------------------------------------
# Elite mode
# ---------------------------------------------------------------------------------------------

# Elite level e is built for player level 5e and opens five levels earlier, so on the day it
# opens it is a real fight; the team is one grade above what players keep at that level.
def elite_unlock(e):
    return max(UNLOCK["EliteMode"], 5 * e - 5)


def elite_grades(e):
    g = kept_grade_at_player_level(5 * e)
    return [grade_name(g), grade_name(min(8, g + 1))]


# The chests stay a bonus on the chapter's: at 30 x 1.3^e the twenty first wins paid about 24,600
# chests, two thirds of the whole campaign's, within the first hours, so the player level ran
# far ahead of the chapter and of the daily growth income (headless runs: level 45 after one
# hour, hero-road elites never won), and a repeat of level 20 paid 5,700 chests a win.
ELITE_CHEST_BASE = 15.0
ELITE_CHEST_GROWTH = 1.2
# Arena entries of a first win: the elite levels that open between player levels 10 and 30 are
# won while the arena's ladder around the player is still a contest, so they feed it then.
ELITE_FIRST_WIN_ARENA_ENTRIES = 0


def elite_first_win(e):
    rewards = [("Gem", 50 + 10 * e), ("Chest", nice(ELITE_CHEST_BASE * ELITE_CHEST_GROWTH ** e))]
    if elite_unlock(e) >= UNLOCK["Jewel"]:
        rewards.append(("JewelKey", 2 + e // 2))
    if elite_unlock(e) >= UNLOCK["Rune"]:
        rewards.append(("AncientDebris", 5 + e))
    if elite_unlock(e) >= UNLOCK["Badge"]:
        rewards.append(("HeroProofB", 10 + 2 * e))
    if elite_unlock(e) >= UNLOCK["Relic"]:
        rewards.append(("SecretStoneA", e // 3))
    if ELITE_FIRST_WIN_ARENA_ENTRIES > 0:
        rewards.append(("ArenaEntry", min(ARENA_ENTRY_CAP, int(ELITE_FIRST_WIN_ARENA_ENTRIES))))
    return rewards


# A quick win's chests, `8 x 1.25^e` times ELITE_QUICK_WIN_CHEST_FACTOR below, and its jewel key.
# Past level ELITE_QUICK_WIN_LATE[0] each level multiplies the chests by ELITE_QUICK_WIN_LATE[1] once more and adds
# ELITE_QUICK_WIN_LATE[2] keys: the daily income of the late campaign, where the chapter
# otherwise waits days for a player level that only its own wins pay, and the jewels, one D
# jewel a key, would stand still for weeks on tables of eighteen slots.
ELITE_QUICK_WIN_LATE = [20, 1.0, 0]


def elite_quick_win_late_levels(e):
    last = int(ELITE_QUICK_WIN_LATE[3]) if len(ELITE_QUICK_WIN_LATE) > 3 else ELITE_LEVELS
    return max(0, min(e, last) - int(ELITE_QUICK_WIN_LATE[0]))


def elite_quick_win_chests(e):
    late = float(ELITE_QUICK_WIN_LATE[1]) ** elite_quick_win_late_levels(e)
    return nice(8 * 1.25 ** e * _piecewise(ELITE_QUICK_WIN_CHEST_FACTOR, e) * late)


def elite_quick_win_keys(e):
    return 1 + int(round(ELITE_QUICK_WIN_LATE[2] * elite_quick_win_late_levels(e)))


# A quick win's boosters grow to the level given here and no further: the last levels are won
# near the chest's top, after which nothing takes a booster.
ELITE_QUICK_WIN_BOOSTER_LAST = ELITE_LEVELS


def elite_quick_win(e):
    rewards = [("Chest", elite_quick_win_chests(e)), ("Booster", 1 + min(e, ELITE_QUICK_WIN_BOOSTER_LAST) // 5)]
    if elite_unlock(e) >= UNLOCK["Jewel"]:
        rewards.append(("JewelKey", elite_quick_win_keys(e)))
    if elite_unlock(e) >= UNLOCK["Rune"]:
        rewards.append(("AncientEssence", nice(10 * e)))
    if elite_unlock(e) >= UNLOCK["Badge"]:
        rewards.append(("HeroProofB", e))
    rewards.append(("ArenaEntry", 1))
    return rewards


# [[elite level, factor], ...] on the chests of a quick win, 8 x 1.25^e (linear in between). The
# daily quick win is what a player waiting at a wall still earns by the calendar; the levels of
# player levels 30 to 40 (before the badges and the hero road) carry more of it.
ELITE_QUICK_WIN_CHEST_FACTOR = [[1, 1.0]]


# The first quick win of a day is free; then the gem price climbs by 20 per win.
ELITE_QUICK_WIN_COSTS = [0, 20, 40, 60, 80, 100]


# [[elite level, factor], ...] on the elite monsters' base values (linear in between). The last
# levels face the rules' modifiers of monster levels 95 and 100 at full base values, far above
# the chapters of those levels; eased, they are new levels while the last chapters wait.
ELITE_STRENGTH = [[1, 1.0]]


def build_elite():
    rows = OrderedDict()
    for e in range(1, ELITE_LEVELS + 1):
        lv = 5 * e
        row = OrderedDict([("unlockLv", str(elite_unlock(e))),
                           ("firstWinRewards", pairs(elite_first_win(e))),
                           ("quickWinRewards", pairs(elite_quick_win(e))),
                           ("quickWinGemCost", join(str(c) for c in ELITE_QUICK_WIN_COSTS)),
                           ("grade", join(elite_grades(e)))])
        for attr in BASE_ATTRS:
            row[attr] = whole(hero_base(lv, attr) * _piecewise(ELITE_STRENGTH, e))
        rows[str(e)] = row
    return rows


# ---------------------------------------------------------------------------------------------
# Guard mode
# ---------------------------------------------------------------------------------------------

# Guard monsters roll real items at the monster level, and the grade and class factors apply
# twice, so the multipliers divide that back out and then follow the strength the player's
# chosen buffs add: about +10% of one attribute per level won, i.e. the team's power roughly
# triples over 50 levels. Every tenth level is a gate at +15%.
def guard_grades(n):
    low = 1 + (n - 1) // 10
    return [grade_name(low), grade_name(low + 1)]


GUARD_TARGET_START = 0.55
GUARD_TARGET_GROWTH = 0.045  # a level, of the start


def guard_target(n):
    t = GUARD_TARGET_START * (1 + GUARD_TARGET_GROWTH * (n - 1))
    return t * 1.15 if n % 10 == 0 else t


def guard_multiplier(n, attr):
    grades = [grade_index(g) for g in guard_grades(n)]
    grade_sq = sum(GRADE_MODIFIER[g - 1] ** 2 for g in grades) / len(grades)
    class_sq = sum(class_mod(c, attr) ** 2 for c in CLASSES) / len(CLASSES)
    return guard_target(n) / (grade_sq * class_sq)


def guard_rewards(n):
    rewards = [("Coin", nice(300 + 60 * n)), ("AncientEssence", nice(20 + 5 * n))]
    if n % 5 == 0:
        rewards.append(("Gem", 10 + n))
    if n % 10 == 0:
        rewards.append(("AncientDebris", n // 5))
    if n >= 20:
        rewards.append(("HeroProofB", n // 2))
    if n >= 35:
        rewards.append(("HeroProofS", n // 7))
    if n >= 45:
        rewards.append(("SecretStoneA", 1))
    return rewards


def build_guard():
    rows = OrderedDict()
    for n in range(1, GUARD_LEVELS + 1):
        rows[str(n)] = OrderedDict([
            ("weeklyRewards", pairs(guard_rewards(n))),
            ("grade", join(guard_grades(n))),
            ("healthMultiplier", num(guard_multiplier(n, "Health"), 3)),
            ("attackMultiplier", num(guard_multiplier(n, "Attack"), 3)),
            ("defenseMultiplier", num(guard_multiplier(n, "Defense"), 3))])
    return rows


# ---------------------------------------------------------------------------------------------
# Arena opponents
# ---------------------------------------------------------------------------------------------

# An opponent of level l is an even fight (about half the battles won, checked headless) for a
# player of that level who keeps the usual grade and uses the growth systems as monsters assume.
# The opponent's heroes are row value x GradeModify x class: the grade scales only the item's own
# values, so the growth bonus enters the base divided by it. Opponents fight without special
# attributes while a player's team pools the specials of its items, which grow with the grade;
# PVP_SPECIALS_MAKEUP (measured) makes that up. The grade never falls with the level, so a
# higher opponent is never the weaker one.
PVP_SPECIALS_MAKEUP = [1.0, 1.02, 1.05, 1.07, 1.11, 1.12, 1.15, 1.15]  # by grade D..UR
# The offered opponents against that even fight (the arena's stakes).
PVP_STRENGTH = 1.0


def pvp_grade(lv):
    return max(kept_grade_at_player_level(x) for x in range(1, lv + 1))


def build_pvp():
    rows = OrderedDict()
    for lv in range(1, PVP_LEVELS + 1):
        grade = pvp_grade(lv)
        grade_x = GRADE_MODIFIER[grade - 1]
        row = OrderedDict()
        for attr in BASE_ATTRS:
            row[attr] = whole(hero_base(lv, attr) + expected_abs_bonus(lv, attr) / grade_x)
        row["GradeModify"] = num(grade_x * expected_rel_bonus(lv) * PVP_SPECIALS_MAKEUP[grade - 1] * PVP_STRENGTH, 3)
        # Read only for an opponent's focus and extra attributes (none of the generated ones).
        for attr in SPECIAL_ATTRS:
            row[attr] = chance(2 * special_base(lv, attr), "pvp %d %s" % (lv, attr))
        rows[str(lv)] = row
    return rows


# ---------------------------------------------------------------------------------------------
# Hero road
# ---------------------------------------------------------------------------------------------

# Difficulty d: a bigger map, more elite rooms, enemies of fixed grades from "easy" (D to B) to
# "brutal" (SS to UR), and rewards that grow faster than the risk so the hard choices pay.
# Enemies are built at the player's level, so what makes a difficulty hard is the grade the
# player keeps by then. Headless runs of the real rules (a player keeping the usual grade, with
# the growth the monsters assume and the buffs of an average path): difficulty 1 is the easy
# start at the unlock level, the boss of 2 falls four times in five at level 40, an even boss
# fight comes at about level 45 for 3, 50 for 4 and 70 for 5, and 6 stays below half even at
# level 100. A lost room is fought again, so hard only means retries.
HERO_ROAD = [
    # cell, rewards/buff/elite weights, elite x, boss x, elite grades, boss grade, reward x
    (4, (4, 4, 2), 0.75, 2.2, ["D", "C", "B"], "B", 1.0),
    (4, (4, 3, 3), 0.85, 2.5, ["C", "B", "A"], "A", 1.3),
    (5, (4, 3, 3), 0.95, 2.6, ["B", "A", "S"], "S", 1.7),
    (5, (3, 3, 4), 1.0, 2.6, ["A", "S", "SS"], "SS", 2.2),
    (6, (3, 3, 4), 1.05, 2.6, ["S", "SS", "SSR"], "SSR", 2.8),
    (6, (3, 2, 5), 1.15, 2.8, ["SS", "SSR", "UR"], "UR", 3.5),
]

# Arena entries, the arena's daily source: one or two in every treasure box and one among the
# six rewards of a hidden reward room. A run that takes the treasure box brings about 1.8 to 1.9
# (the free run of the day), all three runs about 5.5 (at most 3 are held at once).
ROAD_TREASURE_ARENA_ENTRIES = "1-2"


def road_range(low, high, x):
    return "%d-%d" % (int(round(low * x)), int(round(high * x)))


def build_hero_road():
    rows = OrderedDict()
    for d, (cell, (w_reward, w_buff, w_elite), elite_x, boss_x, elite_grades_d, boss_grade,
            rx) in enumerate(HERO_ROAD, start=1):
        def team(mult):
            return pairs((a, num(mult, 2)) for a in ["Health", "Attack", "Defense"])
        # Bosses carry 1-2 (easy) to 3-4 (brutal) extra special attributes of 4%-10% to
        # 14%-20% each: enough to feel, not enough to stun-lock a team.
        boss_count = "%d,%d" % (1 + (d - 1) // 2, 2 + (d - 1) // 2)
        boss_low = 0.04 + 0.02 * (d - 1)
        boss_values = "%s,%s" % (chance(boss_low, "road %d boss min" % d),
                                 chance(boss_low + 0.06, "road %d boss max" % d))
        elite_values = "%s,%s" % (chance(0.02, "road elite min"), chance(0.05, "road elite max"))
        buff = num(0.04 + 0.01 * d, 2)  # each buff room: +5% (easy) to +10% (brutal)
        rows[str(d)] = OrderedDict([
            ("cellSize", str(cell)),
            ("hiddenCellWeights", "randomRewards:%d,buff:%d,eliteFight:%d"
             % (w_reward, w_buff, w_elite)),
            ("eliteTeamAttributesMultiplier", team(elite_x)),
            ("bossAttributesMultiplier", team(boss_x)),
            ("buffAttributesPlus", pairs((a, buff) for a in ["Health", "Attack", "Defense"])),
            ("eliteSpecialAttributesCount", "0,1"),
            ("bossSpecialAttributesCount", boss_count),
            ("eliteSpecialAttributesValue", elite_values),
            ("bossSpecialAttributesValue", boss_values),
            ("eliteTeamGrades", join(elite_grades_d)),
            ("bossGrade", boss_grade),
            ("eliteTeamRewards", pairs([
                ("Coin", road_range(800, 1500, rx)), ("HeroProofB", road_range(2, 5, rx)),
                ("AncientEssence", road_range(20, 40, rx))])),
            ("bossRewards", pairs([
                ("Gem", road_range(30, 60, rx)), ("Chest", road_range(60, 120, rx)),
                ("HeroProofB", road_range(10, 20, rx)), ("HeroProofS", road_range(0, 4, rx)),
                ("JewelKey", road_range(1, 3, rx))])),
            ("chestCellRewards", pairs([
                ("Chest", road_range(20, 40, rx)), ("JewelKey", road_range(1, 2, rx)),
                ("Booster", road_range(1, 2, rx)), ("AncientDebris", road_range(0, 3, rx)),
                ("ArenaEntry", ROAD_TREASURE_ARENA_ENTRIES)])),
            ("randomRewardsInHiddenCell", pairs([
                ("Coin", nice(600 * rx)), ("Chest", nice(10 * rx)), ("Booster", nice(1 * rx)),
                ("AncientEssence", nice(30 * rx)), ("HeroProofB", nice(3 * rx)),
                ("ArenaEntry", 1)])),
        ])
    return rows


# ---------------------------------------------------------------------------------------------
# Jewels
# ---------------------------------------------------------------------------------------------

# The growth tables follow what the monsters assume each system gives a player of level L (the
# curves above, split by system; tests/growth/GrowthBalanceTest.cpp checks the reference holdings
# below with the real rules). A reference holding is within 25% of its system's part at each
# checked level. The curves stay at 0 for five levels after each unlock, so there the first step
# may give at most a quarter of what the curve expects ten levels after the unlock.
# Income of the reference player (missions, elite first and daily quick wins, weekly guard runs,
# a daily hero-road run): one day a level up to 80, then as many days as the level needs times
# the experience of level 80 (levels 90 to 99 take four to fifteen days each).

# Jewels. Two jewels merge into one of the next grade and the value doubles per grade, so merging
# never loses value and a set is worth its count of D jewels times the D value times the table's
# multiplier: the multipliers follow the curve. Keys plus half the gems left after the tables buy
# about this many D jewels of each type: 8 at 15, 22 at 25, 41 at 40, 68 at 50, 100 at 60, 140 at
# 70, 175 at 80, 205 at 85, 275 at 90, 470 at 95, 675 at 98 and 780 at 100.
# Reference sets, each type alike, and Health against the jewel part (Attack 1/5, Defense 1/10):
#   15 Balance_C   D D                        20 (0; first step at most 32)
#   25 Balance_B   B B B                     132 (128)
#   30 Balance_B   A A A                     264 (256)
#   40 Balance_B   S S A                     440 (512)
#   50 Balance_S   S S S S                   768 (768)
#   60 Balance_S   SS SS S S               1,152 (1,067)
#   70 Balance_S   SS SS SS SS             1,536 (1,493)
#   80 Balance_S   SSR SS SS SS            1,920 (1,920)
#   85 Balance_SSR SSR SS SS SS SS         6,144 (6,240)
#   90 Balance_SSR SSR SSR SSR SSR SS      9,216 (10,560)
#   95 Balance_UR  UR SSR x5              14,784 (14,880)   +10% (9%)
#   98 Balance_UR  UR* UR SSR x4          19,008 (17,472)   +25% (25.2%)
#  100 Balance_UR  UR** UR SSR SSR SS SS  19,008 (19,200)   +35% (36%)
# The percentages are the late jewel empowerment: the UR table's 10% and what stars add. A star
# merges two UR jewels into one worth one and a half, so it trades flat value for a percentage.
JEWEL_D_VALUE = {"Health": 10.0, "Attack": 2.0, "Defense": 1.0}
JEWEL_STAR_SPECIAL = {"Health": "HealthSteal", "Attack": "CritChance", "Defense": "DamageReduction"}
JEWEL_STAR_PERCENT = [0.15, 0.25, 0.35]  # 1 to 3 stars, the jewel type's percentage


def jewel_value(attr, grade):
    return JEWEL_D_VALUE[attr] * 2 ** (grade - 1)


def build_jewels():
    rows = OrderedDict()
    for attr in BASE_ATTRS:
        row = OrderedDict()
        for g, name in enumerate(GRADES, start=1):
            row[name + "_Value"] = whole(jewel_value(attr, g))
        for star in (1, 2, 3):
            extra = jewel_value(attr, 8) * 0.5 * star
            percent = num(JEWEL_STAR_PERCENT[star - 1])
            special = chance(0.005 * star, "jewel %s star %d" % (attr, star))
            row["UR%dStar_Value" % star] = pairs([(attr, whole(extra)), (attr + "Percent", percent),
                                                  (JEWEL_STAR_SPECIAL[attr], special)])
        rows[attr] = row
    return rows


# Jewel tables. Each Balance table multiplies a little more than the one before, so buying it
# pays at once; the SSR and UR tables carry the curve's steep last twenty levels (x10 from 80 to
# 100 while jewel income only quadruples). Vigor and Fury lean: the named type gets more slots
# and a bigger multiplier, the others less than on the Balance table of their time.
JEWEL_TABLES = [
    # name, slots H/A/D, multipliers H/A/D, extras
    ("Balance_C", (2, 2, 2), (1.0, 1.0, 1.0), []),
    ("Balance_B", (3, 3, 3), (1.1, 1.1, 1.1), []),
    ("Vigor_A", (5, 3, 3), (1.25, 1.0, 1.0), [("HealthSteal", 0.01)]),
    ("Fury_A", (3, 5, 3), (1.0, 1.25, 1.0), [("CritChance", 0.01)]),
    ("Balance_S", (4, 4, 4), (1.2, 1.2, 1.2), [("DodgeChance", 0.01)]),
    ("Vigor_SS", (6, 4, 4), (1.35, 1.1, 1.1), [("HealthSteal", 0.02)]),
    ("Fury_SS", (4, 6, 4), (1.1, 1.35, 1.1), [("CritChance", 0.02)]),
    ("Balance_SSR", (5, 5, 5), (3.2, 3.2, 3.2), [("CritDamage", 0.05)]),
    ("Balance_UR", (6, 6, 6), (3.3, 3.3, 3.3),
     [("CritChance", 0.02), ("DodgeChance", 0.02), ("HealthPercent", 0.1),
      ("AttackPercent", 0.1), ("DefensePercent", 0.1)]),
]
# The player level each table is sold from, in the order above. The SSR and UR tables open a
# little before the levels their reference holdings need them (85 and 95): a daily player takes
# days over each of those levels while the chapter's monsters wait at the rules' steepest
# modifiers, and at 85 and 95 the campaign stood still for one to two weeks before each.
JEWEL_TABLE_LEVELS = [15, 25, 35, 35, 50, 65, 65, 84, 92]
JEWEL_TABLE_GEMS = [0, 300, 600, 600, 1000, 1600, 1600, 1200, 2000]


def build_jewel_tables():
    rows = OrderedDict()
    for (name, slots, mults, extras), unlock, gems in zip(JEWEL_TABLES, JEWEL_TABLE_LEVELS, JEWEL_TABLE_GEMS,
                                                          strict=True):
        extra_cells = [(a, chance(v, "jewel table %s %s" % (name, a))) for a, v in extras]
        rows[name] = OrderedDict([
            ("grade", name.split("_")[1]),
            ("healthJewelNum", str(slots[0])), ("attackJewelNum", str(slots[1])),
            ("defenseJewelNum", str(slots[2])),
            ("healthJewelMultiplier", num(mults[0], 2)),
            ("attackJewelMultiplier", num(mults[1], 2)),
            ("defenseJewelMultiplier", num(mults[2], 2)),
            ("unlockLv", str(unlock)), ("gemCost", str(gems)),
            ("extraAttributes", pairs(extra_cells))])
    return rows


# ---------------------------------------------------------------------------------------------
# Badges
# ---------------------------------------------------------------------------------------------

BADGE_GRADES = ["B", "A", "S", "SS", "SSR", "UR"]
# The Health badge's value at the start of each grade (Attack a fifth, Defense a tenth): a UR
# badge gives exactly the badge part of the monsters' flat bonus at 100, and each grade starts
# where the reference player reaches it. The tier bonus of the lowest grade (1% at B to 10% at
# UR, once all eleven are unlocked) is the badge part of the monsters' percentage.
# Reference: the Health, Attack and Defense badges first, the others cheapest first.
#   level  H/A/D badges     the others        Health (badge part)   tier (badge part)
#   40     B, unlocked      locked                 8 (0; first step at most 9)
#   50     B, 4/4 orders    3 unlocked            34 (37)           0 (0.2%)
#   60     A, 2/5           4 unlocked           107 (112)          0 (0.6%)
#   70     A, 5/5           all at B             208 (186)          1% (1.05%)
#   85     S                all at A             250 (298)          2% (1.7%)
#   90     SS               all at S           1,300 (1,333)        3% (3%)
#   95     SSR              all at SSR         3,900 (3,867)        6% (6%)
#   98     SSR, 3/4         all at SSR         5,400 (5,387)        6% (7.8%)
#   100    UR               all at UR          6,400 (6,400)       10% (9%)
# The tier's steps cannot follow the curve below 64 and from 77 to 83 (1% or 2% against 1.5%).
BADGE_FLAT_HEALTH = [8.0, 40.0, 250.0, 1300.0, 3900.0, 6400.0]
BADGE_FLAT_SHARE = {"Health": 1.0, "Attack": 0.2, "Defense": 0.1}
# Special badges add to every hero (the team shares its special attributes), so their top
# value stays small: 4% crit at UR, 3% dodge, 2% stun.
BADGE_TOP_SPECIAL = OrderedDict([
    ("CritChance", 0.04), ("DodgeChance", 0.03), ("HealthSteal", 0.04), ("CritDamage", 0.15),
    ("DamageRebound", 0.04), ("StunChance", 0.02), ("DamageReduction", 0.04),
    ("SkillCDReduction", 0.05)])
BADGE_SPECIAL_SHARE = [0.1, 0.2, 0.35, 0.5, 0.75, 1.0]  # B .. UR share of the top value

# Prices in the grade's hero proof (B, A: proof B; S, SS: proof S; SSR, UR: proof SSR), set so
# that the reference pays what the modes pay by then: 2,330 proof B by 70 (the modes pay about
# 2,280), 4,380 by 85 (4,800), 7,180 by 90 (7,450); 1,220 proof S by 95 (1,180). The 400 proof
# SSR of the last grade only the store and the gem exchange sell (10 a day for 160 gems).
# Unlocking grows dearer badge by badge, so the tier bonus comes when the curve expects it
# (around 70) and not as soon as eleven cheap unlocks are paid.
# The Health, Attack and Defense badges open for what the first hero-road runs pay, so the
# badges are used on the day they open (at 30, a player who plays on without a break held
# none at level 40 and waited two to three days of play for the first).
BADGE_BASE_UNLOCK = 10
BADGE_SPECIAL_UNLOCK = OrderedDict([(attr, 60 + 20 * i) for i, attr in enumerate(SPECIAL_ATTRS)])
BADGE_ORDERS = [4, 5, 5, 6, 4, 1]
BADGE_ORDER_COST = [25, 40, 5, 6, 4, 0]
BADGE_UPGRADE_COST = [100, 150, 20, 30, 20, 0]


def build_badges():
    rows = OrderedDict()
    for attr in BASE_ATTRS + SPECIAL_ATTRS:
        row = OrderedDict()
        for i, g in enumerate(BADGE_GRADES):
            if attr in BADGE_FLAT_SHARE:
                row[g + "_Value"] = num(BADGE_FLAT_HEALTH[i] * BADGE_FLAT_SHARE[attr], 1)
            else:
                value = BADGE_TOP_SPECIAL[attr] * BADGE_SPECIAL_SHARE[i]
                row[g + "_Value"] = chance(value, "badge %s %s" % (attr, g))
        unlock = BADGE_BASE_UNLOCK if attr in BADGE_FLAT_SHARE else BADGE_SPECIAL_UNLOCK[attr]
        row["enableCost"] = join(str(c) for c in [unlock, 0, 0, 0, 0, 0])
        row["orderCount"] = join(str(c) for c in BADGE_ORDERS)
        row["orderCost"] = join(str(c) for c in BADGE_ORDER_COST)
        row["gradeUpgradeCost"] = join(str(c) for c in BADGE_UPGRADE_COST)
        rows[attr] = row
    return rows


# ---------------------------------------------------------------------------------------------
# Relics
# ---------------------------------------------------------------------------------------------

# Values are percentages (the battle reads value / 100). The same effect at a higher grade
# starts higher; every relic has 10 levels. Debris prices scale with the grade's base b:
# unlock 5b, level i -> i+1 costs b * (i + 1), 60b in all.
# The monsters' curves leave relics out (they act in battle), so the prices follow the fortune
# wheel: three free junior rolls a day and the stones of missions and elite wins make about 18
# rolls by 61, 60 by 70, 100 by 80, 190 by 90 and 520 by 100, of about 2.2 debris each, half on
# the five A relics, 30% on the five S and 20% on the four SS. So the luckiest A relic opens on
# the first day at 60 and the first S and SS relics around 66; an A relic reaches its top around
# 90 and S and SS relics two thirds of it by 100. SSR and UR relics come from senior rolls, whose
# stones the store and the gem exchange sell (4 a day for 160 gems).
RELIC_GRADE = {"A": (1, 10.0), "S": (2, 6.0), "SS": (2, 5.0), "SSR": (2, 8.0), "UR": (3, 4.0)}
RELIC_MAX_LEVEL = 10
RELICS = OrderedDict([
    # member: (base %, % per level, the value is rolled as a chance, description)
    ("RelicA_1", (10, 1.5, True, "Chance to shrug off an enemy's critical hit.")),
    ("RelicA_2", (10, 1.5, True, "Chance to resist a stun.")),
    ("RelicA_3", (3, 0.3, False, "Reflects part of the damage taken.")),
    ("RelicA_4", (10, 1.5, True, "Chance for a hit to ignore the target's defence.")),
    ("RelicA_5", (10, 1.5, False, "Hits ignore part of the target's defence.")),
    ("RelicS_1", (20, 2, True, "Chance to shrug off an enemy's critical hit.")),
    ("RelicS_2", (20, 2, True, "Chance to resist a stun.")),
    ("RelicS_3", (5, 0.5, False, "Reflects part of the damage taken.")),
    ("RelicS_4", (20, 2, True, "Chance for a hit to ignore the target's defence.")),
    ("RelicS_5", (20, 2, False, "Hits ignore part of the target's defence.")),
    ("RelicSS_1", (20, 3, True, "Chance to rise again once with 30% health.")),
    ("RelicSS_2", (20, 3, True, "A critical hit may raise attack by 20% for 3 seconds.")),
    ("RelicSS_3", (10, 1.5, False,
                   "Skill hits curse the target: it takes more damage for 5 seconds.")),
    # The battle stores this relic's buff and never reads it; the text says so.
    ("RelicSS_4", (10, 2, False, "A keepsake of skill refreshing; it has no effect in battle.")),
    ("RelicSSR_1", (30, 3, True, "Chance to shrug off an enemy's critical hit.")),
    ("RelicSSR_2", (30, 3, True, "A critical hit may add the critical damage bonus once more.")),
    ("RelicSSR_3", (5, 1, True, "Chance to finish off an enemy below 30% health.")),
    ("RelicSSR_4", (65, 1.5, True, "Raises the dodge limit.")),  # the cap is what gets rolled
    ("RelicUR_1", (0.5, 0.1, False, "Heals part of the maximum health every second.")),
    ("RelicUR_2", (20, 3, True, "A critical hit may double attack speed for 3 seconds.")),
    ("RelicUR_3", (20, 3, True, "A dodge may make the hero immune for 2 seconds.")),
])


def relic_read_value(base, per_level, level):
    """The value the battle reads at a level, computed as the game does in single precision."""
    value = f32(f32(base) + f32(f32(per_level) * level))
    return f32(value / f32(100.0))


def build_relics():
    rows = OrderedDict()
    for member, (base, per_level, is_chance, text) in RELICS.items():
        grade = member[len("Relic"):member.index("_")]
        b, weight = RELIC_GRADE[grade]
        costs = [b * (i + 1) for i in range(RELIC_MAX_LEVEL)]
        for level in range(RELIC_MAX_LEVEL + 1 if is_chance else 0):
            meant = int(round((base + per_level * level) * 10))
            read = relic_read_value(base, per_level, level)
            COMPUTED_CHANCES.append(("relic %s level %d" % (member, level), read, meant))
        rows[member] = OrderedDict([
            ("enableCost", str(5 * b)), ("maxLevel", str(RELIC_MAX_LEVEL)),
            ("upgradeCost", join(str(c) for c in costs)),
            ("upgradeSumCost", str(5 * b + sum(costs))),
            ("debrisWeight", num(weight, 2)),
            ("relicBaseValue", num(base, 2)), ("relicValuePerLevel", num(per_level, 2)),
            ("bossGrade", grade), ("relicIntroducation", text), ("IconName", member)])
    return rows


# ---------------------------------------------------------------------------------------------
# Runes
# ---------------------------------------------------------------------------------------------

# The equipped rune gives the percentages that are the rune part of the monsters' percentage:
# nothing up to 30, 0.23% at 40, 0.45% at 50, 1.65% at 70, 2.25% at 80, then 12.9% at 85, 23.6%
# at 90 and 45% at 100. From A up a grade starts at what the curve expects at the level it is
# first offered and tops out at what it expects when the next grade is, both divided by the
# square root of the lean, so the named stat (25% more on its base) and the other two stay
# equally close. D, C and B runes come while the curve is still flat and give next to nothing:
# at the unlock a rune is worth its exploring (essence from the first hour).
# Reference: 25 D (0.02%; first step at most 0.03%), 40 A, 50 A at level 4, 55 S, 70 SS, 80 SSR,
# 85 SSR at level 8, 90 UR, 95 UR at level 10, 100 UR at its top.
RUNE_NAMES = OrderedDict([("Verdant", "Health"), ("Ember", "Attack"), ("Granite", "Defense")])
RUNE_LEAN = 1.25
RUNE_LOW = [(0.0002, 0.0017), (0.00025, 0.0018), (0.0005, 0.002)]  # D, C, B: base and top
RUNE_MAX_LEVEL = [5, 5, 6, 8, 10, 10, 15, 20]
RUNE_BUY = [5, 10, 20, 35, 60, 100, 150, 250]                  # ancient debris
# Essence per step at level 0; the last level's steps cost twice as much. The steps of a grade
# cost what the modes and three exploring runes pay between its offer level and the next
# grade's: D 4,850 in all (25 to 40), A 14,400 (40 to 55), S 19,300 (55 to 70), SS 21,000 (70 to
# 80), SSR 44,700 (80 to 90), UR 224,000 (90 to 100, some 85 days).
RUNE_ORDER_START = [130, 130, 140, 240, 260, 280, 400, 1500]
RUNE_EXPLORE = [2, 2.5, 3, 4, 6, 8, 12, 16]                    # essence per hour exploring
RUNE_EXTRA = {"Verdant": "HealthSteal", "Ember": "CritChance", "Granite": "DamageReduction"}
# Normal refreshes (coins) offer common grades most; special refreshes (gems) skip D and C and
# favour the top. A grade appears in offers from the level it is meant for.
RUNE_NORMAL_WEIGHT = [30, 25, 20, 12, 7, 3, 0, 0]
RUNE_SPECIAL_WEIGHT = [0, 0, 20, 25, 22, 16, 10, 7]
RUNE_LEVEL_LIMIT = [25, 25, 30, 40, 55, 70, 80, 90]


def rune_part(level):
    """The rune part of the monsters' percentage at a player level."""
    return _piecewise(RUNE_REL, _t(level, UNLOCK["Rune"])) * 0.5 * 0.9


def rune_base_and_top(g):
    if g < len(RUNE_LOW):
        return RUNE_LOW[g]
    top_level = RUNE_LEVEL_LIMIT[g + 1] - 1 if g + 1 < len(GRADES) else MAX_PLAYER_LV
    lean = math.sqrt(RUNE_LEAN)
    return rune_part(RUNE_LEVEL_LIMIT[g]) / lean, rune_part(top_level) / lean


def build_runes():
    rows = OrderedDict()
    for g, grade in enumerate(GRADES):
        for name, lean in RUNE_NAMES.items():
            (base, top), max_lv = rune_base_and_top(g), RUNE_MAX_LEVEL[g]
            per_level = (top - base) / max_lv
            plus = {a: base for a in BASE_ATTRS}
            plus[lean] = base * RUNE_LEAN
            extras = []
            if g >= 3:  # A and above carry a small special attribute
                extras.append((RUNE_EXTRA[name], chance(0.005 * (g - 2), "rune %s_%s" % (name, grade))))
            start = RUNE_ORDER_START[g]
            rune_type = "%s_%s" % (name, grade)
            rows[rune_type] = OrderedDict([
                ("runeType", rune_type), ("grade", grade),
                ("healthPlus", num(plus["Health"], 6)), ("attackPlus", num(plus["Attack"], 6)),
                ("defensePlus", num(plus["Defense"], 6)), ("extraAttributes", pairs(extras)),
                ("maxLevel", str(max_lv)), ("plusPerLevel", num(per_level, 6)),
                ("buyCost", str(RUNE_BUY[g])), ("orderCount", "5"),
                ("orderCostStart", str(start)), ("orderCostEnd", str(start * 2)),
                ("breakdownBaseGain", str(2 * RUNE_BUY[g])),
                ("breakdownOrderRefund", "0.6"),
                ("ancientExploreGain", num(RUNE_EXPLORE[g] * (1.2 if lean == "Health" else 1.0), 2)),
                ("normalExploreWeight", str(RUNE_NORMAL_WEIGHT[g])),
                ("specialExploreWeight", str(RUNE_SPECIAL_WEIGHT[g])),
                ("normalExploreLvLimit", str(RUNE_LEVEL_LIMIT[g])),
                ("specialExploreLvLimit", str(RUNE_LEVEL_LIMIT[g]))])
    return rows


# ---------------------------------------------------------------------------------------------
# Store
# ---------------------------------------------------------------------------------------------

GEM_PER_UNIT = 80
# Amount of each good per exchange unit (the exchange rates of the gem exchange).
UNIT = {"Chest": 100, "AncientEssence": 100, "HeroProofB": 20, "HeroProofS": 10,
        "AncientDebris": 5, "HeroProofSSR": 5, "Booster": 4, "SecretStoneA": 4,
        "JewelKey": 2, "SecretStoneSS": 2}
# Mystery goods are priced at the exchange rate and are cheap only through their discount.
# Each good buys one step of the system it feeds, as a player in the middle of the store's
# years (level 50) meets it, and costs at most five exchange units. Coins are left out: their
# exchange rate follows the player level, which a fixed good cannot.
STORE_STAGE_LEVEL = 50
STORE_MAX_UNITS = 5
# Debris one relic roll gives on average (the wheel's entry counts of 1 or 2 debris, one to
# five entries a roll).
JUNIOR_ROLL_DEBRIS = 3.0
SENIOR_ROLL_DEBRIS = 2.5
RUNE_STEPS_PER_LEVEL = 5
# 10% off most often, 50% off one time in twenty.
STORE_DISCOUNT = [0.40, 0.30, 0.15, 0.10, 0.05]


def store_steps():
    """(good, the feature that uses it, the amount of one step)."""
    lv = STORE_STAGE_LEVEL
    chapter = chapter_for_player_level(lv)
    offer = [(w, g) for g, w in enumerate(RUNE_NORMAL_WEIGHT) if w > 0 and RUNE_LEVEL_LIMIT[g] <= lv]
    offer_weight = float(sum(w for w, _ in offer))

    def offered_mean(cost):
        return sum(w * cost(g) for w, g in offer) / offer_weight

    def badge_grade(name):
        k = BADGE_GRADES.index(name)
        return BADGE_ORDERS[k] * BADGE_ORDER_COST[k] + BADGE_UPGRADE_COST[k]

    def relic_unlock(grade):
        return 5 * RELIC_GRADE[grade][0]

    return [
        # the chests of a chapter of ten levels
        ("Chest", "Store", sum(chapter_chests(c) for c in range(chapter - 9, chapter + 1))),
        # the boosters that finish the chest upgrade of the stage
        ("Booster", "Store", math.ceil(treasure_upgrade_time(chest_level_at_chapter(chapter)) / 600.0)),
        # four jewel chests: four D jewels merge into one B
        ("JewelKey", "Jewel", 4),
        # one rune of the normal offer; one level of it
        ("AncientDebris", "Rune", offered_mean(lambda g: RUNE_BUY[g])),
        ("AncientEssence", "Rune", offered_mean(lambda g: RUNE_STEPS_PER_LEVEL * RUNE_ORDER_START[g])),
        # one grade of one badge, paid in that grade's proof
        ("HeroProofB", "Badge", badge_grade("B")),
        ("HeroProofS", "Badge", badge_grade("S")),
        ("HeroProofSSR", "Badge", badge_grade("SSR")),
        # the rolls that unlock an S relic (junior wheel) or an SSR relic (senior wheel)
        ("SecretStoneA", "Relic", math.ceil(relic_unlock("S") / JUNIOR_ROLL_DEBRIS)),
        ("SecretStoneSS", "Relic", math.ceil(relic_unlock("SSR") / SENIOR_ROLL_DEBRIS)),
    ]


def store_weights(steps):
    """Thousandths by the levels a good stays useful (from its feature's unlock to the top)."""
    spans = [MAX_PLAYER_LV - UNLOCK[feature] for _, feature, _ in steps]
    exact = [1000.0 * span / sum(spans) for span in spans]
    millis = [int(x) for x in exact]
    by_remainder = sorted(range(len(exact)), key=lambda i: millis[i] - exact[i])
    for i in by_remainder[:1000 - sum(millis)]:
        millis[i] += 1
    return millis


def build_store():
    rows = OrderedDict()
    discount = join(chance(p, "store discount") for p in STORE_DISCOUNT)
    steps = store_steps()
    for (good, _, step), milli in zip(steps, store_weights(steps)):
        amount = min(nice(step), STORE_MAX_UNITS * UNIT[good])
        rows[good] = OrderedDict([("itemWeight", chance(milli / 1000.0, "store weight %s" % good)),
                                  ("itemNum", str(amount)),
                                  ("itemValue", str(nice(amount * GEM_PER_UNIT / UNIT[good]))),
                                  ("discount", discount)])
    return rows


# ---------------------------------------------------------------------------------------------
# Missions
# ---------------------------------------------------------------------------------------------

MISSION_KINDS = {"chests": 1, "level": 2, "chapter": 3, "chest_lv": 4, "elite": 5,
                 "jewel_equip": 6, "jewel_merge": 7, "rune_equip": 8, "badge": 9, "relic_roll": 10}

# The opening follows the tutorial: the mission guide runs while the player is at most level 2,
# the chapter guide starts on reaching level 3, and the chest-upgrade guide starts when mission
# 11 is claimed and mission 12 shows. So mission 11 opens the chest upgrade (level 5) and pays
# the coins of its first orders, and mission 12 is the first chest upgrade.
MISSION_OPENING = [
    # kind, target, reward, amount
    ("chests", 10, "Chest", 10), ("level", 3, "Chest", 10), ("chapter", 1, "Chest", 15),
    ("chests", 20, "Chest", 10), ("chapter", 3, "Chest", 15), ("level", 4, "Gem", 20),
    ("chapter", 5, "Chest", 15), ("chests", 20, "Chest", 10), ("chapter", 10, "Gem", 30),
    ("chapter", 15, "Chest", 20), ("level", 5, "Coin", 100), ("chest_lv", 2, "Booster", 2),
]

# The features that open after the opening, in the order of their unlock levels: the mission
# that reaches the level pays what the new feature spends, and the feature's first goal comes
# right after it. The store, guard mode, hero road and fortune wheel have no mission kind of
# their own; each opens at the level of a feature in this list (noted beside it).
FEATURE_STEPS = [
    # unlock level, reward of the level mission, first goal
    (UNLOCK["EliteMode"], ("Gem", 100), ("elite", 1)),             # and the store
    (UNLOCK["Jewel"], ("JewelKey", 5), ("jewel_equip", 1)),
    (UNLOCK["AutoChest"], ("Chest", 60), ("chests", 200)),
    (UNLOCK["Rune"], ("AncientDebris", 20), ("rune_equip", 1)),    # and guard mode
    (UNLOCK["Badge"], ("HeroProofB", 20), ("badge", 1)),           # and the hero road
    (UNLOCK["Relic"], ("SecretStoneA", 6), ("relic_roll", 1)),     # and the fortune wheel
]

# The later goals of each kind: (expected player level, target). The expected level comes from
# the pacing model (a chapter-only player) or, for the growth systems, from what their tables
# cost; a goal is never placed before the level mission that opens what it needs.
LEVEL_TARGETS = [10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 85, 90]
# Chapter goals count levels passed; level 500 stays current after its win, so a goal beyond
# 499 would never finish and would stop the chain.
CHAPTER_TARGETS = [20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200, 230, 260, 300,
                   350, 400, 450, 490]
CHEST_LV_TARGETS = [3, 5, 7, 9, 11, 13, 16, 19, 22, 25, 28, 30]
# Elite level e opens at elite_unlock(e); each target's level is one a level mission reaches.
ELITE_TARGETS = [2, 4, 6, 8, 10, 13, 15, 17]
JEWEL_EQUIP = [(15.5, 3), (16, 6), (26, 9), (51, 12)]       # 9 and 12 need the B and S tables
JEWEL_MERGE = [(15.8, 1), (20, 5), (32, 10), (45, 20), (62, 30)]
RUNE_EQUIP = [(27, 2), (40.5, 3)]
BADGE = [(42, 3), (48, 6), (58, 9), (75, 11)]
RELIC_ROLL = [(61, 5), (66, 15), (80, 30), (88, 60)]


def chapter_reaching_chest_level(target):
    for c in range(1, CHAPTER_LEVELS + 1):
        if chest_level_at_chapter(c) >= target:
            return c
    return CHAPTER_LEVELS


def jewel_slots_level(count):
    """The unlock level of the first jewel table with at least `count` slots."""
    return min(unlock for (_, slots, _, _), unlock in zip(JEWEL_TABLES, JEWEL_TABLE_LEVELS) if sum(slots) >= count)


def mission_gate(kind, target):
    """The player level below which a goal cannot progress (its feature, elite level or table)."""
    if kind == "elite":
        return elite_unlock(target)
    if kind == "jewel_equip":
        return jewel_slots_level(target)
    feature = {"chapter": "ChapterMode", "chest_lv": "ChestUpgrade", "jewel_merge": "Jewel",
               "rune_equip": "Rune", "badge": "Badge", "relic_roll": "Relic"}.get(kind)
    return UNLOCK[feature] if feature else 1


def mission_goals():
    """The chain after the opening: (kind, target, level, reward or None), in chain order."""
    goals = []  # (sort level, kind, target, reward)

    def add(level, kind, target, reward=None):
        goals.append((max(level, mission_gate(kind, target)), len(goals), kind, target, reward))

    steps = {unlock: (reward, first) for unlock, reward, first in FEATURE_STEPS}
    for target in LEVEL_TARGETS:
        reward, first = steps.get(target, (None, None))
        add(target, "level", target, reward)
        if first:
            add(target, *first)  # same level, next in order
    for target in CHAPTER_TARGETS:
        add(player_level_at_chapter(target) + 0.3, "chapter", target)
    for target in CHEST_LV_TARGETS:
        add(max(5.5, player_level_at_chapter(chapter_reaching_chest_level(target))), "chest_lv",
            target)
    for target in ELITE_TARGETS:
        add(elite_unlock(target) + 1.5, "elite", target)
    for kind, plan in (("jewel_equip", JEWEL_EQUIP), ("jewel_merge", JEWEL_MERGE),
                       ("rune_equip", RUNE_EQUIP), ("badge", BADGE), ("relic_roll", RELIC_ROLL)):
        for level, target in plan:
            add(level, kind, target)
    goals.sort(key=lambda g: (g[0], g[1]))
    return [(kind, target, level, reward) for level, _, kind, target, reward in goals]


ARENA_ENTRY_CAP = 3  # GameUtil.maxArenaEntry


# Rewards feed the feature the player is about to meet: chests early, then coins and boosters
# around chest upgrades, jewel keys once jewels open, runes' debris, hero proofs, stones. Elite
# missions pay arena entries (the cap of 3 held is a full stack): the arena's other sources are
# the daily elite quick wins and the hero road's hidden rooms, and the store sells none.
def mission_reward(kind, level, target):
    scale = 1 + level / 10.0
    if kind == "chests":
        return "Chest", nice(10 * scale)
    if kind == "level":
        return "Gem", nice(20 * scale)
    if kind == "chapter":
        return ("Chest", nice(15 * scale)) if target % 20 else ("Gem", nice(30 * scale))
    if kind == "chest_lv":
        return "Booster", nice(2 + level / 10.0)
    if kind == "elite":
        return "ArenaEntry", ARENA_ENTRY_CAP
    if kind in ("jewel_equip", "jewel_merge"):
        return "JewelKey", nice(2 + level / 15.0)
    if kind == "rune_equip":
        return "AncientDebris", nice(10 + level / 5.0)
    if kind == "badge":
        return "HeroProofB", nice(10 + level / 4.0)
    return "SecretStoneA", nice(2 + level / 20.0)


def build_missions():
    chain = [(kind, target, (reward, amount)) for kind, target, reward, amount in MISSION_OPENING]
    for kind, target, level, reward in mission_goals():
        chain.append((kind, target, reward or mission_reward(kind, level, target)))
    assert len(chain) == MISSION_COUNT, "the mission chain has %d goals" % len(chain)
    rows = OrderedDict()
    for mission_id, (kind, target, (reward_type, reward_num)) in enumerate(chain, start=1):
        rows[str(mission_id)] = OrderedDict([
            ("missionType", str(MISSION_KINDS[kind])), ("targetValue", str(target)),
            ("rewardType", reward_type), ("rewardNum", str(reward_num))])
    return rows


def check_missions(missions):
    """The chain walks a new player through the features in the order they open."""
    kind_names = {number: name for name, number in MISSION_KINDS.items()}
    chain = [(kind_names[int(r["missionType"])], int(r["targetValue"]), r["rewardType"],
              int(r["rewardNum"])) for r in missions.values()]
    assert chain[10][:2] == ("level", UNLOCK["ChestUpgrade"]) and chain[11][:2] == ("chest_lv", 2)
    reached = 1
    best = {}
    for mission_id, (kind, target, reward, amount) in enumerate(chain, start=1):
        # Never a goal that is still locked: an earlier level mission has opened it.
        assert mission_gate(kind, target) <= reached, (mission_id, kind, target, reached)
        if kind == "level":
            reached = max(reached, target)
        if kind not in ("chests", "rune_equip"):  # state kinds: each goal asks for more
            assert target > best.get(kind, 0), (mission_id, kind, target)
            best[kind] = target
        if kind == "chapter":  # levels passed; the last level stays current
            assert target < CHAPTER_LEVELS, mission_id
        if reward == "ArenaEntry":
            assert amount <= ARENA_ENTRY_CAP, mission_id
    goals = [c[:2] for c in chain]
    for unlock, _, first in FEATURE_STEPS:  # a feature's first goal follows the level opening it
        assert goals[goals.index(first) - 1] == ("level", unlock), (first, unlock)
    assert sum(a for _, _, r, a in chain if r == "ArenaEntry") > 0


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

TABLES = [
    ("HeroBaseAttributes/Attributes_HeroBaseAttributes", build_hero_base),
    ("TreasureAttributes/Attributes_TreasureAttributes", build_treasure),
    ("MonsterAttributes/Attributes_MonsterAttributes_ChapterMode", build_chapter_monsters),
    ("EquipmentResources/GameResources_EquipmentResources", build_equipment_resources),
    ("Skills/Attributes_Skills", build_skills),
    ("HeroModifier/Attributes_HeroModifier", build_hero_modifiers),
    ("MonsterAttributes/Attributes_Levels_EliteMode", build_elite),
    ("MonsterAttributes/Attributes_Levels_PVPMode", build_pvp),
    ("Missions/Attributes_Missions", build_missions),
    ("MonsterAttributes/Attributes_Levels_GuardMode", build_guard),
    ("Jewel/Attributes_Jewels", build_jewels),
    ("Jewel/Attributes_JewelTables", build_jewel_tables),
    ("Badge/Attributes_Badges", build_badges),
    ("Store/Attributes_Store", build_store),
    ("Relic/Attributes_Relics", build_relics),
    ("Runes/Attributes_Runes", build_runes),
    ("Levels/Attributes_Levels_HeroMode", build_hero_road),
]


def self_check(tables):
    """Facts the game relies on; a failure here is a broken curve, not a broken table."""
    def rows(path):
        return tables[path]
    expect_counts = {
        "HeroBaseAttributes/Attributes_HeroBaseAttributes": MAX_PLAYER_LV,
        "TreasureAttributes/Attributes_TreasureAttributes": MAX_TREASURE_LV,
        "MonsterAttributes/Attributes_MonsterAttributes_ChapterMode": CHAPTER_LEVELS,
        "EquipmentResources/GameResources_EquipmentResources": 64,
        "Skills/Attributes_Skills": len(SKILLS),
        "HeroModifier/Attributes_HeroModifier": len(CLASSES),
        "MonsterAttributes/Attributes_Levels_EliteMode": ELITE_LEVELS,
        "MonsterAttributes/Attributes_Levels_PVPMode": PVP_LEVELS,
        "Missions/Attributes_Missions": MISSION_COUNT,
        "MonsterAttributes/Attributes_Levels_GuardMode": GUARD_LEVELS,
        "Jewel/Attributes_Jewels": 3,
        "Badge/Attributes_Badges": 11,
        "Relic/Attributes_Relics": len(RELIC_TYPES),
        "Levels/Attributes_Levels_HeroMode": HERO_ROAD_DIFFICULTIES,
    }
    for path, count in expect_counts.items():
        assert len(rows(path)) == count, "%s has %d rows" % (path, len(rows(path)))
    for path, table in tables.items():
        for key, row in table.items():
            for column, cell in row.items():
                assert isinstance(cell, str), "%s %s %s" % (path, key, column)
                assert not cell.endswith(","), "%s %s %s trailing comma" % (path, key, column)
    check_chances()
    assert list(rows("Relic/Attributes_Relics")) == RELIC_TYPES
    assert list(rows("Jewel/Attributes_JewelTables"))[0] == "Balance_C"
    for key, row in rows("Skills/Attributes_Skills").items():
        assert float(row["cdTime"]) > 0, key
    for key, row in rows("Runes/Attributes_Runes").items():
        assert re.fullmatch(r"[A-Za-z]+_(D|C|B|A|S|SS|SSR|UR)", row["runeType"]), key
        assert row["runeType"].split("_")[1] == row["grade"], key
    grades_with_runes = {row["grade"] for row in rows("Runes/Attributes_Runes").values()}
    assert grades_with_runes == set(GRADES)
    for key, row in rows("TreasureAttributes/Attributes_TreasureAttributes").items():
        assert sum(chance_truncated(row["Grade_%d" % g]) for g in range(1, 9)) == 1000, key
    weights = [float(r["itemWeight"]) for r in rows("Store/Attributes_Store").values()]
    assert abs(sum(weights) - 1.0) < 1e-9, sum(weights)
    check_missions(rows("Missions/Attributes_Missions"))
    for key, row in rows("Levels/Attributes_Levels_HeroMode").items():
        assert int(row["bossSpecialAttributesCount"].split(",")[1]) <= len(SPECIAL_ATTRS)
    for key, row in rows("Relic/Attributes_Relics").items():
        assert len(row["upgradeCost"].split(",")) >= int(row["maxLevel"]), key


def render(table):
    return json.dumps(table, indent=1, ensure_ascii=False) + "\n"


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _same_shape(value, current):
    """A parameter keeps its kind: a number, or nested lists of numbers (None for an unset curve)."""
    if _is_number(current) or current is None:
        return _is_number(value) or (current is None and (value is None or isinstance(value, list)))
    if isinstance(current, list):
        return isinstance(value, list) and all(_is_number(v) or isinstance(v, list) for v in value)
    return False


def apply_params(path):
    """Overrides the curves' parameters from a JSON object of NAME: value."""
    with open(path, encoding="utf-8") as f:
        params = json.load(f)
    if not isinstance(params, dict):
        raise SystemExit("%s: not a JSON object of parameters" % path)
    for name, value in params.items():
        if not re.fullmatch(r"[A-Z][A-Z0-9_]*", name) or name not in globals():
            raise SystemExit("%s: unknown parameter %s" % (path, name))
        if not _same_shape(value, globals()[name]):
            raise SystemExit("%s: %s must be like %r" % (path, name, globals()[name]))
        globals()[name] = float(value) if isinstance(globals()[name], float) else value


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the files with the curves instead of writing them")
    parser.add_argument("--out", default=CONFIG_DIR, help="folder of the tables")
    parser.add_argument("--params", default=PARAMS_FILE,
                        help="JSON file of parameter overrides (default: %(default)s, if present)")
    args = parser.parse_args()
    if os.path.exists(args.params) or args.params != PARAMS_FILE:
        apply_params(args.params)

    tables = OrderedDict((path, build()) for path, build in TABLES)
    self_check(tables)

    stale = []
    for path, table in tables.items():
        file_path = os.path.join(args.out, path + ".json")
        text = render(table)
        if args.check:
            try:
                with open(file_path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(file_path), exist_ok=True)
        with open(file_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if stale:
        print("tables differ from the curves: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
