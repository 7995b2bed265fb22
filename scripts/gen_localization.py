#!/usr/bin/env python3
"""Writes the localization tables of Chestbound (data/Config/Localization/<Language>_Common.json).

Every text of the game is written here once per language: the fixed keys below, and the
families whose keys are built from enumeration members or from the rows of the balance
tables (jewels, jewel tables, badges, relics, runes). The row families read the committed
balance tables, so a renamed or added row fails here until it has a name in every language.
It also writes src/support/TextKeys.h, one identifier per key (`TextKey::UI_Close`), which
the rules and screens name instead of the key's text, so that a key the tables lack does not
compile, and which `chestbound-cli tables check` reads to find the keys a table lacks.
Running the script rewrites the four files deterministically; `--check` only compares them
with what the texts give and fails when they differ.

Python 3 standard library only.
"""

import argparse
import json
import os
import re
import sys
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONFIG_DIR = os.path.join(ROOT, "data", "Config")
KEYS_HEADER = os.path.join(ROOT, "src", "support", "TextKeys.h")
LANGUAGES = ["English", "Chinese", "TraditionalChinese"]


def T(en, zh, tw):
    """One text in English, simplified Chinese and traditional Chinese."""
    return (en, zh, tw)


GRADES = ["D", "C", "B", "A", "S", "SS", "SSR", "UR"]

# ---------------------------------------------------------------------------------------------
# Names built from enumeration members
# ---------------------------------------------------------------------------------------------

ATTRIBUTE_NAMES = OrderedDict([
    ("Health", T("Health", "生命", "生命")),
    ("Attack", T("Attack", "攻击", "攻擊")),
    ("Defense", T("Defense", "防御", "防禦")),
    ("CritChance", T("Crit Chance", "暴击率", "暴擊率")),
    ("DodgeChance", T("Dodge Chance", "闪避率", "閃避率")),
    ("HealthSteal", T("Life Steal", "吸血", "吸血")),
    ("CritDamage", T("Crit Damage", "暴击伤害", "暴擊傷害")),
    ("DamageRebound", T("Damage Rebound", "伤害反弹", "傷害反彈")),
    ("StunChance", T("Stun Chance", "眩晕率", "眩暈率")),
    ("DamageReduction", T("Damage Reduction", "伤害减免", "傷害減免")),
    ("SkillCDReduction", T("Skill Cooldown Reduction", "技能冷却缩减", "技能冷卻縮減")),
    ("NormalAttackCD", T("Attack Interval", "普攻间隔", "普攻間隔")),
    ("NormalAttackSpeed", T("Attack Speed", "攻击速度", "攻擊速度")),
    ("HealthPercent", T("Health Bonus", "生命加成", "生命加成")),
    ("AttackPercent", T("Attack Bonus", "攻击加成", "攻擊加成")),
    ("DefensePercent", T("Defense Bonus", "防御加成", "防禦加成")),
    ("CritIgnore", T("Crit Resistance", "抗暴击", "抗暴擊")),
    ("StunIgnore", T("Stun Resistance", "抗眩晕", "抗眩暈")),
    ("ReboundIgnore", T("Rebound Resistance", "抗反弹", "抗反彈")),
    ("DefendIgnore", T("Defense Pierce", "无视防御", "無視防禦")),
    ("DefendReduce", T("Armor Break", "破甲", "破甲")),
    ("AmlifyDamage", T("Vulnerability", "易伤", "易傷")),
])

CLASS_NAMES = OrderedDict([
    ("Warroir", T("Warrior", "战士", "戰士")),
    ("Priest", T("Priest", "牧师", "牧師")),
    ("Mage", T("Mage", "法师", "法師")),
    ("Rogue", T("Rogue", "盗贼", "盜賊")),
    ("Paladin", T("Paladin", "圣骑士", "聖騎士")),
    ("Shaman", T("Shaman", "萨满", "薩滿")),
    ("Warlock", T("Warlock", "术士", "術士")),
    ("Hunter", T("Hunter", "猎人", "獵人")),
])

SKILL_NAMES = OrderedDict([
    ("NormalAttack", T("Attack", "普通攻击", "普通攻擊")),
    ("WarroirClassSkill", T("Battle Cry", "战吼", "戰吼")),
    ("PriestClassSkill", T("Holy Light", "圣光术", "聖光術")),
    ("MageClassSkill", T("Arcane Missile", "奥术飞弹", "奧術飛彈")),
    ("RogueClassSkill", T("Swiftness", "疾风", "疾風")),
    ("PaladinClassSkill", T("Divine Shield", "神圣护盾", "神聖護盾")),
    ("ShamanClassSkill", T("Spirit Link", "灵魂链接", "靈魂連結")),
    ("WarlockClassSkill", T("Curse of Decay", "腐蚀诅咒", "腐蝕詛咒")),
    ("HunterClassSkill", T("Multi-Shot", "多重射击", "多重射擊")),
])

SKILL_HINTS = OrderedDict([
    ("NormalAttack", T(
        "Strikes a random enemy. It can crit, steal health and stun.",
        "攻击一名随机敌人，可以触发暴击、吸血和眩晕。",
        "攻擊一名隨機敵人，可以觸發暴擊、吸血和眩暈。")),
    ("WarroirClassSkill", T(
        "The Warroir roars and raises its own crit chance for a few seconds.",
        "战士发出怒吼，在几秒内提高自身暴击率。",
        "戰士發出怒吼，在幾秒內提高自身暴擊率。")),
    ("PriestClassSkill", T(
        "Heals a random ally, possibly the Priest itself, for part of its maximum health.",
        "为一名随机友方（可能是牧师自己）恢复其最大生命的一部分。",
        "為一名隨機友方（可能是牧師自己）恢復其最大生命的一部分。")),
    ("MageClassSkill", T(
        "Fires a magic missile at a random enemy. It cannot be dodged and ignores defense, but never crits.",
        "向一名随机敌人发射魔法飞弹，无法被闪避且无视防御，但不会暴击。",
        "向一名隨機敵人發射魔法飛彈，無法被閃避且無視防禦，但不會暴擊。")),
    ("RogueClassSkill", T(
        "The Rogue speeds up and attacks faster for a few seconds.",
        "盗贼身形加速，在几秒内提高攻击速度。",
        "盜賊身形加速，在幾秒內提高攻擊速度。")),
    ("PaladinClassSkill", T(
        "The Paladin raises a shield and takes less damage for a few seconds.",
        "圣骑士举起护盾，在几秒内受到的伤害降低。",
        "聖騎士舉起護盾，在幾秒內受到的傷害降低。")),
    ("ShamanClassSkill", T(
        "For a few seconds, every hit of the Shaman heals the Shaman and a random ally.",
        "在几秒内，萨满的每次命中都会为自己和一名随机友方恢复生命。",
        "在幾秒內，薩滿的每次命中都會為自己和一名隨機友方恢復生命。")),
    ("WarlockClassSkill", T(
        "Curses a random enemy, who takes magic damage at regular intervals for a while.",
        "诅咒一名随机敌人，使其在一段时间内持续受到魔法伤害。",
        "詛咒一名隨機敵人，使其在一段時間內持續受到魔法傷害。")),
    ("HunterClassSkill", T(
        "Shoots several different enemies at once.",
        "同时射击多名不同的敌人。",
        "同時射擊多名不同的敵人。")),
])

BATTLE_EFFECTS = OrderedDict([
    ("None", T("None", "无", "無")),
    ("Crit", T("Critical!", "暴击！", "暴擊！")),
    ("Dodge", T("Dodge", "闪避", "閃避")),
    ("HealthSteal", T("Life Steal", "吸血", "吸血")),
    ("DamageRebound", T("Rebound", "反弹", "反彈")),
    ("Stun", T("Stun!", "眩晕！", "眩暈！")),
    ("Death", T("Execute", "斩杀", "斬殺")),
    ("Immute", T("Immune", "免疫", "免疫")),
    ("ShamanClassSkill", T("Spirit Heal", "灵魂治疗", "靈魂治療")),
])

# Names of materials, as a shortage tip fills them in ("Not enough Gems!").
MATERIAL_NAMES = OrderedDict([
    ("Coin", T("Coins", "金币", "金幣")),
    ("Gem", T("Gems", "宝石", "寶石")),
    ("Chest", T("Chests", "宝箱", "寶箱")),
    ("Booster", T("Boosters", "加速器", "加速器")),
    ("JewelKey", T("Jewel Keys", "宝珠钥匙", "寶珠鑰匙")),
    ("AncientDebris", T("Ancient Debris", "远古碎片", "遠古碎片")),
    ("AncientEssence", T("Ancient Essence", "远古精华", "遠古精華")),
    ("HeroProofB", T("Hero Proof B", "英雄证明B", "英雄證明B")),
    ("HeroProofS", T("Hero Proof S", "英雄证明S", "英雄證明S")),
    ("HeroProofSSR", T("Hero Proof SSR", "英雄证明SSR", "英雄證明SSR")),
    ("SecretStoneA", T("Secret Stone A", "秘石A", "秘石A")),
    ("SecretStoneSS", T("Secret Stone SS", "秘石SS", "秘石SS")),
    ("Jewel", T("Jewels", "宝珠", "寶珠")),
    ("Rune", T("Runes", "符文", "符文")),
    ("Relic", T("Relics", "遗物", "遺物")),
    ("ArenaEntry", T("Arena Tickets", "竞技场门票", "競技場門票")),
    ("HeroItem", T("Heroes", "英雄", "英雄")),
])

# Hint buttons: a title and an explanation per hint type.
HINTS = OrderedDict([
    ("Coin", T(
        "Coins come from battles and from selling heroes. They pay for chest upgrade orders and rune offer refreshes.",
        "金币来自战斗和出售英雄，用于购买宝箱升级订单和刷新符文商店。",
        "金幣來自戰鬥和出售英雄，用於購買寶箱升級訂單和重新整理符文商店。")),
    ("Gem", T(
        "Gems come from missions and battle rewards. Spend them in the store, on jewel chests, quick wins, extra hero road runs and more.",
        "宝石来自任务和战斗奖励，可在商店、宝珠宝箱、扫荡、额外的英雄之路挑战等处使用。",
        "寶石來自任務和戰鬥獎勵，可在商店、寶珠寶箱、掃蕩、額外的英雄之路挑戰等處使用。")),
    ("Chest", T(
        "Open chests on the home screen to get heroes. Chests come from battles and missions.",
        "在主界面打开宝箱获得英雄。宝箱来自战斗和任务。",
        "在主介面打開寶箱獲得英雄。寶箱來自戰鬥和任務。")),
    ("Booster", T(
        "Each booster takes 10 minutes off a running chest upgrade.",
        "每个加速器可使进行中的宝箱升级缩短10分钟。",
        "每個加速器可使進行中的寶箱升級縮短10分鐘。")),
    ("JewelKey", T(
        "Opens a jewel chest, which holds a grade D jewel.",
        "用于打开宝珠宝箱，获得一颗D级宝珠。",
        "用於打開寶珠寶箱，獲得一顆D級寶珠。")),
    ("AncientDebris", T(
        "Pays for runes taken from the rune offer.",
        "用于从符文商店中获取符文。",
        "用於從符文商店中獲取符文。")),
    ("AncientEssence", T(
        "Upgrades runes. Runes that explore earn it every hour, and breaking down a rune returns some.",
        "用于升级符文。探索中的符文每小时产出精华，分解符文也会返还一部分。",
        "用於升級符文。探索中的符文每小時產出精華，分解符文也會返還一部分。")),
    ("HeroProofB", T(
        "Pays for the upgrades of grade B and A badges.",
        "用于B级和A级徽章的升级。",
        "用於B級和A級徽章的升級。")),
    ("HeroProofS", T(
        "Pays for the upgrades of grade S and SS badges.",
        "用于S级和SS级徽章的升级。",
        "用於S級和SS級徽章的升級。")),
    ("HeroProofSSR", T(
        "Pays for the upgrades of grade SSR and UR badges.",
        "用于SSR级和UR级徽章的升级。",
        "用於SSR級和UR級徽章的升級。")),
    ("SecretStoneA", T(
        "Pays for a junior roll of the fortune wheel once the day's free rolls are used up.",
        "当天的免费次数用完后，用于进行一次初级命运之轮抽取。",
        "當天的免費次數用完後，用於進行一次初級命運之輪抽取。")),
    ("SecretStoneSS", T(
        "Pays for a senior roll of the fortune wheel, which gives SS, SSR and UR relic debris.",
        "用于进行一次高级命运之轮抽取，可获得SS、SSR和UR遗物碎片。",
        "用於進行一次高級命運之輪抽取，可獲得SS、SSR和UR遺物碎片。")),
    ("Jewel", T(
        "Jewels set into the equipped jewel table raise the whole team's health, attack or defense.",
        "镶嵌在已装备宝珠盘上的宝珠可提高全队的生命、攻击或防御。",
        "鑲嵌在已裝備寶珠盤上的寶珠可提高全隊的生命、攻擊或防禦。")),
    ("Rune", T(
        "The equipped rune raises the team's health, attack and defense by a percentage.",
        "装备的符文按百分比提高全队的生命、攻击和防御。",
        "裝備的符文按百分比提高全隊的生命、攻擊和防禦。")),
    ("Relic", T(
        "Equipped relics give every hero their effect in battle.",
        "装备的遗物在战斗中为每位英雄提供其效果。",
        "裝備的遺物在戰鬥中為每位英雄提供其效果。")),
    ("HeroRoadRoll", T(
        "A refresh offers three new difficulties. The first refresh of the day is free; later ones cost gems.",
        "刷新可获得三个新的难度选项。每天首次刷新免费，之后需要消耗宝石。",
        "重新整理可獲得三個新的難度選項。每天首次重新整理免費，之後需要消耗寶石。")),
    ("RelicDebris", T(
        "Comes from the fortune wheel. Debris unlocks a relic and then raises its level.",
        "来自命运之轮。碎片用于解锁遗物并提升其等级。",
        "來自命運之輪。碎片用於解鎖遺物並提升其等級。")),
])

HINT_TITLES = OrderedDict(
    [(name, text) for name, text in MATERIAL_NAMES.items() if name in HINTS]
    + [("HeroRoadRoll", T("Difficulty Refresh", "难度刷新", "難度重新整理")),
       ("RelicDebris", T("Relic Debris", "遗物碎片", "遺物碎片"))]
    + list(SKILL_NAMES.items()))

GUIDE_TIPS = OrderedDict([
    (1, T("The chapter mode is open! Tap here to go on an adventure.",
          "章节模式已开启！点击这里开始冒险。",
          "章節模式已開啟！點擊這裡開始冒險。")),
    (2, T("Tap Fight to challenge the first chapter level.",
          "点击战斗，挑战第一个章节关卡。",
          "點擊戰鬥，挑戰第一個章節關卡。")),
    (10, T("Upgrading the chest raises the odds of better heroes. Tap here to open the chest upgrade.",
           "升级宝箱可以提高获得高品质英雄的几率。点击这里打开宝箱升级。",
           "升級寶箱可以提高獲得高品質英雄的機率。點擊這裡打開寶箱升級。")),
    (11, T("Buy an order with coins. Every chest level needs a few orders.",
           "用金币购买一份订单。每个宝箱等级都需要若干订单。",
           "用金幣購買一份訂單。每個寶箱等級都需要若干訂單。")),
    (12, T("Buy another order. Once all orders are bought, the upgrade can start.",
           "再购买一份订单。买齐所有订单后即可开始升级。",
           "再購買一份訂單。買齊所有訂單後即可開始升級。")),
    (13, T("Start the upgrade. It goes on even while the game is closed.",
           "开始升级。即使关闭游戏，升级也会继续进行。",
           "開始升級。即使關閉遊戲，升級也會繼續進行。")),
    (14, T("Speed it up with boosters: each one takes 10 minutes off.",
           "使用加速器加快升级：每个可缩短10分钟。",
           "使用加速器加快升級：每個可縮短10分鐘。")),
    (15, T("Confirm to spend the boosters.",
           "确认使用加速器。",
           "確認使用加速器。")),
    (20, T("Mission complete! Tap here to claim the reward.",
           "任务完成！点击这里领取奖励。",
           "任務完成！點擊這裡領取獎勵。")),
])

HERO_ROAD_DIFFICULTIES = [
    T("Easy", "简单", "簡單"),
    T("Normal", "普通", "普通"),
    T("Hard", "困难", "困難"),
    T("Expert", "专家", "專家"),
    T("Master", "大师", "大師"),
    T("Legend", "传说", "傳說"),
]

# Mission texts by kind; {0} is the target (for kind 3 the chapter level's name, "2-5").
MISSION_NAMES = [
    T("Open {0} chests", "打开{0}个宝箱", "打開{0}個寶箱"),
    T("Reach player level {0}", "玩家等级达到{0}级", "玩家等級達到{0}級"),
    T("Clear chapter level {0}", "通关章节关卡{0}", "通關章節關卡{0}"),
    T("Upgrade the chest to level {0}", "宝箱升级到{0}级", "寶箱升級到{0}級"),
    T("Clear elite level {0}", "通关精英关卡{0}", "通關精英關卡{0}"),
    T("Equip {0} jewels", "装备{0}颗宝珠", "裝備{0}顆寶珠"),
    T("Merge jewels {0} times", "合成宝珠{0}次", "合成寶珠{0}次"),
    T("Equip a rune {0} times", "装备符文{0}次", "裝備符文{0}次"),
    T("Unlock {0} badges", "解锁{0}枚徽章", "解鎖{0}枚徽章"),
    T("Roll relics {0} times", "抽取遗物{0}次", "抽取遺物{0}次"),
]

# ---------------------------------------------------------------------------------------------
# Names of the rows of the balance tables
# ---------------------------------------------------------------------------------------------

JEWEL_NAMES = {
    "Health": T("Health Jewel", "生命宝珠", "生命寶珠"),
    "Attack": T("Attack Jewel", "攻击宝珠", "攻擊寶珠"),
    "Defense": T("Defense Jewel", "防御宝珠", "防禦寶珠"),
}

# Jewel tables are named "<Theme>_<Grade>".
JEWEL_TABLE_THEMES = {
    "Balance": T("Balance Table", "均衡之盘", "均衡之盤"),
    "Vigor": T("Vigor Table", "活力之盘", "活力之盤"),
    "Fury": T("Fury Table", "狂怒之盘", "狂怒之盤"),
}

# Runes are named "<Theme>_<Grade>".
RUNE_THEMES = {
    "Verdant": T("Verdant Rune", "翠绿符文", "翠綠符文"),
    "Ember": T("Ember Rune", "余烬符文", "餘燼符文"),
    "Granite": T("Granite Rune", "花岗符文", "花崗符文"),
}

RELIC_NAMES = {
    "RelicA_1": T("Iron Ward", "铁壁护符", "鐵壁護符"),
    "RelicA_2": T("Clear Mind Charm", "清心符", "清心符"),
    "RelicA_3": T("Thorn Buckler", "荆棘圆盾", "荊棘圓盾"),
    "RelicA_4": T("Piercing Fang", "穿刺獠牙", "穿刺獠牙"),
    "RelicA_5": T("Rusted Blade", "锈蚀之刃", "鏽蝕之刃"),
    "RelicS_1": T("Steel Ward", "精钢护符", "精鋼護符"),
    "RelicS_2": T("Unshaken Charm", "不动符", "不動符"),
    "RelicS_3": T("Bramble Shield", "蔓棘之盾", "蔓棘之盾"),
    "RelicS_4": T("Sundering Fang", "裂甲獠牙", "裂甲獠牙"),
    "RelicS_5": T("Corroding Blade", "蚀骨之刃", "蝕骨之刃"),
    "RelicSS_1": T("Seed of Rebirth", "重生之种", "重生之種"),
    "RelicSS_2": T("Warm Blood Totem", "热血图腾", "熱血圖騰"),
    "RelicSS_3": T("Hex Doll", "诅咒人偶", "詛咒人偶"),
    "RelicSS_4": T("Hourglass of Echoes", "回响沙漏", "迴響沙漏"),
    "RelicSSR_1": T("Aegis of Calm", "沉静圣盾", "沉靜聖盾"),
    "RelicSSR_2": T("Twin Star Lens", "双星透镜", "雙星透鏡"),
    "RelicSSR_3": T("Executioner's Mark", "处刑印记", "處刑印記"),
    "RelicSSR_4": T("Feather of the Wind", "疾风之羽", "疾風之羽"),
    "RelicUR_1": T("Everbloom Heart", "永生之心", "永生之心"),
    "RelicUR_2": T("Storm Drum", "风暴战鼓", "風暴戰鼓"),
    "RelicUR_3": T("Phantom Veil", "幻影面纱", "幻影面紗"),
}

# What each relic does in battle, keyed by its member name; {0} is its value in percent.
_IGNORE_CRIT = T("{0}% chance to cancel a critical hit against the hero.",
                 "受到暴击时有{0}%几率使其失效。",
                 "受到暴擊時有{0}%機率使其失效。")
_IGNORE_STUN = T("{0}% chance to resist a stun.",
                 "有{0}%几率抵抗眩晕。",
                 "有{0}%機率抵抗眩暈。")
_REBOUND = T("Rebounds {0}% of the damage of every hit taken to the attacker.",
             "受到攻击时，将{0}%的伤害反弹给攻击者。",
             "受到攻擊時，將{0}%的傷害反彈給攻擊者。")
_IGNORE_DEFENSE = T("{0}% chance for a hit to ignore the target's defense.",
                    "攻击有{0}%几率无视目标的防御。",
                    "攻擊有{0}%機率無視目標的防禦。")
_DEFENSE_REDUCE = T("Hits ignore {0}% of the target's defense.",
                    "攻击时无视目标{0}%的防御。",
                    "攻擊時無視目標{0}%的防禦。")
RELIC_EFFECTS = {
    "RelicA_1": _IGNORE_CRIT,
    "RelicS_1": _IGNORE_CRIT,
    "RelicSSR_1": _IGNORE_CRIT,
    "RelicA_2": _IGNORE_STUN,
    "RelicS_2": _IGNORE_STUN,
    "RelicA_3": _REBOUND,
    "RelicS_3": _REBOUND,
    "RelicA_4": _IGNORE_DEFENSE,
    "RelicS_4": _IGNORE_DEFENSE,
    "RelicA_5": _DEFENSE_REDUCE,
    "RelicS_5": _DEFENSE_REDUCE,
    "RelicSS_1": T("On falling, {0}% chance to rise again with 30% health (once per battle).",
                   "阵亡时有{0}%几率以30%的生命复活（每场战斗一次）。",
                   "陣亡時有{0}%機率以30%的生命復活（每場戰鬥一次）。"),
    "RelicSS_2": T("A critical hit has a {0}% chance to raise attack by 20% for 3 seconds (then 10 seconds to recharge).",
                   "暴击时有{0}%几率使攻击提高20%，持续3秒（之后10秒内无法再次触发）。",
                   "暴擊時有{0}%機率使攻擊提高20%，持續3秒（之後10秒內無法再次觸發）。"),
    "RelicSS_3": T("Skill hits curse the target: it takes {0}% more damage for 5 seconds (then 10 seconds to recharge).",
                   "技能命中时诅咒目标，使其受到的伤害提高{0}%，持续5秒（之后10秒内无法再次触发）。",
                   "技能命中時詛咒目標，使其受到的傷害提高{0}%，持續5秒（之後10秒內無法再次觸發）。"),
    "RelicSS_4": T("Holds a {0}% skill refresh charge, which has no effect in battle.",
                   "蕴含{0}%的技能刷新之力，但在战斗中没有效果。",
                   "蘊含{0}%的技能重新整理之力，但在戰鬥中沒有效果。"),
    "RelicSSR_2": T("A critical hit has a {0}% chance to add the crit damage bonus once more.",
                    "暴击时有{0}%几率再叠加一次暴击伤害加成。",
                    "暴擊時有{0}%機率再疊加一次暴擊傷害加成。"),
    "RelicSSR_3": T("A hit on an enemy below 30% health has a {0}% chance to ignore its defense, dodge and immunity.",
                    "攻击生命低于30%的敌人时，有{0}%几率无视其防御、闪避和免疫。",
                    "攻擊生命低於30%的敵人時，有{0}%機率無視其防禦、閃避和免疫。"),
    "RelicSSR_4": T("Raises the dodge chance cap to {0}%.",
                    "闪避率上限提高到{0}%。",
                    "閃避率上限提高到{0}%。"),
    "RelicUR_1": T("Restores {0}% of maximum health every second.",
                   "每秒恢复{0}%的最大生命。",
                   "每秒恢復{0}%的最大生命。"),
    "RelicUR_2": T("A critical hit has a {0}% chance to double attack speed for 3 seconds (then 10 seconds to recharge).",
                   "暴击时有{0}%几率使攻击速度翻倍，持续3秒（之后10秒内无法再次触发）。",
                   "暴擊時有{0}%機率使攻擊速度翻倍，持續3秒（之後10秒內無法再次觸發）。"),
    "RelicUR_3": T("After a dodge, {0}% chance to become immune to all damage for 2 seconds (then 10 seconds to recharge).",
                   "闪避后有{0}%几率免疫所有伤害，持续2秒（之后10秒内无法再次触发）。",
                   "閃避後有{0}%機率免疫所有傷害，持續2秒（之後10秒內無法再次觸發）。"),
}

# ---------------------------------------------------------------------------------------------
# Fixed keys: tips, labels, titles and details that rules and screens name
# ---------------------------------------------------------------------------------------------

FIXED = OrderedDict([
    # Shortages and other tips
    ("Common_NotEnough", T("Not enough {0}!", "{0}不足！", "{0}不足！")),
    ("Common_NotEnoughChest", T("No chests left!", "宝箱不足！", "寶箱不足！")),
    ("Common_NotEnoughJewelKey", T("Not enough Jewel Keys!", "宝珠钥匙不足！", "寶珠鑰匙不足！")),
    ("Common_RequireLevel", T("Requires player level {0}.", "需要玩家等级达到{0}级。", "需要玩家等級達到{0}級。")),
    ("Common_Unlock_Function", T("Reach player level {0} to unlock {1}", "玩家等级达到{0}级解锁{1}", "玩家等級達到{0}級解鎖{1}")),
    ("Common_MaxLevel", T("Already at the highest level.", "已达到最高等级。", "已達到最高等級。")),
    ("Common_AutoBox_CloseTips", T("Auto open stops at the next hero.", "自动开箱将在下一个英雄出现时停止。", "自動開箱將在下一個英雄出現時停止。")),
    ("Common_AutoBox_Start_Tips", T("Deal with the hero from the last auto open first.", "请先处理上次自动开箱获得的英雄。", "請先處理上次自動開箱獲得的英雄。")),
    ("AutoBox_OpenFinish", T("Auto open has finished.", "自动开箱已结束。", "自動開箱已結束。")),
    ("Sell_Rare_Tips", T("This is a rare hero. Sell it anyway?", "这是一名稀有英雄，确定要出售吗？", "這是一名稀有英雄，確定要出售嗎？")),
    ("Sell_Better_Tips", T("This hero beats your equipped one in health, attack and defense. Sell it anyway?",
                           "该英雄的生命、攻击和防御都优于当前装备的英雄，确定要出售吗？",
                           "該英雄的生命、攻擊和防禦都優於當前裝備的英雄，確定要出售嗎？")),
    ("Treasure_NoBooster", T("No boosters to use.", "没有可使用的加速器。", "沒有可使用的加速器。")),
    ("Common_ConfirmBuy", T("Buy this item?", "确定购买该商品吗？", "確定購買該商品嗎？")),
    ("Jewel_FullStar", T("This jewel has full stars and cannot be merged.", "该宝珠已满星，无法再合成。", "該寶珠已滿星，無法再合成。")),
    ("Relic_LastSlotLocked", T("Unlock the previous slot first.", "请先解锁上一个槽位。", "請先解鎖上一個槽位。")),
    ("Relic_UnlockSlotComfirm", T("Unlock a new relic slot?", "确定解锁一个新的遗物槽位吗？", "確定解鎖一個新的遺物槽位嗎？")),
    ("Rune_NotSelect", T("Select a rune first.", "请先选择一个符文。", "請先選擇一個符文。")),
    ("Rune_NoExplore", T("Nothing to collect yet.", "暂时没有可领取的收益。", "暫時沒有可領取的收益。")),
    ("GuardMode_ReChallenge_Tips", T(
        "Restart the run from floor 1? The buffs of this run are lost, and rewards already claimed this week are not paid again.",
        "确定从第1层重新挑战吗？本轮获得的增益将会失去，本周已领取的奖励不会再次发放。",
        "確定從第1層重新挑戰嗎？本輪獲得的增益將會失去，本週已領取的獎勵不會再次發放。")),
    ("HeroRoad_Tips_1", T("You can only move to an unexplored room next to yours.", "只能移动到相邻的未探索房间。", "只能移動到相鄰的未探索房間。")),
    ("HeroRoad_Tips_2", T("Clear the current room first.", "请先完成当前房间。", "請先完成當前房間。")),
    ("HeroRoad_NoChoice_Tips", T("This difficulty has already been played. Choose another one or refresh.",
                                 "该难度已挑战过，请选择其他难度或刷新。",
                                 "該難度已挑戰過，請選擇其他難度或重新整理。")),
    ("HeroRoad_Buy_Tips", T("No free steps left. Buy one more step?", "免费步数已用完，是否购买一步？", "免費步數已用完，是否購買一步？")),
    ("HeroRoad_QuitTips", T("Quit this run? Nothing is refunded.", "确定放弃本次挑战吗？消耗不会返还。", "確定放棄本次挑戰嗎？消耗不會返還。")),
    # Labels and formats
    ("Common_Unlock", T("Unlock", "解锁", "解鎖")),
    ("Common_Upgrade", T("Upgrade", "升级", "升級")),
    ("Common_Break", T("Break Through", "突破", "突破")),
    ("Common_TopLevel", T("Top grade reached", "已达最高品级", "已達最高品級")),
    ("Common_Null", T("None", "无", "無")),
    ("Common_Score", T("Score", "积分", "積分")),
    ("Common_Layer", T("Floor {0}", "第{0}层", "第{0}層")),
    ("Common_Remaining_Count", T("Remaining today: {0}", "今日剩余：{0}", "今日剩餘：{0}")),
    ("Challenge_Remaining_Count", T("Attempts left today: {0}", "今日剩余挑战次数：{0}", "今日剩餘挑戰次數：{0}")),
    ("Common_Button_NextBattle", T("Next Battle", "下一场", "下一場")),
    ("Common_RelicSlot", T("Relic Slot", "遗物槽位", "遺物槽位")),
    ("GuardMode_Time", T("Resets in {0}d {1}h {2}m", "{0}天{1}小时{2}分钟后重置", "{0}天{1}小時{2}分鐘後重置")),
    ("HeroRoadMode_RemainingSteps", T("Free steps left: {0}", "剩余免费步数：{0}", "剩餘免費步數：{0}")),
    ("Badge_NextGrade", T("Next tier: badges at grade {0} ({1}/{2})", "下一阶段：徽章达到{0}级（{1}/{2}）", "下一階段：徽章達到{0}級（{1}/{2}）")),
    ("Badge_LastGrade", T("Current tier: all badges at grade {0}", "当前阶段：所有徽章达到{0}级", "當前階段：所有徽章達到{0}級")),
    ("Badge_TopGrade", T("MAX", "已满级", "已滿級")),
    ("Relic_Level", T("Level {0}", "等级 {0}", "等級 {0}")),
    ("Relic_Locked", T("Locked", "未解锁", "未解鎖")),
    ("Relic_MaxLevel", T("Max level", "已满级", "已滿級")),
    ("Relic_Equip", T("Equip", "装备", "裝備")),
    ("Relic_Unload", T("Unequip", "卸下", "卸下")),
    ("Relic_Upgrade", T("Upgrade", "升级", "升級")),
    ("Relic_Unlock", T("Unlock", "解锁", "解鎖")),
    ("Jewel_Unlock", T("Buy", "购买", "購買")),
    ("Rune_Assemble", T("Equip", "装备", "裝備")),
    ("Rune_Attribute", T("Rune Attributes", "符文属性", "符文屬性")),
    # Titles and details of the info buttons
    ("Common_Jewel", MATERIAL_NAMES["Jewel"]),
    ("Common_Rune", MATERIAL_NAMES["Rune"]),
    ("Common_Badge", T("Badges", "徽章", "徽章")),
    ("Common_Relic", MATERIAL_NAMES["Relic"]),
    ("Common_EliteModeName", T("Elite", "精英", "精英")),
    ("UI_EliteLevelName", T("Elite Level {0}", "精英第{0}关", "精英第{0}關")),
    ("Common_GuardModeName", T("Guard", "守卫", "守衛")),
    ("Common_HeroRoadModeName", T("Hero Road", "英雄之路", "英雄之路")),
    ("Common_AttributesIntro_Title", T("Attributes", "属性说明", "屬性說明")),
    ("Jewel_Detail", T(
        "Set jewels into your jewel table to raise the whole team's health, attack and defense. Open jewel chests with jewel keys or gems, and merge two identical jewels into one of the next grade; UR jewels gain stars instead. Better tables hold more jewels and multiply their values.",
        "将宝珠镶嵌到宝珠盘上，可提高全队的生命、攻击和防御。使用宝珠钥匙或宝石打开宝珠宝箱，两颗相同的宝珠可合成为更高一级的宝珠，UR宝珠则会提升星级。更好的宝珠盘可镶嵌更多宝珠，并放大它们的数值。",
        "將寶珠鑲嵌到寶珠盤上，可提高全隊的生命、攻擊和防禦。使用寶珠鑰匙或寶石打開寶珠寶箱，兩顆相同的寶珠可合成為更高一級的寶珠，UR寶珠則會提升星級。更好的寶珠盤可鑲嵌更多寶珠，並放大它們的數值。")),
    ("Rune_Detail", T(
        "The equipped rune raises the team's health, attack and defense by a percentage. Take runes from the rune offer with ancient debris, upgrade them with ancient essence and break down those you no longer need. Runes sent exploring earn ancient essence every hour, even while the game is closed.",
        "装备的符文按百分比提高全队的生命、攻击和防御。使用远古碎片从符文商店获取符文，使用远古精华升级符文，不再需要的符文可以分解。派出探索的符文每小时产出远古精华，即使关闭游戏也会继续。",
        "裝備的符文按百分比提高全隊的生命、攻擊和防禦。使用遠古碎片從符文商店獲取符文，使用遠古精華升級符文，不再需要的符文可以分解。派出探索的符文每小時產出遠古精華，即使關閉遊戲也會繼續。")),
    ("Badge_Detail", T(
        "Each badge raises one attribute of your heroes. Unlock badges, buy upgrades with hero proofs and break through to the next grade. Once every badge is unlocked, the lowest badge grade also raises the heroes' attack, health and defense.",
        "每枚徽章提升英雄的一项属性。解锁徽章，使用英雄证明购买升级，并突破到更高品级。所有徽章解锁后，徽章的最低品级还会提升英雄的攻击、生命和防御。",
        "每枚徽章提升英雄的一項屬性。解鎖徽章，使用英雄證明購買升級，並突破到更高品級。所有徽章解鎖後，徽章的最低品級還會提升英雄的攻擊、生命和防禦。")),
    ("Relic_Detail", T(
        "Relics act in every battle. Roll the fortune wheel for relic debris, unlock relics with it and level them up for stronger effects. Up to three relics can be equipped; the second and third slots are bought with gems.",
        "遗物在每场战斗中生效。转动命运之轮获得遗物碎片，用碎片解锁遗物并提升等级以增强效果。最多可装备三个遗物，第二和第三个槽位需用宝石购买。",
        "遺物在每場戰鬥中生效。轉動命運之輪獲得遺物碎片，用碎片解鎖遺物並提升等級以增強效果。最多可裝備三個遺物，第二和第三個槽位需用寶石購買。")),
    ("EliteMode_Detail", T(
        "Twenty hard levels, each with a reward for the first win. A level you have beaten can be quick-won for gems a few times a day to collect its rewards again.",
        "二十个高难度关卡，每关首次胜利都有奖励。已通关的关卡每天可消耗宝石扫荡数次，再次获得奖励。",
        "二十個高難度關卡，每關首次勝利都有獎勵。已通關的關卡每天可消耗寶石掃蕩數次，再次獲得獎勵。")),
    ("GuardMode_Detail", T(
        "A tower of 50 floors that starts anew every Monday. Each floor pays its reward once a week and lets you choose a buff for the rest of the run; every fifth floor adds a special buff. You may restart the run within the week, but its buffs are lost.",
        "共50层的高塔，每周一重新开始。每层每周发放一次奖励，并可选择一个在本轮中持续生效的增益；每五层额外提供一个特殊增益。本周内可以重新挑战，但本轮的增益会失去。",
        "共50層的高塔，每週一重新開始。每層每週發放一次獎勵，並可選擇一個在本輪中持續生效的增益；每五層額外提供一個特殊增益。本週內可以重新挑戰，但本輪的增益會失去。")),
    ("HeroRoadMode_Detail", T(
        "Choose a difficulty and cross a map of hidden rooms from the corner to the boss. Rooms hold buffs, rewards or elite fights, and each can be entered only once. Steps beyond the shortest path cost gems. One run a day is free; two more can be bought with gems.",
        "选择难度，在隐藏房间组成的地图上从角落出发前往首领房间。房间中有增益、奖励或精英战斗，每个房间只能进入一次。超出最短路径的步数需要消耗宝石。每天可免费挑战一次，另可用宝石购买两次。",
        "選擇難度，在隱藏房間組成的地圖上從角落出發前往首領房間。房間中有增益、獎勵或精英戰鬥，每個房間只能進入一次。超出最短路徑的步數需要消耗寶石。每天可免費挑戰一次，另可用寶石購買兩次。")),
    ("Common_AttributesIntro_Detail", T(
        "Health: hit points; a hero falls at 0.\n"
        "Attack: the damage of each hit.\n"
        "Defense: every hit taken loses half the defender's defense.\n"
        "Crit Chance: the chance of a critical hit.\n"
        "Crit Damage: added to the 125% damage of a critical hit.\n"
        "Dodge Chance: the chance to avoid a hit (at most 60%).\n"
        "Life Steal: part of the damage dealt is returned as health.\n"
        "Damage Rebound: part of the damage taken is dealt back to the attacker.\n"
        "Stun Chance: the chance of a normal attack to stun for 2 seconds.\n"
        "Damage Reduction: part of the damage taken is prevented.\n"
        "Skill Cooldown Reduction: shortens the class skill's cooldown (at most 60%).",
        "生命：英雄的生命值，降到0时阵亡。\n"
        "攻击：每次攻击的伤害。\n"
        "防御：每次受到的攻击减少防御值一半的伤害。\n"
        "暴击率：造成暴击的几率。\n"
        "暴击伤害：在暴击125%伤害的基础上额外增加。\n"
        "闪避率：躲开攻击的几率（最高60%）。\n"
        "吸血：造成伤害的一部分转化为生命。\n"
        "伤害反弹：受到伤害的一部分反弹给攻击者。\n"
        "眩晕率：普通攻击使目标眩晕2秒的几率。\n"
        "伤害减免：抵消受到伤害的一部分。\n"
        "技能冷却缩减：缩短职业技能的冷却时间（最高60%）。",
        "生命：英雄的生命值，降到0時陣亡。\n"
        "攻擊：每次攻擊的傷害。\n"
        "防禦：每次受到的攻擊減少防禦值一半的傷害。\n"
        "暴擊率：造成暴擊的機率。\n"
        "暴擊傷害：在暴擊125%傷害的基礎上額外增加。\n"
        "閃避率：躲開攻擊的機率（最高60%）。\n"
        "吸血：造成傷害的一部分轉化為生命。\n"
        "傷害反彈：受到傷害的一部分反彈給攻擊者。\n"
        "眩暈率：普通攻擊使目標眩暈2秒的機率。\n"
        "傷害減免：抵消受到傷害的一部分。\n"
        "技能冷卻縮減：縮短職業技能的冷卻時間（最高60%）。")),
])

# Screen texts that are written the same in every build ("Level {0}", "MAX LEVEL"): English
# keeps them exactly; the other languages translate them.
SCREEN_TEXTS = OrderedDict([
    ("UI_Level", T("Level {0}", "第{0}关", "第{0}關")),
    ("UI_Lv", T("Lv.{0}", "Lv.{0}", "Lv.{0}")),
    ("UI_ChestCurrentLevel", T("CURRENT: Lv.{0}", "当前：Lv.{0}", "當前：Lv.{0}")),
    ("UI_ChestNextLevel", T("NEXT: Lv.{0}", "下一级：Lv.{0}", "下一級：Lv.{0}")),
    ("UI_ChestMaxLevel", T("MAX LEVEL", "已满级", "已滿級")),
    ("UI_RuneMaxLevel", T("MaxLv:{0}", "最高Lv:{0}", "最高Lv:{0}")),
    # Units of the short counts: "scale:sign" from the smallest; the Chinese count by ten thousands.
    ("UI_CountUnits", T("1000:K,1000000:M,1000000000:B", "10000:万,100000000:亿", "10000:萬,100000000:億")),
    ("UI_PerHour", T("{0}/h", "{0}/小时", "{0}/小時")),
    ("UI_DiscountOff", T("{0}% OFF", "减{0}%", "減{0}%")),
    ("UI_MyName", T("My Name Here", "我的名字", "我的名字")),
    ("UI_On", T("on", "开", "開")),
    ("UI_Off", T("off", "关", "關")),
    # The settings panel
    ("UI_Settings", T("Settings", "设置", "設定")),
    ("UI_Sound", T("Sound", "音效", "音效")),
    ("UI_Language", T("Language", "语言", "語言")),
    ("UI_Close", T("Close", "关闭", "關閉")),
    # The boot screen and the common dialogs
    ("UI_Start", T("Start", "开始", "開始")),
    ("UI_Loading", T("Loading... {0}%", "加载中…{0}%", "載入中…{0}%")),
    ("UI_Confirm", T("Confirm", "确定", "確定")),
    ("UI_Cancel", T("Cancel", "取消", "取消")),
    ("UI_OK", T("OK", "好的", "好的")),
    ("UI_Rewards", T("Rewards", "奖励", "獎勵")),
    ("UI_BonusAttributes", T("Bonus Attributes", "加成属性", "加成屬性")),
    ("UI_TeamAttributes", T("Team Attributes", "队伍属性", "隊伍屬性")),
    # The adventure tab, the mode entries and the battle screen
    ("UI_Adventure", T("Adventure", "冒险", "冒險")),
    ("UI_Chapter", T("Chapter", "章节", "章節")),
    ("UI_Enter", T("Enter", "进入", "進入")),
    ("UI_Fight", T("Fight", "战斗", "戰鬥")),
    ("UI_LevelRewards", T("Level rewards", "关卡奖励", "關卡獎勵")),
    ("UI_ChapterReward", T("Chapter reward", "章节奖励", "章節獎勵")),
    ("UI_FirstWinRewards", T("First-win rewards", "首胜奖励", "首勝獎勵")),
    ("UI_QuickWin", T("Quick Win", "扫荡", "掃蕩")),
    ("UI_Free", T("Free", "免费", "免費")),
    ("UI_Passed", T("Passed", "已通关", "已通關")),
    ("UI_WeekBest", T("Best this week", "本周最佳", "本週最佳")),
    ("UI_FloorToFight", T("Next floor", "挑战层数", "挑戰層數")),
    ("UI_RewardTable", T("Floor rewards", "层数奖励", "層數獎勵")),
    ("UI_CurrentBuffs", T("Current buffs", "当前加成", "當前加成")),
    ("UI_ReChallenge", T("Restart", "重新挑战", "重新挑戰")),
    ("UI_ChooseBuff", T("Choose a buff", "选择一个加成", "選擇一個加成")),
    ("UI_Reroll", T("Re-roll", "刷新", "刷新")),
    ("UI_AllPassed", T("All floors cleared!", "全部层数已通关！", "全部層數已通關！")),
    ("UI_Claimed", T("Claimed", "已领取", "已領取")),
    ("UI_Victory", T("Victory!", "胜利！", "勝利！")),
    ("UI_Defeat", T("Defeat", "失败", "失敗")),
    ("UI_Claim", T("Claim", "领取", "領取")),
    ("UI_Exit", T("Exit", "退出", "退出")),
    ("UI_Boss", T("BOSS", "首领", "首領")),
    # The home screen, the equipment overview and the chest upgrade screen
    ("UI_Sell", T("Sell", "出售", "出售")),
    ("UI_Equip", T("Equip", "装备", "裝備")),
    ("UI_AutoOpen", T("Auto Open", "自动开箱", "自動開箱")),
    ("UI_AutoOpenUntil", T("Open until a hero of this grade or better:", "开箱直到出现该品质或更高的英雄：",
                           "開箱直到出現該品質或更高的英雄：")),
    ("UI_TapChest", T("Tap the chest", "点击宝箱", "點擊寶箱")),
    ("UI_Equipped", T("Equipped", "已装备", "已裝備")),
    ("UI_NewHero", T("New", "新英雄", "新英雄")),
    ("UI_LevelUp", T("Level up!", "升级了！", "升級了！")),
    ("UI_Continue", T("Continue", "继续", "繼續")),
    ("UI_Skills", T("Skills", "技能", "技能")),
    ("UI_ChestUpgrade", T("Chest Upgrade", "宝箱升级", "寶箱升級")),
    ("UI_GradeOdds", T("Grade odds", "品质概率", "品質機率")),
    ("UI_Orders", T("Orders", "订单", "訂單")),
    ("UI_BuyOrder", T("Buy order", "购买订单", "購買訂單")),
    ("UI_TimeLeft", T("Time left", "剩余时间", "剩餘時間")),
    ("UI_SpeedUp", T("Speed up", "加速", "加速")),
    ("UI_UseBoosters", T("Use boosters", "使用加速器", "使用加速器")),
    ("UI_Function_Store", T("Store", "商店", "商店")),
    ("UI_Function_PVP", T("Arena", "竞技场", "競技場")),
    ("UI_Function_Equipment", T("Heroes", "英雄", "英雄")),
    ("UI_Function_Adventure", T("Adventure", "冒险", "冒險")),
    ("UI_Function_Explore", T("Explore", "探索", "探索")),
    # The jewel, relic and fortune-wheel screens
    ("UI_JewelMosaic", T("Set Jewels", "镶嵌", "鑲嵌")),
    ("UI_JewelExtract", T("Chests", "宝珠箱", "寶珠箱")),
    ("UI_JewelSynthesis", T("Synthesis", "合成", "合成")),
    ("UI_JewelBuyTables", T("Buy Tables", "购买宝珠盘", "購買寶珠盤")),
    ("UI_JewelChangeTables", T("Change Table", "更换宝珠盘", "更換寶珠盤")),
    ("UI_JewelAutoEquip", T("Auto Set", "一键镶嵌", "一鍵鑲嵌")),
    ("UI_JewelBonus", T("Jewel bonus", "宝珠加成", "寶珠加成")),
    ("UI_JewelChestD", T("Jewel Chest D", "宝珠箱·D", "寶珠箱·D")),
    ("UI_JewelChestB", T("Jewel Chest B", "宝珠箱·B", "寶珠箱·B")),
    ("UI_JewelSynthesisHint", T("Pick a stack: two equal jewels make one better jewel.",
                                "选择一组宝珠：两颗相同的宝珠合成一颗更好的宝珠。",
                                "選擇一組寶珠：兩顆相同的寶珠合成一顆更好的寶珠。")),
    ("UI_JewelSlots", T("Slots", "槽位", "槽位")),
    ("UI_All", T("All", "全部", "全部")),
    ("UI_Open", T("Open", "打开", "打開")),
    ("UI_Merge", T("Merge", "确认合成", "確認合成")),
    ("UI_Owned", T("Owned", "已拥有", "已擁有")),
    ("UI_Stars", T("Stars {0}/{1}", "星级 {0}/{1}", "星級 {0}/{1}")),
    ("UI_RelicEffects", T("Equipped effects", "已装备效果", "已裝備效果")),
    ("UI_ChooseRelic", T("Choose a relic", "选择遗物", "選擇遺物")),
    ("UI_RelicCurrentEffect", T("Now", "当前", "當前")),
    ("UI_RelicNextEffect", T("Next level", "下一级", "下一級")),
    ("UI_JuniorWheel", T("Junior", "初级", "初級")),
    ("UI_SeniorWheel", T("Senior", "高级", "高級")),
    ("UI_JuniorRoll", T("Roll", "转动", "轉動")),
    ("UI_SeniorRoll", T("Senior Roll", "高级转动", "高級轉動")),
    ("UI_FreeRolls", T("Free rolls", "免费次数", "免費次數")),
    ("UI_WheelDouble", T("Double", "双连", "雙連")),
    ("UI_WheelMulti", T("Multi", "多连", "多連")),
    ("UI_WheelLanded", T("Landed on {0}", "停在{0}", "停在{0}")),
    # The rune, badge, hero road and store screens
    ("UI_Breakdown", T("Break Down", "分解", "分解")),
    ("UI_Explore", T("Explore", "探索", "探索")),
    ("UI_RuneOffer", T("Rune Offer", "符文招募", "符文招募")),
    ("UI_UpgradeCost", T("Cost", "消耗", "消耗")),
    ("UI_BreakdownGain", T("Gain", "获得", "獲得")),
    ("UI_NormalRefresh", T("Refresh", "刷新", "刷新")),
    ("UI_SpecialRefresh", T("Special Refresh", "高级刷新", "高級刷新")),
    ("UI_Taken", T("Taken", "已获得", "已獲得")),
    ("UI_Collect", T("Collect", "领取", "領取")),
    ("UI_ChooseRune", T("Choose a rune to explore", "选择探索的符文", "選擇探索的符文")),
    ("UI_ExploreIncome", T("Essence waiting", "待领取精华", "待領取精華")),
    ("UI_RuneExploration", T("Rune Exploration", "符文探索", "符文探索")),
    ("UI_HeroProofs", T("Hero Proofs", "英雄证明", "英雄證明")),
    ("UI_ChooseDifficulty", T("Choose a difficulty", "选择难度", "選擇難度")),
    ("UI_Played", T("Played", "已挑战", "已挑戰")),
    ("UI_Quit", T("Quit", "放弃", "放棄")),
    ("UI_RunBonus", T("Run bonus", "本次加成", "本次加成")),
    ("UI_Steps", T("Steps", "步数", "步數")),
    ("UI_StoreMystery", T("Mystery Store", "神秘商店", "神秘商店")),
    ("UI_StoreMaterials", T("Materials", "材料兑换", "材料兌換")),
    ("UI_StoreCoins", T("Coins", "金币兑换", "金幣兌換")),
    ("UI_RenewIn", T("New goods in", "刷新倒计时", "刷新倒數")),
    ("UI_Buy", T("Buy", "购买", "購買")),
    ("UI_Bought", T("Bought", "已购买", "已購買")),
    ("UI_Exchange", T("Exchange", "兑换", "兌換")),
    ("UI_SoldOut", T("Sold out", "已售罄", "已售罄")),
    # The arena and the mission bar
    ("UI_Ranking", T("Ranking", "排行榜", "排行榜")),
    ("UI_Opponents", T("Opponents", "对手", "對手")),
    ("UI_Challenge", T("Challenge", "挑战", "挑戰")),
    ("UI_SampleHero", T("Sample hero", "英雄示例", "英雄示例")),
    ("UI_Mission", T("Mission", "任务", "任務")),
])

# What happened meanwhile and what is new: the welcome-back panel and the level-up banner.
FEEDBACK_TEXTS = OrderedDict([
    ("UI_WelcomeBack", T("Welcome back!", "欢迎回来！", "歡迎回來！")),
    ("UI_AwayFor", T("You were away for {0}.", "你离开了{0}。", "你離開了{0}。")),
    ("UI_HoursMinutes", T("{0} h {1} min", "{0}小时{1}分钟", "{0}小時{1}分鐘")),
    ("UI_WelcomeUpgradeDone", T("The chest upgrade to Lv.{0} has finished.",
                                "宝箱升级到Lv.{0}已完成。", "寶箱升級到Lv.{0}已完成。")),
    ("UI_WelcomeUpgradeLeft", T("The chest upgrade to Lv.{0} goes on: {1} left.",
                                "宝箱正在升级到Lv.{0}：剩余{1}。", "寶箱正在升級到Lv.{0}：剩餘{1}。")),
    ("UI_WelcomeEssence", T("Rune exploration has {0} essence waiting.",
                            "符文探索有{0}精华待领取。", "符文探索有{0}精華待領取。")),
    ("UI_WelcomeNewDay", T("A new day: free rolls, free refreshes, quick wins and store offers are back.",
                           "新的一天：免费抽取、免费刷新、快速通关和商店商品已重置。",
                           "新的一天：免費抽取、免費刷新、快速通關和商店商品已重置。")),
    ("UI_WelcomeNewWeek", T("A new week: the guard tower starts again.",
                            "新的一周：守卫塔重新开始。", "新的一週：守衛塔重新開始。")),
    ("UI_NowOpen", T("Now open: {0}", "新开启：{0}", "新開啟：{0}")),
    ("UI_ListSeparator", T(", ", "、", "、")),
    ("UI_ChestUpgradeLeft", T("Upgrading: {0}", "升级中：{0}", "升級中：{0}")),
    ("UI_OpenTen", T("Open 10", "开启10次", "開啟10次")),
])

# Each language names itself, so that a player can find their own in any table.
LANGUAGE_NAMES = OrderedDict([
    ("Language_Chinese", "简体中文"),
    ("Language_English", "English"),
    ("Language_TraditionalChinese", "繁體中文"),
])

# ---------------------------------------------------------------------------------------------
# Building the tables
# ---------------------------------------------------------------------------------------------


def load_rows(path):
    with open(os.path.join(CONFIG_DIR, path + ".json"), encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=OrderedDict)


def split_theme(key, table):
    match = re.fullmatch(r"([A-Za-z]+)_(%s)" % "|".join(GRADES), key)
    if not match:
        raise SystemExit("%s: row %s is not named <Theme>_<Grade>" % (table, key))
    return match.group(1), match.group(2)


def themed(key, themes, table):
    """'Fury_SS' -> 'Fury Table SS' in every language."""
    theme, grade = split_theme(key, table)
    if theme not in themes:
        raise SystemExit("%s: no name for the theme %s of row %s" % (table, theme, key))
    return tuple("%s %s" % (text, grade) if i == 0 else "%s·%s" % (text, grade)
                 for i, text in enumerate(themes[theme]))


def named(key, names, table):
    if key not in names:
        raise SystemExit("%s: no name for row %s" % (table, key))
    return names[key]


def build_entries():
    entries = OrderedDict()

    def add(key, text):
        if key in entries:
            raise SystemExit("duplicate key " + key)
        entries[key] = text

    for key, text in FIXED.items():
        add(key, text)
    for key, text in SCREEN_TEXTS.items():
        add(key, text)
    for key, text in FEEDBACK_TEXTS.items():
        add(key, text)
    for key, name in LANGUAGE_NAMES.items():
        add(key, (name, name, name))
    for name, text in ATTRIBUTE_NAMES.items():
        add("AttributeName_" + name, text)
    for name, text in CLASS_NAMES.items():
        add("ClassName_" + name, text)
    for name, text in SKILL_NAMES.items():
        add("SkillInfo_" + name, text)
    for name, text in BATTLE_EFFECTS.items():
        add("BattleEffect_" + name, text)
    for name, text in HINT_TITLES.items():
        add("HintTitle_" + name, text)
        add("HintContent_" + name, HINTS[name] if name in HINTS else SKILL_HINTS[name])
    for name, text in MATERIAL_NAMES.items():
        key = "Common_" + name
        if key not in entries:  # Common_Jewel and its kin are titles already
            add(key, text)
    for key in load_rows("Jewel/Attributes_Jewels"):
        add("JewelName_" + key, named(key, JEWEL_NAMES, "Jewel/Attributes_Jewels"))
    for key in load_rows("Jewel/Attributes_JewelTables"):
        add("JewelTableName_" + key, themed(key, JEWEL_TABLE_THEMES, "Jewel/Attributes_JewelTables"))
    for key in load_rows("Badge/Attributes_Badges"):
        attribute = named(key, ATTRIBUTE_NAMES, "Badge/Attributes_Badges")
        add("BadgeName_" + key, (attribute[0] + " Badge", attribute[1] + "徽章", attribute[2] + "徽章"))
    relics = load_rows("Relic/Attributes_Relics")
    for key in relics:
        add("RelicName_" + key, named(key, RELIC_NAMES, "Relic/Attributes_Relics"))
    for key in relics:
        add(key, named(key, RELIC_EFFECTS, "Relic/Attributes_Relics"))
    for row in load_rows("Runes/Attributes_Runes").values():
        add("RuneName_" + row["runeType"], themed(row["runeType"], RUNE_THEMES, "Runes/Attributes_Runes"))
    for step, text in GUIDE_TIPS.items():
        add("Guide_UI_Tips_%d" % step, text)
    for difficulty, text in enumerate(HERO_ROAD_DIFFICULTIES, start=1):
        add("HeroRoadMode_Difficulty_%d" % difficulty, text)
    for kind, text in enumerate(MISSION_NAMES, start=1):
        add("Mission_Name_%d" % kind, text)
    return entries


PLACEHOLDER = re.compile(r"\{(\d+)(?::[^{}]*)?\}")


def self_check(entries):
    """Every language fills the same placeholders, so no value goes missing in translation."""
    for key, texts in entries.items():
        wanted = sorted(PLACEHOLDER.findall(texts[0]))
        for language, text in zip(LANGUAGES, texts):
            assert text.strip(), "%s: empty %s text" % (key, language)
            assert sorted(PLACEHOLDER.findall(text)) == wanted, "%s: %s placeholders differ" % (key, language)
            assert text.count("{") == text.count("}"), "%s: stray brace in %s" % (key, language)
    for key in RELIC_EFFECTS:
        assert "{0}" in entries[key][0], key


def render(entries, index):
    table = OrderedDict((key, texts[index]) for key, texts in entries.items())
    return json.dumps(table, indent=1, ensure_ascii=False) + "\n"


def render_keys(entries):
    lines = [
        "// Written by scripts/gen_localization.py from its texts: edit the script, not this file.",
        "// Every key of the localization tables. Code names a key through its identifier, so a",
        "// key the tables lack does not compile; `tables check` looks for every one of them.",
        "#pragma once",
        "#include <array>",
        "#include <string_view>",
        "",
        "namespace TextKey {",
        "",
    ]
    lines += ['inline constexpr char %s[] = "%s";' % (key, key) for key in entries]
    lines += ["", "inline constexpr std::array<std::string_view, %d> kAll{" % len(entries)]
    lines += ["    %s," % key for key in entries]
    lines += ["};", "", "}  // namespace TextKey", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the files with the texts instead of writing them")
    parser.add_argument("--out", default=os.path.join(CONFIG_DIR, "Localization"),
                        help="folder of the localization tables")
    parser.add_argument("--keys-header", default=KEYS_HEADER, help="the header of key identifiers")
    args = parser.parse_args()

    entries = build_entries()
    self_check(entries)

    outputs = [(language, os.path.join(args.out, language + "_Common.json"), render(entries, index))
               for index, language in enumerate(LANGUAGES)]
    outputs.append(("TextKeys.h", args.keys_header, render_keys(entries)))
    stale = []
    for name, file_path, text in outputs:
        if args.check:
            try:
                with open(file_path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
            continue
        os.makedirs(os.path.dirname(file_path), exist_ok=True)
        with open(file_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if stale:
        print("localization tables differ from the texts: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
