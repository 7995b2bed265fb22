// Written by scripts/gen_localization.py from its texts: edit the script, not this file.
// Every key of the localization tables. Code names a key through its identifier, so a
// key the tables lack does not compile; `tables check` looks for every one of them.
#pragma once
#include <array>
#include <string_view>

namespace TextKey {

// Each constant is a char array holding its own identifier as text, so it goes to
// LanguageSetting::GetString without a cast. Being inline constexpr, it is one object shared by
// all sources that include this header. Do not compare two of them with ==, which compares
// addresses; make one a std::string_view to compare the characters.
inline constexpr char Common_NotEnough[] = "Common_NotEnough";
// This key and the next begin with the whole text of Common_NotEnough but are entries of their
// own. A search or rename on the shorter text also hits them, so match whole identifiers.
inline constexpr char Common_NotEnoughChest[] = "Common_NotEnoughChest";
inline constexpr char Common_NotEnoughJewelKey[] = "Common_NotEnoughJewelKey";
// A key is not yet a text. Given to FormatText as the pattern it holds no braces and comes back
// unchanged; given as a value it is inserted as the word Common_RequireLevel. Look it up with
// LanguageSetting::GetString first and pass on the result.
inline constexpr char Common_RequireLevel[] = "Common_RequireLevel";
// A different entry from Common_Unlock further down, although it begins with the same characters.
inline constexpr char Common_Unlock_Function[] = "Common_Unlock_Function";
// Five keys speak of a maximum or top level: this one, Common_TopLevel, Relic_MaxLevel,
// UI_ChestMaxLevel and UI_RuneMaxLevel. They are looked up separately, so a changed text under one
// of them does not reach the others.
inline constexpr char Common_MaxLevel[] = "Common_MaxLevel";
inline constexpr char Common_AutoBox_CloseTips[] = "Common_AutoBox_CloseTips";
inline constexpr char Common_AutoBox_Start_Tips[] = "Common_AutoBox_Start_Tips";
// The prefix is simply part of the key, not a scope. This one starts with AutoBox_, the two above
// with Common_AutoBox_, so picking keys by one of these prefixes misses the others.
inline constexpr char AutoBox_OpenFinish[] = "AutoBox_OpenFinish";
inline constexpr char Sell_Rare_Tips[] = "Sell_Rare_Tips";
inline constexpr char Sell_Better_Tips[] = "Sell_Better_Tips";
inline constexpr char Treasure_NoBooster[] = "Treasure_NoBooster";
inline constexpr char Common_ConfirmBuy[] = "Common_ConfirmBuy";
inline constexpr char Jewel_FullStar[] = "Jewel_FullStar";
inline constexpr char Relic_LastSlotLocked[] = "Relic_LastSlotLocked";
// The string is what the tables are searched for; the identifier only serves the compiler. The two
// are spelled alike letter for letter, so a new spelling has to reach the identifier, the string,
// kAll and the tables together. If the table still has the old spelling, GetString finds nothing
// and returns the key itself.
inline constexpr char Relic_UnlockSlotComfirm[] = "Relic_UnlockSlotComfirm";
inline constexpr char Rune_NotSelect[] = "Rune_NotSelect";
inline constexpr char Rune_NoExplore[] = "Rune_NoExplore";
inline constexpr char GuardMode_ReChallenge_Tips[] = "GuardMode_ReChallenge_Tips";
// HeroRoad_ and HeroRoadMode_ are two prefixes. The five keys from here to HeroRoad_QuitTips use
// the first; the remaining steps, the detail and the six difficulties use the second. A key joined
// from the wrong prefix, such as HeroRoad_Detail, is not in the list.
inline constexpr char HeroRoad_Tips_1[] = "HeroRoad_Tips_1";
inline constexpr char HeroRoad_Tips_2[] = "HeroRoad_Tips_2";
inline constexpr char HeroRoad_NoChoice_Tips[] = "HeroRoad_NoChoice_Tips";
inline constexpr char HeroRoad_Buy_Tips[] = "HeroRoad_Buy_Tips";
inline constexpr char HeroRoad_QuitTips[] = "HeroRoad_QuitTips";
// The bare word has its own entry beside Relic_Unlock and Jewel_Unlock. These are not variants
// that fall back on each other: a missing Relic_Unlock shows as its own key, not as the text of
// Common_Unlock.
inline constexpr char Common_Unlock[] = "Common_Unlock";
inline constexpr char Common_Upgrade[] = "Common_Upgrade";
inline constexpr char Common_Break[] = "Common_Break";
inline constexpr char Common_TopLevel[] = "Common_TopLevel";
// An ordinary key of eleven characters, neither a null pointer nor an empty string. The empty key
// is a separate case, for which GetString returns an empty text.
inline constexpr char Common_Null[] = "Common_Null";
inline constexpr char Common_Score[] = "Common_Score";
inline constexpr char Common_Layer[] = "Common_Layer";
// Shares its ending with Challenge_Remaining_Count below; only the prefix tells the two apart, so
// a search for Remaining_Count finds both.
inline constexpr char Common_Remaining_Count[] = "Common_Remaining_Count";
inline constexpr char Challenge_Remaining_Count[] = "Challenge_Remaining_Count";
inline constexpr char Common_Button_NextBattle[] = "Common_Button_NextBattle";
inline constexpr char Common_RelicSlot[] = "Common_RelicSlot";
inline constexpr char GuardMode_Time[] = "GuardMode_Time";
inline constexpr char HeroRoadMode_RemainingSteps[] = "HeroRoadMode_RemainingSteps";
inline constexpr char Badge_NextGrade[] = "Badge_NextGrade";
inline constexpr char Badge_LastGrade[] = "Badge_LastGrade";
inline constexpr char Badge_TopGrade[] = "Badge_TopGrade";
// The Relic_ keys are not all together: seven stand here, two among the tips above and
// Relic_Detail further down. A range of kAll therefore does not give the whole family; test the
// prefix instead, with its underscore, since RelicName_ and RelicA_ start other families.
inline constexpr char Relic_Level[] = "Relic_Level";
inline constexpr char Relic_Locked[] = "Relic_Locked";
inline constexpr char Relic_MaxLevel[] = "Relic_MaxLevel";
inline constexpr char Relic_Equip[] = "Relic_Equip";
inline constexpr char Relic_Unload[] = "Relic_Unload";
inline constexpr char Relic_Upgrade[] = "Relic_Upgrade";
inline constexpr char Relic_Unlock[] = "Relic_Unlock";
inline constexpr char Jewel_Unlock[] = "Jewel_Unlock";
inline constexpr char Rune_Assemble[] = "Rune_Assemble";
inline constexpr char Rune_Attribute[] = "Rune_Attribute";
// From here to Common_AttributesIntro_Title stand the names that the eight _Detail keys below
// belong to, in the same order: Common_Jewel with Jewel_Detail, Common_EliteModeName with
// EliteMode_Detail, and so on. The prefix and ending change between the two, so one cannot be made
// by adding a suffix to the other.
inline constexpr char Common_Jewel[] = "Common_Jewel";
inline constexpr char Common_Rune[] = "Common_Rune";
inline constexpr char Common_Badge[] = "Common_Badge";
inline constexpr char Common_Relic[] = "Common_Relic";
inline constexpr char Common_EliteModeName[] = "Common_EliteModeName";
// The only UI_ key outside the long run that starts at UI_Level. It has no _Detail key, and it
// shifts the distance between a name and its detail: nine places from Common_Jewel to
// Common_EliteModeName, eight from Common_GuardModeName on.
inline constexpr char UI_EliteLevelName[] = "UI_EliteLevelName";
inline constexpr char Common_GuardModeName[] = "Common_GuardModeName";
inline constexpr char Common_HeroRoadModeName[] = "Common_HeroRoadModeName";
inline constexpr char Common_AttributesIntro_Title[] = "Common_AttributesIntro_Title";
inline constexpr char Jewel_Detail[] = "Jewel_Detail";
inline constexpr char Rune_Detail[] = "Rune_Detail";
inline constexpr char Badge_Detail[] = "Badge_Detail";
inline constexpr char Relic_Detail[] = "Relic_Detail";
inline constexpr char EliteMode_Detail[] = "EliteMode_Detail";
inline constexpr char GuardMode_Detail[] = "GuardMode_Detail";
inline constexpr char HeroRoadMode_Detail[] = "HeroRoadMode_Detail";
inline constexpr char Common_AttributesIntro_Detail[] = "Common_AttributesIntro_Detail";
// Starts 141 consecutive UI_ keys that end with UI_OpenTen, entries 67 to 207 of kAll. UI_Level
// and UI_Lv are two entries with separate texts, and UI_Level is also the beginning of
// UI_LevelRewards and UI_LevelUp.
inline constexpr char UI_Level[] = "UI_Level";
inline constexpr char UI_Lv[] = "UI_Lv";
inline constexpr char UI_ChestCurrentLevel[] = "UI_ChestCurrentLevel";
inline constexpr char UI_ChestNextLevel[] = "UI_ChestNextLevel";
inline constexpr char UI_ChestMaxLevel[] = "UI_ChestMaxLevel";
inline constexpr char UI_RuneMaxLevel[] = "UI_RuneMaxLevel";
// Nothing in a key tells whether its text has placeholders or how many. When a caller passes fewer
// values than the text names, FormatText leaves the extra "{1}" visible; when it passes more, the
// surplus is dropped silently. After changing a text, check the values at the places that use its
// key.
inline constexpr char UI_CountUnits[] = "UI_CountUnits";
inline constexpr char UI_PerHour[] = "UI_PerHour";
inline constexpr char UI_DiscountOff[] = "UI_DiscountOff";
inline constexpr char UI_MyName[] = "UI_MyName";
// FormatText accepts no bool as a value: the integer constructor of FormatArg excludes it, and
// float and double fit it equally well, so the call does not compile. To put an on/off state into
// a text, choose one of these two keys, look it up and pass the result.
inline constexpr char UI_On[] = "UI_On";
inline constexpr char UI_Off[] = "UI_Off";
inline constexpr char UI_Settings[] = "UI_Settings";
inline constexpr char UI_Sound[] = "UI_Sound";
inline constexpr char UI_Language[] = "UI_Language";
inline constexpr char UI_Close[] = "UI_Close";
inline constexpr char UI_Start[] = "UI_Start";
inline constexpr char UI_Loading[] = "UI_Loading";
inline constexpr char UI_Confirm[] = "UI_Confirm";
inline constexpr char UI_Cancel[] = "UI_Cancel";
inline constexpr char UI_OK[] = "UI_OK";
inline constexpr char UI_Rewards[] = "UI_Rewards";
inline constexpr char UI_BonusAttributes[] = "UI_BonusAttributes";
inline constexpr char UI_TeamAttributes[] = "UI_TeamAttributes";
inline constexpr char UI_Adventure[] = "UI_Adventure";
// Also the beginning of UI_ChapterReward, a separate key. A lookup works on the complete key, so
// neither can stand in for the other.
inline constexpr char UI_Chapter[] = "UI_Chapter";
inline constexpr char UI_Enter[] = "UI_Enter";
inline constexpr char UI_Fight[] = "UI_Fight";
inline constexpr char UI_LevelRewards[] = "UI_LevelRewards";
inline constexpr char UI_ChapterReward[] = "UI_ChapterReward";
inline constexpr char UI_FirstWinRewards[] = "UI_FirstWinRewards";
inline constexpr char UI_QuickWin[] = "UI_QuickWin";
inline constexpr char UI_Free[] = "UI_Free";
inline constexpr char UI_Passed[] = "UI_Passed";
inline constexpr char UI_WeekBest[] = "UI_WeekBest";
inline constexpr char UI_FloorToFight[] = "UI_FloorToFight";
inline constexpr char UI_RewardTable[] = "UI_RewardTable";
inline constexpr char UI_CurrentBuffs[] = "UI_CurrentBuffs";
inline constexpr char UI_ReChallenge[] = "UI_ReChallenge";
inline constexpr char UI_ChooseBuff[] = "UI_ChooseBuff";
inline constexpr char UI_Reroll[] = "UI_Reroll";
inline constexpr char UI_AllPassed[] = "UI_AllPassed";
// Contains the whole of UI_Claim, which is declared a few lines below. Replacing UI_Claim as plain
// text would damage this key too; the same holds for UI_Equip with UI_Equipped and for UI_AutoOpen
// with UI_AutoOpenUntil.
inline constexpr char UI_Claimed[] = "UI_Claimed";
inline constexpr char UI_Victory[] = "UI_Victory";
inline constexpr char UI_Defeat[] = "UI_Defeat";
inline constexpr char UI_Claim[] = "UI_Claim";
inline constexpr char UI_Exit[] = "UI_Exit";
inline constexpr char UI_Boss[] = "UI_Boss";
inline constexpr char UI_Sell[] = "UI_Sell";
// Relic_Equip is another entry with the same last word. A table can word the two differently, and
// a correction to one has to be made in the other by hand.
inline constexpr char UI_Equip[] = "UI_Equip";
inline constexpr char UI_AutoOpen[] = "UI_AutoOpen";
inline constexpr char UI_AutoOpenUntil[] = "UI_AutoOpenUntil";
inline constexpr char UI_TapChest[] = "UI_TapChest";
inline constexpr char UI_Equipped[] = "UI_Equipped";
inline constexpr char UI_NewHero[] = "UI_NewHero";
inline constexpr char UI_LevelUp[] = "UI_LevelUp";
inline constexpr char UI_Continue[] = "UI_Continue";
inline constexpr char UI_Skills[] = "UI_Skills";
// UI_ChestUpgradeLeft, near the end of the UI_ keys, begins with this key but is declared far from
// it. The order of the list is no guide to which keys belong together.
inline constexpr char UI_ChestUpgrade[] = "UI_ChestUpgrade";
inline constexpr char UI_GradeOdds[] = "UI_GradeOdds";
inline constexpr char UI_Orders[] = "UI_Orders";
inline constexpr char UI_BuyOrder[] = "UI_BuyOrder";
inline constexpr char UI_TimeLeft[] = "UI_TimeLeft";
inline constexpr char UI_SpeedUp[] = "UI_SpeedUp";
inline constexpr char UI_UseBoosters[] = "UI_UseBoosters";
// The middle part of these five keys cannot be dropped. UI_Adventure and UI_Explore exist as well
// but are other entries, while for Store, PVP and Equipment the short form is not in the list at
// all.
inline constexpr char UI_Function_Store[] = "UI_Function_Store";
inline constexpr char UI_Function_PVP[] = "UI_Function_PVP";
inline constexpr char UI_Function_Equipment[] = "UI_Function_Equipment";
inline constexpr char UI_Function_Adventure[] = "UI_Function_Adventure";
inline constexpr char UI_Function_Explore[] = "UI_Function_Explore";
// Eleven keys start with UI_Jewel, from here to UI_JewelSlots. Other jewel keys start with Jewel_,
// JewelName_, JewelTableName_ or Common_Jewel, so a search that should find them all has to look
// for Jewel anywhere in the key.
inline constexpr char UI_JewelMosaic[] = "UI_JewelMosaic";
inline constexpr char UI_JewelExtract[] = "UI_JewelExtract";
inline constexpr char UI_JewelSynthesis[] = "UI_JewelSynthesis";
inline constexpr char UI_JewelBuyTables[] = "UI_JewelBuyTables";
inline constexpr char UI_JewelChangeTables[] = "UI_JewelChangeTables";
inline constexpr char UI_JewelAutoEquip[] = "UI_JewelAutoEquip";
inline constexpr char UI_JewelBonus[] = "UI_JewelBonus";
inline constexpr char UI_JewelChestD[] = "UI_JewelChestD";
inline constexpr char UI_JewelChestB[] = "UI_JewelChestB";
inline constexpr char UI_JewelSynthesisHint[] = "UI_JewelSynthesisHint";
inline constexpr char UI_JewelSlots[] = "UI_JewelSlots";
// A key with a text like the others, not to be confused with kAll, the list of the keys
// themselves.
inline constexpr char UI_All[] = "UI_All";
inline constexpr char UI_Open[] = "UI_Open";
inline constexpr char UI_Merge[] = "UI_Merge";
inline constexpr char UI_Owned[] = "UI_Owned";
inline constexpr char UI_Stars[] = "UI_Stars";
inline constexpr char UI_RelicEffects[] = "UI_RelicEffects";
inline constexpr char UI_ChooseRelic[] = "UI_ChooseRelic";
inline constexpr char UI_RelicCurrentEffect[] = "UI_RelicCurrentEffect";
inline constexpr char UI_RelicNextEffect[] = "UI_RelicNextEffect";
// Both the wheels and the rolls come as a Junior and a Senior key. The word stands in the middle,
// so changing from one to the other means choosing another constant, not adding a suffix.
inline constexpr char UI_JuniorWheel[] = "UI_JuniorWheel";
inline constexpr char UI_SeniorWheel[] = "UI_SeniorWheel";
inline constexpr char UI_JuniorRoll[] = "UI_JuniorRoll";
inline constexpr char UI_SeniorRoll[] = "UI_SeniorRoll";
inline constexpr char UI_FreeRolls[] = "UI_FreeRolls";
inline constexpr char UI_WheelDouble[] = "UI_WheelDouble";
inline constexpr char UI_WheelMulti[] = "UI_WheelMulti";
inline constexpr char UI_WheelLanded[] = "UI_WheelLanded";
inline constexpr char UI_Breakdown[] = "UI_Breakdown";
// Beginning of UI_ExploreIncome but not of UI_RuneExploration, where the word is longer and stands
// later. UI_Function_Explore is yet another entry.
inline constexpr char UI_Explore[] = "UI_Explore";
inline constexpr char UI_RuneOffer[] = "UI_RuneOffer";
inline constexpr char UI_UpgradeCost[] = "UI_UpgradeCost";
inline constexpr char UI_BreakdownGain[] = "UI_BreakdownGain";
inline constexpr char UI_NormalRefresh[] = "UI_NormalRefresh";
inline constexpr char UI_SpecialRefresh[] = "UI_SpecialRefresh";
inline constexpr char UI_Taken[] = "UI_Taken";
inline constexpr char UI_Collect[] = "UI_Collect";
inline constexpr char UI_ChooseRune[] = "UI_ChooseRune";
inline constexpr char UI_ExploreIncome[] = "UI_ExploreIncome";
inline constexpr char UI_RuneExploration[] = "UI_RuneExploration";
inline constexpr char UI_HeroProofs[] = "UI_HeroProofs";
inline constexpr char UI_ChooseDifficulty[] = "UI_ChooseDifficulty";
inline constexpr char UI_Played[] = "UI_Played";
inline constexpr char UI_Quit[] = "UI_Quit";
inline constexpr char UI_RunBonus[] = "UI_RunBonus";
inline constexpr char UI_Steps[] = "UI_Steps";
// Three keys start with UI_Store followed directly by another word. UI_Store by itself is not in
// the list; the nearest key is UI_Function_Store.
inline constexpr char UI_StoreMystery[] = "UI_StoreMystery";
inline constexpr char UI_StoreMaterials[] = "UI_StoreMaterials";
inline constexpr char UI_StoreCoins[] = "UI_StoreCoins";
inline constexpr char UI_RenewIn[] = "UI_RenewIn";
// UI_Buy, UI_Bought and UI_BuyOrder are three entries, and UI_Buy is the beginning of the last one
// only.
inline constexpr char UI_Buy[] = "UI_Buy";
inline constexpr char UI_Bought[] = "UI_Bought";
inline constexpr char UI_Exchange[] = "UI_Exchange";
inline constexpr char UI_SoldOut[] = "UI_SoldOut";
inline constexpr char UI_Ranking[] = "UI_Ranking";
inline constexpr char UI_Opponents[] = "UI_Opponents";
inline constexpr char UI_Challenge[] = "UI_Challenge";
inline constexpr char UI_SampleHero[] = "UI_SampleHero";
inline constexpr char UI_Mission[] = "UI_Mission";
inline constexpr char UI_WelcomeBack[] = "UI_WelcomeBack";
inline constexpr char UI_AwayFor[] = "UI_AwayFor";
// Where a text takes several values, they are matched by index and not by their order in the
// sentence. A table may write "{1}" before "{0}" when its language needs that, and the caller's
// arguments stay as they are. With "{1:D2}" a second value of 5 shows as 05.
inline constexpr char UI_HoursMinutes[] = "UI_HoursMinutes";
inline constexpr char UI_WelcomeUpgradeDone[] = "UI_WelcomeUpgradeDone";
inline constexpr char UI_WelcomeUpgradeLeft[] = "UI_WelcomeUpgradeLeft";
inline constexpr char UI_WelcomeEssence[] = "UI_WelcomeEssence";
inline constexpr char UI_WelcomeNewDay[] = "UI_WelcomeNewDay";
inline constexpr char UI_WelcomeNewWeek[] = "UI_WelcomeNewWeek";
inline constexpr char UI_NowOpen[] = "UI_NowOpen";
// The fallback of GetString applies here too: with a table that lacks this entry, the word
// UI_ListSeparator itself is returned as the separator. HasString can tell that case apart
// beforehand.
inline constexpr char UI_ListSeparator[] = "UI_ListSeparator";
inline constexpr char UI_ChestUpgradeLeft[] = "UI_ChestUpgradeLeft";
// Last of the UI_ run, entry 207 of kAll. UI_Open is its beginning and a key of its own.
inline constexpr char UI_OpenTen[] = "UI_OpenTen";
// Only three of the eight members of Localize have such a key. They carry the member names, but
// the order does not follow the stored numbers: TraditionalChinese is 7 there and third here.
// Adding the number to the place of Language_Chinese works for 0 and 1 only, and a joined key such
// as Language_Japanese is not in the list, so GetString would show it as written unless a table
// has it.
inline constexpr char Language_Chinese[] = "Language_Chinese";
inline constexpr char Language_English[] = "Language_English";
inline constexpr char Language_TraditionalChinese[] = "Language_TraditionalChinese";
// Starts 22 attribute names. The first eleven, up to AttributeName_SkillCDReduction, have a
// BadgeName_ key with the same ending; the eleven after that have none.
inline constexpr char AttributeName_Health[] = "AttributeName_Health";
inline constexpr char AttributeName_Attack[] = "AttributeName_Attack";
inline constexpr char AttributeName_Defense[] = "AttributeName_Defense";
inline constexpr char AttributeName_CritChance[] = "AttributeName_CritChance";
inline constexpr char AttributeName_DodgeChance[] = "AttributeName_DodgeChance";
inline constexpr char AttributeName_HealthSteal[] = "AttributeName_HealthSteal";
inline constexpr char AttributeName_CritDamage[] = "AttributeName_CritDamage";
inline constexpr char AttributeName_DamageRebound[] = "AttributeName_DamageRebound";
inline constexpr char AttributeName_StunChance[] = "AttributeName_StunChance";
inline constexpr char AttributeName_DamageReduction[] = "AttributeName_DamageReduction";
inline constexpr char AttributeName_SkillCDReduction[] = "AttributeName_SkillCDReduction";
inline constexpr char AttributeName_NormalAttackCD[] = "AttributeName_NormalAttackCD";
inline constexpr char AttributeName_NormalAttackSpeed[] = "AttributeName_NormalAttackSpeed";
// The three Percent keys stand beside the plain Health, Attack and Defense ones and are separate
// entries. No other attribute in this list has a Percent form.
inline constexpr char AttributeName_HealthPercent[] = "AttributeName_HealthPercent";
inline constexpr char AttributeName_AttackPercent[] = "AttributeName_AttackPercent";
inline constexpr char AttributeName_DefensePercent[] = "AttributeName_DefensePercent";
// The words before Ignore are not the full attribute names: CritIgnore and not CritChanceIgnore,
// ReboundIgnore and not DamageReboundIgnore, DefendIgnore and not DefenseIgnore. A key made by
// adding Ignore to a name above would therefore not be found in this list.
inline constexpr char AttributeName_CritIgnore[] = "AttributeName_CritIgnore";
inline constexpr char AttributeName_StunIgnore[] = "AttributeName_StunIgnore";
inline constexpr char AttributeName_ReboundIgnore[] = "AttributeName_ReboundIgnore";
inline constexpr char AttributeName_DefendIgnore[] = "AttributeName_DefendIgnore";
inline constexpr char AttributeName_DefendReduce[] = "AttributeName_DefendReduce";
inline constexpr char AttributeName_AmlifyDamage[] = "AttributeName_AmlifyDamage";
// Eight class names. The word after the prefix recurs letter for letter in SkillInfo_, HintTitle_
// and HintContent_ keys, followed there by ClassSkill. Changing it for one class touches four
// keys: for Mage, ClassName_Mage, SkillInfo_MageClassSkill, HintTitle_MageClassSkill and
// HintContent_MageClassSkill.
inline constexpr char ClassName_Warroir[] = "ClassName_Warroir";
inline constexpr char ClassName_Priest[] = "ClassName_Priest";
inline constexpr char ClassName_Mage[] = "ClassName_Mage";
inline constexpr char ClassName_Rogue[] = "ClassName_Rogue";
inline constexpr char ClassName_Paladin[] = "ClassName_Paladin";
inline constexpr char ClassName_Shaman[] = "ClassName_Shaman";
inline constexpr char ClassName_Warlock[] = "ClassName_Warlock";
inline constexpr char ClassName_Hunter[] = "ClassName_Hunter";
// Nine entries: the normal attack, which belongs to no class, and then one for each class in the
// order of the ClassName_ keys. The skill of a class is thus nine places after its name:
// ClassName_Mage is entry 235 of kAll and SkillInfo_MageClassSkill entry 244.
inline constexpr char SkillInfo_NormalAttack[] = "SkillInfo_NormalAttack";
inline constexpr char SkillInfo_WarroirClassSkill[] = "SkillInfo_WarroirClassSkill";
inline constexpr char SkillInfo_PriestClassSkill[] = "SkillInfo_PriestClassSkill";
inline constexpr char SkillInfo_MageClassSkill[] = "SkillInfo_MageClassSkill";
inline constexpr char SkillInfo_RogueClassSkill[] = "SkillInfo_RogueClassSkill";
inline constexpr char SkillInfo_PaladinClassSkill[] = "SkillInfo_PaladinClassSkill";
inline constexpr char SkillInfo_ShamanClassSkill[] = "SkillInfo_ShamanClassSkill";
inline constexpr char SkillInfo_WarlockClassSkill[] = "SkillInfo_WarlockClassSkill";
inline constexpr char SkillInfo_HunterClassSkill[] = "SkillInfo_HunterClassSkill";
// None is a real key with an entry of its own, so looking it up does not give an empty text by
// itself; the result is whatever the table holds, or the key when it holds nothing.
inline constexpr char BattleEffect_None[] = "BattleEffect_None";
inline constexpr char BattleEffect_Crit[] = "BattleEffect_Crit";
inline constexpr char BattleEffect_Dodge[] = "BattleEffect_Dodge";
inline constexpr char BattleEffect_HealthSteal[] = "BattleEffect_HealthSteal";
inline constexpr char BattleEffect_DamageRebound[] = "BattleEffect_DamageRebound";
inline constexpr char BattleEffect_Stun[] = "BattleEffect_Stun";
inline constexpr char BattleEffect_Death[] = "BattleEffect_Death";
inline constexpr char BattleEffect_Immute[] = "BattleEffect_Immute";
// The only class skill among the battle effects. Joining BattleEffect_ with another class's skill
// gives a key that is not in the list.
inline constexpr char BattleEffect_ShamanClassSkill[] = "BattleEffect_ShamanClassSkill";
// From here on 26 titles alternate with their contents, each pair sharing its ending. In kAll a
// title stands at 259 plus twice its pair number and the content right after it: Gem is pair 1,
// with its title at 261 and its content at 262. A new hint needs both keys, or one half of it will
// show as a raw key.
inline constexpr char HintTitle_Coin[] = "HintTitle_Coin";
inline constexpr char HintContent_Coin[] = "HintContent_Coin";
inline constexpr char HintTitle_Gem[] = "HintTitle_Gem";
inline constexpr char HintContent_Gem[] = "HintContent_Gem";
inline constexpr char HintTitle_Chest[] = "HintTitle_Chest";
inline constexpr char HintContent_Chest[] = "HintContent_Chest";
inline constexpr char HintTitle_Booster[] = "HintTitle_Booster";
inline constexpr char HintContent_Booster[] = "HintContent_Booster";
inline constexpr char HintTitle_JewelKey[] = "HintTitle_JewelKey";
inline constexpr char HintContent_JewelKey[] = "HintContent_JewelKey";
inline constexpr char HintTitle_AncientDebris[] = "HintTitle_AncientDebris";
inline constexpr char HintContent_AncientDebris[] = "HintContent_AncientDebris";
inline constexpr char HintTitle_AncientEssence[] = "HintTitle_AncientEssence";
inline constexpr char HintContent_AncientEssence[] = "HintContent_AncientEssence";
inline constexpr char HintTitle_HeroProofB[] = "HintTitle_HeroProofB";
inline constexpr char HintContent_HeroProofB[] = "HintContent_HeroProofB";
inline constexpr char HintTitle_HeroProofS[] = "HintTitle_HeroProofS";
inline constexpr char HintContent_HeroProofS[] = "HintContent_HeroProofS";
inline constexpr char HintTitle_HeroProofSSR[] = "HintTitle_HeroProofSSR";
inline constexpr char HintContent_HeroProofSSR[] = "HintContent_HeroProofSSR";
inline constexpr char HintTitle_SecretStoneA[] = "HintTitle_SecretStoneA";
inline constexpr char HintContent_SecretStoneA[] = "HintContent_SecretStoneA";
inline constexpr char HintTitle_SecretStoneSS[] = "HintTitle_SecretStoneSS";
inline constexpr char HintContent_SecretStoneSS[] = "HintContent_SecretStoneSS";
// HintTitle_Jewel is the beginning of HintTitle_JewelKey, and HintTitle_Relic of
// HintTitle_RelicDebris, and the contents behave the same way. Compare complete keys when choosing
// a hint.
inline constexpr char HintTitle_Jewel[] = "HintTitle_Jewel";
inline constexpr char HintContent_Jewel[] = "HintContent_Jewel";
inline constexpr char HintTitle_Rune[] = "HintTitle_Rune";
inline constexpr char HintContent_Rune[] = "HintContent_Rune";
inline constexpr char HintTitle_Relic[] = "HintTitle_Relic";
inline constexpr char HintContent_Relic[] = "HintContent_Relic";
// This pair and the RelicDebris pair have no Common_ key with the same ending, unlike the fifteen
// pairs before them. Do not derive a name key from these two.
inline constexpr char HintTitle_HeroRoadRoll[] = "HintTitle_HeroRoadRoll";
inline constexpr char HintContent_HeroRoadRoll[] = "HintContent_HeroRoadRoll";
inline constexpr char HintTitle_RelicDebris[] = "HintTitle_RelicDebris";
inline constexpr char HintContent_RelicDebris[] = "HintContent_RelicDebris";
// The last nine pairs end like the nine SkillInfo_ keys and come in the same order, so the ending
// of a skill's key serves all three prefixes.
inline constexpr char HintTitle_NormalAttack[] = "HintTitle_NormalAttack";
inline constexpr char HintContent_NormalAttack[] = "HintContent_NormalAttack";
inline constexpr char HintTitle_WarroirClassSkill[] = "HintTitle_WarroirClassSkill";
inline constexpr char HintContent_WarroirClassSkill[] = "HintContent_WarroirClassSkill";
inline constexpr char HintTitle_PriestClassSkill[] = "HintTitle_PriestClassSkill";
inline constexpr char HintContent_PriestClassSkill[] = "HintContent_PriestClassSkill";
inline constexpr char HintTitle_MageClassSkill[] = "HintTitle_MageClassSkill";
inline constexpr char HintContent_MageClassSkill[] = "HintContent_MageClassSkill";
inline constexpr char HintTitle_RogueClassSkill[] = "HintTitle_RogueClassSkill";
inline constexpr char HintContent_RogueClassSkill[] = "HintContent_RogueClassSkill";
inline constexpr char HintTitle_PaladinClassSkill[] = "HintTitle_PaladinClassSkill";
inline constexpr char HintContent_PaladinClassSkill[] = "HintContent_PaladinClassSkill";
inline constexpr char HintTitle_ShamanClassSkill[] = "HintTitle_ShamanClassSkill";
inline constexpr char HintContent_ShamanClassSkill[] = "HintContent_ShamanClassSkill";
inline constexpr char HintTitle_WarlockClassSkill[] = "HintTitle_WarlockClassSkill";
inline constexpr char HintContent_WarlockClassSkill[] = "HintContent_WarlockClassSkill";
inline constexpr char HintTitle_HunterClassSkill[] = "HintTitle_HunterClassSkill";
inline constexpr char HintContent_HunterClassSkill[] = "HintContent_HunterClassSkill";
// LanguageSetting::NotEnoughText expects a key such as this one, not the text found under it. The
// first twelve of these fourteen keys end like the first twelve hint pairs, in the same order, so
// Common_Gem goes with HintTitle_Gem and HintContent_Gem.
inline constexpr char Common_Coin[] = "Common_Coin";
inline constexpr char Common_Gem[] = "Common_Gem";
inline constexpr char Common_Chest[] = "Common_Chest";
inline constexpr char Common_Booster[] = "Common_Booster";
inline constexpr char Common_JewelKey[] = "Common_JewelKey";
inline constexpr char Common_AncientDebris[] = "Common_AncientDebris";
inline constexpr char Common_AncientEssence[] = "Common_AncientEssence";
inline constexpr char Common_HeroProofB[] = "Common_HeroProofB";
inline constexpr char Common_HeroProofS[] = "Common_HeroProofS";
inline constexpr char Common_HeroProofSSR[] = "Common_HeroProofSSR";
inline constexpr char Common_SecretStoneA[] = "Common_SecretStoneA";
inline constexpr char Common_SecretStoneSS[] = "Common_SecretStoneSS";
// Common_ArenaEntry and Common_HeroItem have no hint pair. A hint key joined from their endings
// would come back from GetString as written unless a table defines it.
inline constexpr char Common_ArenaEntry[] = "Common_ArenaEntry";
inline constexpr char Common_HeroItem[] = "Common_HeroItem";
// Jewels have names for these three endings only, the same three that open the AttributeName_ and
// BadgeName_ families.
inline constexpr char JewelName_Health[] = "JewelName_Health";
inline constexpr char JewelName_Attack[] = "JewelName_Attack";
inline constexpr char JewelName_Defense[] = "JewelName_Defense";
// Nine names made of a kind and a grade, but not every combination exists: Balance has C, B, S,
// SSR and UR, while Vigor and Fury have only A and SS. JewelTableName_Vigor_S, for example, is not
// a key, so do not loop over kinds and grades separately.
inline constexpr char JewelTableName_Balance_C[] = "JewelTableName_Balance_C";
inline constexpr char JewelTableName_Balance_B[] = "JewelTableName_Balance_B";
inline constexpr char JewelTableName_Vigor_A[] = "JewelTableName_Vigor_A";
inline constexpr char JewelTableName_Fury_A[] = "JewelTableName_Fury_A";
inline constexpr char JewelTableName_Balance_S[] = "JewelTableName_Balance_S";
inline constexpr char JewelTableName_Vigor_SS[] = "JewelTableName_Vigor_SS";
inline constexpr char JewelTableName_Fury_SS[] = "JewelTableName_Fury_SS";
inline constexpr char JewelTableName_Balance_SSR[] = "JewelTableName_Balance_SSR";
inline constexpr char JewelTableName_Balance_UR[] = "JewelTableName_Balance_UR";
// The eleven endings are those of the first eleven AttributeName_ keys, in the same order. An
// attribute added to the badges needs a key here besides the one it has there.
inline constexpr char BadgeName_Health[] = "BadgeName_Health";
inline constexpr char BadgeName_Attack[] = "BadgeName_Attack";
inline constexpr char BadgeName_Defense[] = "BadgeName_Defense";
inline constexpr char BadgeName_CritChance[] = "BadgeName_CritChance";
inline constexpr char BadgeName_DodgeChance[] = "BadgeName_DodgeChance";
inline constexpr char BadgeName_HealthSteal[] = "BadgeName_HealthSteal";
inline constexpr char BadgeName_CritDamage[] = "BadgeName_CritDamage";
inline constexpr char BadgeName_DamageRebound[] = "BadgeName_DamageRebound";
inline constexpr char BadgeName_StunChance[] = "BadgeName_StunChance";
inline constexpr char BadgeName_DamageReduction[] = "BadgeName_DamageReduction";
inline constexpr char BadgeName_SkillCDReduction[] = "BadgeName_SkillCDReduction";
// The number of relics falls with the grade: five for A and for S, four for SS and for SSR, three
// for UR, 21 in all. A loop that joins grade and number must use the count of its grade, since
// RelicName_RelicUR_4 does not exist.
inline constexpr char RelicName_RelicA_1[] = "RelicName_RelicA_1";
inline constexpr char RelicName_RelicA_2[] = "RelicName_RelicA_2";
inline constexpr char RelicName_RelicA_3[] = "RelicName_RelicA_3";
inline constexpr char RelicName_RelicA_4[] = "RelicName_RelicA_4";
inline constexpr char RelicName_RelicA_5[] = "RelicName_RelicA_5";
inline constexpr char RelicName_RelicS_1[] = "RelicName_RelicS_1";
inline constexpr char RelicName_RelicS_2[] = "RelicName_RelicS_2";
inline constexpr char RelicName_RelicS_3[] = "RelicName_RelicS_3";
inline constexpr char RelicName_RelicS_4[] = "RelicName_RelicS_4";
inline constexpr char RelicName_RelicS_5[] = "RelicName_RelicS_5";
inline constexpr char RelicName_RelicSS_1[] = "RelicName_RelicSS_1";
inline constexpr char RelicName_RelicSS_2[] = "RelicName_RelicSS_2";
inline constexpr char RelicName_RelicSS_3[] = "RelicName_RelicSS_3";
inline constexpr char RelicName_RelicSS_4[] = "RelicName_RelicSS_4";
inline constexpr char RelicName_RelicSSR_1[] = "RelicName_RelicSSR_1";
inline constexpr char RelicName_RelicSSR_2[] = "RelicName_RelicSSR_2";
inline constexpr char RelicName_RelicSSR_3[] = "RelicName_RelicSSR_3";
inline constexpr char RelicName_RelicSSR_4[] = "RelicName_RelicSSR_4";
inline constexpr char RelicName_RelicUR_1[] = "RelicName_RelicUR_1";
inline constexpr char RelicName_RelicUR_2[] = "RelicName_RelicUR_2";
inline constexpr char RelicName_RelicUR_3[] = "RelicName_RelicUR_3";
// The same 21 relics again without the RelicName_ prefix, in the same order, so the two keys of a
// relic are 21 places apart in kAll: RelicName_RelicSS_2 is entry 359 and RelicSS_2 entry 380.
// They are two entries, and a new relic has to appear in both groups.
inline constexpr char RelicA_1[] = "RelicA_1";
inline constexpr char RelicA_2[] = "RelicA_2";
inline constexpr char RelicA_3[] = "RelicA_3";
inline constexpr char RelicA_4[] = "RelicA_4";
inline constexpr char RelicA_5[] = "RelicA_5";
inline constexpr char RelicS_1[] = "RelicS_1";
inline constexpr char RelicS_2[] = "RelicS_2";
inline constexpr char RelicS_3[] = "RelicS_3";
inline constexpr char RelicS_4[] = "RelicS_4";
inline constexpr char RelicS_5[] = "RelicS_5";
// The underscore after the grade matters. Keys starting with RelicS number thirteen, because S, SS
// and SSR all match; keys starting with RelicS_ are the five of grade S.
inline constexpr char RelicSS_1[] = "RelicSS_1";
inline constexpr char RelicSS_2[] = "RelicSS_2";
inline constexpr char RelicSS_3[] = "RelicSS_3";
inline constexpr char RelicSS_4[] = "RelicSS_4";
inline constexpr char RelicSSR_1[] = "RelicSSR_1";
inline constexpr char RelicSSR_2[] = "RelicSSR_2";
inline constexpr char RelicSSR_3[] = "RelicSSR_3";
inline constexpr char RelicSSR_4[] = "RelicSSR_4";
inline constexpr char RelicUR_1[] = "RelicUR_1";
inline constexpr char RelicUR_2[] = "RelicUR_2";
inline constexpr char RelicUR_3[] = "RelicUR_3";
// A complete grid, unlike the jewel tables: eight grades, each with Verdant, Ember and Granite in
// that order. With the grades numbered from D as 0, an entry of kAll is 390 plus three times the
// grade plus the kind. Ember of grade S is 390 + 12 + 1 = 403. A new grade needs three keys, a new
// kind eight.
inline constexpr char RuneName_Verdant_D[] = "RuneName_Verdant_D";
inline constexpr char RuneName_Ember_D[] = "RuneName_Ember_D";
inline constexpr char RuneName_Granite_D[] = "RuneName_Granite_D";
inline constexpr char RuneName_Verdant_C[] = "RuneName_Verdant_C";
inline constexpr char RuneName_Ember_C[] = "RuneName_Ember_C";
inline constexpr char RuneName_Granite_C[] = "RuneName_Granite_C";
inline constexpr char RuneName_Verdant_B[] = "RuneName_Verdant_B";
inline constexpr char RuneName_Ember_B[] = "RuneName_Ember_B";
inline constexpr char RuneName_Granite_B[] = "RuneName_Granite_B";
inline constexpr char RuneName_Verdant_A[] = "RuneName_Verdant_A";
inline constexpr char RuneName_Ember_A[] = "RuneName_Ember_A";
inline constexpr char RuneName_Granite_A[] = "RuneName_Granite_A";
inline constexpr char RuneName_Verdant_S[] = "RuneName_Verdant_S";
inline constexpr char RuneName_Ember_S[] = "RuneName_Ember_S";
inline constexpr char RuneName_Granite_S[] = "RuneName_Granite_S";
inline constexpr char RuneName_Verdant_SS[] = "RuneName_Verdant_SS";
inline constexpr char RuneName_Ember_SS[] = "RuneName_Ember_SS";
inline constexpr char RuneName_Granite_SS[] = "RuneName_Granite_SS";
inline constexpr char RuneName_Verdant_SSR[] = "RuneName_Verdant_SSR";
inline constexpr char RuneName_Ember_SSR[] = "RuneName_Ember_SSR";
inline constexpr char RuneName_Granite_SSR[] = "RuneName_Granite_SSR";
inline constexpr char RuneName_Verdant_UR[] = "RuneName_Verdant_UR";
inline constexpr char RuneName_Ember_UR[] = "RuneName_Ember_UR";
inline constexpr char RuneName_Granite_UR[] = "RuneName_Granite_UR";
// The numbers are not consecutive: 1 and 2, then 10 to 15, then 20. Nine keys exist, so a loop
// from 1 to 9 would ask for seven that are not in the list; go through the constants instead.
inline constexpr char Guide_UI_Tips_1[] = "Guide_UI_Tips_1";
inline constexpr char Guide_UI_Tips_2[] = "Guide_UI_Tips_2";
// Begins with the whole of Guide_UI_Tips_1, as do the next five keys. Compare the complete key,
// because a test on the beginning cannot tell tip 1 from tips 10 to 15.
inline constexpr char Guide_UI_Tips_10[] = "Guide_UI_Tips_10";
inline constexpr char Guide_UI_Tips_11[] = "Guide_UI_Tips_11";
inline constexpr char Guide_UI_Tips_12[] = "Guide_UI_Tips_12";
inline constexpr char Guide_UI_Tips_13[] = "Guide_UI_Tips_13";
inline constexpr char Guide_UI_Tips_14[] = "Guide_UI_Tips_14";
inline constexpr char Guide_UI_Tips_15[] = "Guide_UI_Tips_15";
inline constexpr char Guide_UI_Tips_20[] = "Guide_UI_Tips_20";
// Numbered from 1 to 6 without a gap. Code that counts from 0 has to add one before joining the
// number to the prefix, or its first key would be HeroRoadMode_Difficulty_0, which is not in the
// list.
inline constexpr char HeroRoadMode_Difficulty_1[] = "HeroRoadMode_Difficulty_1";
inline constexpr char HeroRoadMode_Difficulty_2[] = "HeroRoadMode_Difficulty_2";
inline constexpr char HeroRoadMode_Difficulty_3[] = "HeroRoadMode_Difficulty_3";
inline constexpr char HeroRoadMode_Difficulty_4[] = "HeroRoadMode_Difficulty_4";
inline constexpr char HeroRoadMode_Difficulty_5[] = "HeroRoadMode_Difficulty_5";
inline constexpr char HeroRoadMode_Difficulty_6[] = "HeroRoadMode_Difficulty_6";
// Ten names numbered from 1 without a gap and without leading zeros, so sorting them as text puts
// Mission_Name_10 directly after this one. A key joined at run time escapes the compiler's check:
// for an eleventh mission it still builds, and the player would see Mission_Name_11 unless a table
// defines it.
inline constexpr char Mission_Name_1[] = "Mission_Name_1";
inline constexpr char Mission_Name_2[] = "Mission_Name_2";
inline constexpr char Mission_Name_3[] = "Mission_Name_3";
inline constexpr char Mission_Name_4[] = "Mission_Name_4";
inline constexpr char Mission_Name_5[] = "Mission_Name_5";
inline constexpr char Mission_Name_6[] = "Mission_Name_6";
inline constexpr char Mission_Name_7[] = "Mission_Name_7";
inline constexpr char Mission_Name_8[] = "Mission_Name_8";
inline constexpr char Mission_Name_9[] = "Mission_Name_9";
inline constexpr char Mission_Name_10[] = "Mission_Name_10";

// Repeats the constants above in the order of their declaration, from Common_NotEnough at 0 to
// Mission_Name_10 at 438. The count has to grow with the list: one entry too many does not
// compile, but one too few compiles and leaves an empty view at the end, which is no key. A
// constant left out here still works in code, yet a pass over kAll does not see it. The views
// point into the arrays above and copy nothing.
inline constexpr std::array<std::string_view, 439> kAll{
    Common_NotEnough,
    Common_NotEnoughChest,
    Common_NotEnoughJewelKey,
    Common_RequireLevel,
    Common_Unlock_Function,
    Common_MaxLevel,
    Common_AutoBox_CloseTips,
    Common_AutoBox_Start_Tips,
    AutoBox_OpenFinish,
    Sell_Rare_Tips,
    Sell_Better_Tips,
    Treasure_NoBooster,
    Common_ConfirmBuy,
    Jewel_FullStar,
    Relic_LastSlotLocked,
    Relic_UnlockSlotComfirm,
    Rune_NotSelect,
    Rune_NoExplore,
    GuardMode_ReChallenge_Tips,
    HeroRoad_Tips_1,
    HeroRoad_Tips_2,
    HeroRoad_NoChoice_Tips,
    HeroRoad_Buy_Tips,
    HeroRoad_QuitTips,
    Common_Unlock,
    Common_Upgrade,
    Common_Break,
    Common_TopLevel,
    Common_Null,
    Common_Score,
    Common_Layer,
    Common_Remaining_Count,
    Challenge_Remaining_Count,
    Common_Button_NextBattle,
    Common_RelicSlot,
    GuardMode_Time,
    HeroRoadMode_RemainingSteps,
    Badge_NextGrade,
    Badge_LastGrade,
    Badge_TopGrade,
    Relic_Level,
    Relic_Locked,
    Relic_MaxLevel,
    Relic_Equip,
    Relic_Unload,
    Relic_Upgrade,
    Relic_Unlock,
    Jewel_Unlock,
    Rune_Assemble,
    Rune_Attribute,
    Common_Jewel,
    Common_Rune,
    Common_Badge,
    Common_Relic,
    Common_EliteModeName,
    UI_EliteLevelName,
    Common_GuardModeName,
    Common_HeroRoadModeName,
    Common_AttributesIntro_Title,
    Jewel_Detail,
    Rune_Detail,
    Badge_Detail,
    Relic_Detail,
    EliteMode_Detail,
    GuardMode_Detail,
    HeroRoadMode_Detail,
    Common_AttributesIntro_Detail,
    UI_Level,
    UI_Lv,
    UI_ChestCurrentLevel,
    UI_ChestNextLevel,
    UI_ChestMaxLevel,
    UI_RuneMaxLevel,
    UI_CountUnits,
    UI_PerHour,
    UI_DiscountOff,
    UI_MyName,
    UI_On,
    UI_Off,
    UI_Settings,
    UI_Sound,
    UI_Language,
    UI_Close,
    UI_Start,
    UI_Loading,
    UI_Confirm,
    UI_Cancel,
    UI_OK,
    UI_Rewards,
    UI_BonusAttributes,
    UI_TeamAttributes,
    UI_Adventure,
    UI_Chapter,
    UI_Enter,
    UI_Fight,
    UI_LevelRewards,
    UI_ChapterReward,
    UI_FirstWinRewards,
    UI_QuickWin,
    UI_Free,
    UI_Passed,
    UI_WeekBest,
    UI_FloorToFight,
    UI_RewardTable,
    UI_CurrentBuffs,
    UI_ReChallenge,
    UI_ChooseBuff,
    UI_Reroll,
    UI_AllPassed,
    UI_Claimed,
    UI_Victory,
    UI_Defeat,
    UI_Claim,
    UI_Exit,
    UI_Boss,
    UI_Sell,
    UI_Equip,
    UI_AutoOpen,
    UI_AutoOpenUntil,
    UI_TapChest,
    UI_Equipped,
    UI_NewHero,
    UI_LevelUp,
    UI_Continue,
    UI_Skills,
    UI_ChestUpgrade,
    UI_GradeOdds,
    UI_Orders,
    UI_BuyOrder,
    UI_TimeLeft,
    UI_SpeedUp,
    UI_UseBoosters,
    UI_Function_Store,
    UI_Function_PVP,
    UI_Function_Equipment,
    UI_Function_Adventure,
    UI_Function_Explore,
    UI_JewelMosaic,
    UI_JewelExtract,
    UI_JewelSynthesis,
    UI_JewelBuyTables,
    UI_JewelChangeTables,
    UI_JewelAutoEquip,
    UI_JewelBonus,
    UI_JewelChestD,
    UI_JewelChestB,
    UI_JewelSynthesisHint,
    UI_JewelSlots,
    UI_All,
    UI_Open,
    UI_Merge,
    UI_Owned,
    UI_Stars,
    UI_RelicEffects,
    UI_ChooseRelic,
    UI_RelicCurrentEffect,
    UI_RelicNextEffect,
    UI_JuniorWheel,
    UI_SeniorWheel,
    UI_JuniorRoll,
    UI_SeniorRoll,
    UI_FreeRolls,
    UI_WheelDouble,
    UI_WheelMulti,
    UI_WheelLanded,
    UI_Breakdown,
    UI_Explore,
    UI_RuneOffer,
    UI_UpgradeCost,
    UI_BreakdownGain,
    UI_NormalRefresh,
    UI_SpecialRefresh,
    UI_Taken,
    UI_Collect,
    UI_ChooseRune,
    UI_ExploreIncome,
    UI_RuneExploration,
    UI_HeroProofs,
    UI_ChooseDifficulty,
    UI_Played,
    UI_Quit,
    UI_RunBonus,
    UI_Steps,
    UI_StoreMystery,
    UI_StoreMaterials,
    UI_StoreCoins,
    UI_RenewIn,
    UI_Buy,
    UI_Bought,
    UI_Exchange,
    UI_SoldOut,
    UI_Ranking,
    UI_Opponents,
    UI_Challenge,
    UI_SampleHero,
    UI_Mission,
    UI_WelcomeBack,
    UI_AwayFor,
    UI_HoursMinutes,
    UI_WelcomeUpgradeDone,
    UI_WelcomeUpgradeLeft,
    UI_WelcomeEssence,
    UI_WelcomeNewDay,
    UI_WelcomeNewWeek,
    UI_NowOpen,
    UI_ListSeparator,
    UI_ChestUpgradeLeft,
    UI_OpenTen,
    Language_Chinese,
    Language_English,
    Language_TraditionalChinese,
    AttributeName_Health,
    AttributeName_Attack,
    AttributeName_Defense,
    AttributeName_CritChance,
    AttributeName_DodgeChance,
    AttributeName_HealthSteal,
    AttributeName_CritDamage,
    AttributeName_DamageRebound,
    AttributeName_StunChance,
    AttributeName_DamageReduction,
    AttributeName_SkillCDReduction,
    AttributeName_NormalAttackCD,
    AttributeName_NormalAttackSpeed,
    AttributeName_HealthPercent,
    AttributeName_AttackPercent,
    AttributeName_DefensePercent,
    AttributeName_CritIgnore,
    AttributeName_StunIgnore,
    AttributeName_ReboundIgnore,
    AttributeName_DefendIgnore,
    AttributeName_DefendReduce,
    AttributeName_AmlifyDamage,
    ClassName_Warroir,
    ClassName_Priest,
    ClassName_Mage,
    ClassName_Rogue,
    ClassName_Paladin,
    ClassName_Shaman,
    ClassName_Warlock,
    ClassName_Hunter,
    SkillInfo_NormalAttack,
    SkillInfo_WarroirClassSkill,
    SkillInfo_PriestClassSkill,
    SkillInfo_MageClassSkill,
    SkillInfo_RogueClassSkill,
    SkillInfo_PaladinClassSkill,
    SkillInfo_ShamanClassSkill,
    SkillInfo_WarlockClassSkill,
    SkillInfo_HunterClassSkill,
    BattleEffect_None,
    BattleEffect_Crit,
    BattleEffect_Dodge,
    BattleEffect_HealthSteal,
    BattleEffect_DamageRebound,
    BattleEffect_Stun,
    BattleEffect_Death,
    BattleEffect_Immute,
    BattleEffect_ShamanClassSkill,
    HintTitle_Coin,
    HintContent_Coin,
    HintTitle_Gem,
    HintContent_Gem,
    HintTitle_Chest,
    HintContent_Chest,
    HintTitle_Booster,
    HintContent_Booster,
    HintTitle_JewelKey,
    HintContent_JewelKey,
    HintTitle_AncientDebris,
    HintContent_AncientDebris,
    HintTitle_AncientEssence,
    HintContent_AncientEssence,
    HintTitle_HeroProofB,
    HintContent_HeroProofB,
    HintTitle_HeroProofS,
    HintContent_HeroProofS,
    HintTitle_HeroProofSSR,
    HintContent_HeroProofSSR,
    HintTitle_SecretStoneA,
    HintContent_SecretStoneA,
    HintTitle_SecretStoneSS,
    HintContent_SecretStoneSS,
    HintTitle_Jewel,
    HintContent_Jewel,
    HintTitle_Rune,
    HintContent_Rune,
    HintTitle_Relic,
    HintContent_Relic,
    HintTitle_HeroRoadRoll,
    HintContent_HeroRoadRoll,
    HintTitle_RelicDebris,
    HintContent_RelicDebris,
    HintTitle_NormalAttack,
    HintContent_NormalAttack,
    HintTitle_WarroirClassSkill,
    HintContent_WarroirClassSkill,
    HintTitle_PriestClassSkill,
    HintContent_PriestClassSkill,
    HintTitle_MageClassSkill,
    HintContent_MageClassSkill,
    HintTitle_RogueClassSkill,
    HintContent_RogueClassSkill,
    HintTitle_PaladinClassSkill,
    HintContent_PaladinClassSkill,
    HintTitle_ShamanClassSkill,
    HintContent_ShamanClassSkill,
    HintTitle_WarlockClassSkill,
    HintContent_WarlockClassSkill,
    HintTitle_HunterClassSkill,
    HintContent_HunterClassSkill,
    Common_Coin,
    Common_Gem,
    Common_Chest,
    Common_Booster,
    Common_JewelKey,
    Common_AncientDebris,
    Common_AncientEssence,
    Common_HeroProofB,
    Common_HeroProofS,
    Common_HeroProofSSR,
    Common_SecretStoneA,
    Common_SecretStoneSS,
    Common_ArenaEntry,
    Common_HeroItem,
    JewelName_Health,
    JewelName_Attack,
    JewelName_Defense,
    JewelTableName_Balance_C,
    JewelTableName_Balance_B,
    JewelTableName_Vigor_A,
    JewelTableName_Fury_A,
    JewelTableName_Balance_S,
    JewelTableName_Vigor_SS,
    JewelTableName_Fury_SS,
    JewelTableName_Balance_SSR,
    JewelTableName_Balance_UR,
    BadgeName_Health,
    BadgeName_Attack,
    BadgeName_Defense,
    BadgeName_CritChance,
    BadgeName_DodgeChance,
    BadgeName_HealthSteal,
    BadgeName_CritDamage,
    BadgeName_DamageRebound,
    BadgeName_StunChance,
    BadgeName_DamageReduction,
    BadgeName_SkillCDReduction,
    RelicName_RelicA_1,
    RelicName_RelicA_2,
    RelicName_RelicA_3,
    RelicName_RelicA_4,
    RelicName_RelicA_5,
    RelicName_RelicS_1,
    RelicName_RelicS_2,
    RelicName_RelicS_3,
    RelicName_RelicS_4,
    RelicName_RelicS_5,
    RelicName_RelicSS_1,
    RelicName_RelicSS_2,
    RelicName_RelicSS_3,
    RelicName_RelicSS_4,
    RelicName_RelicSSR_1,
    RelicName_RelicSSR_2,
    RelicName_RelicSSR_3,
    RelicName_RelicSSR_4,
    RelicName_RelicUR_1,
    RelicName_RelicUR_2,
    RelicName_RelicUR_3,
    RelicA_1,
    RelicA_2,
    RelicA_3,
    RelicA_4,
    RelicA_5,
    RelicS_1,
    RelicS_2,
    RelicS_3,
    RelicS_4,
    RelicS_5,
    RelicSS_1,
    RelicSS_2,
    RelicSS_3,
    RelicSS_4,
    RelicSSR_1,
    RelicSSR_2,
    RelicSSR_3,
    RelicSSR_4,
    RelicUR_1,
    RelicUR_2,
    RelicUR_3,
    RuneName_Verdant_D,
    RuneName_Ember_D,
    RuneName_Granite_D,
    RuneName_Verdant_C,
    RuneName_Ember_C,
    RuneName_Granite_C,
    RuneName_Verdant_B,
    RuneName_Ember_B,
    RuneName_Granite_B,
    RuneName_Verdant_A,
    RuneName_Ember_A,
    RuneName_Granite_A,
    RuneName_Verdant_S,
    RuneName_Ember_S,
    RuneName_Granite_S,
    RuneName_Verdant_SS,
    RuneName_Ember_SS,
    RuneName_Granite_SS,
    RuneName_Verdant_SSR,
    RuneName_Ember_SSR,
    RuneName_Granite_SSR,
    RuneName_Verdant_UR,
    RuneName_Ember_UR,
    RuneName_Granite_UR,
    Guide_UI_Tips_1,
    Guide_UI_Tips_2,
    Guide_UI_Tips_10,
    Guide_UI_Tips_11,
    Guide_UI_Tips_12,
    Guide_UI_Tips_13,
    Guide_UI_Tips_14,
    Guide_UI_Tips_15,
    Guide_UI_Tips_20,
    HeroRoadMode_Difficulty_1,
    HeroRoadMode_Difficulty_2,
    HeroRoadMode_Difficulty_3,
    HeroRoadMode_Difficulty_4,
    HeroRoadMode_Difficulty_5,
    HeroRoadMode_Difficulty_6,
    Mission_Name_1,
    Mission_Name_2,
    Mission_Name_3,
    Mission_Name_4,
    Mission_Name_5,
    Mission_Name_6,
    Mission_Name_7,
    Mission_Name_8,
    Mission_Name_9,
    Mission_Name_10,
};

}  // namespace TextKey
