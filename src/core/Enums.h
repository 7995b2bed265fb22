/*
 * Defines the game's enumerations with fixed 32-bit numbers and declares, for each, the
 * EnumEntries overload that links it to its names. Through these overloads the templates of
 * EnumNames.h convert between member, name and number. ToInt gives the number of a value, and
 * EnumFromNumber goes back and rejects numbers that are not members, which a plain cast does not.
 * A new member takes a number unused in its enumeration and a row in Enums.cpp.
 */
#pragma once
#include <cstdint>
#include <span>

#include "core/EnumNames.h"

// The numbers are stored in save files and must never change; the member
// names are map keys in save files and cells of the configuration tables.
namespace Vandrel::QM::Core {

// Zero is not a member, so a value-initialised AttributeType has an empty EnumName and the
// EnumText "0".
enum class AttributeType : std::int32_t {
  Health = 1,
  Attack = 2,
  Defense = 3,
  CritChance = 11,
  DodgeChance = 12,
  HealthSteal = 13,
  CritDamage = 14,
  DamageRebound = 15,
  StunChance = 16,
  DamageReduction = 17,
  SkillCDReduction = 18,
  NormalAttackCD = 51,
  NormalAttackSpeed = 52,
  HealthPercent = 53,
  AttackPercent = 54,
  DefensePercent = 55,
  CritIgnore = 56,
  StunIgnore = 57,
  ReboundIgnore = 58,
  DefendIgnore = 59,
  DefendReduce = 60,
  AmlifyDamage = 61,
};

// The numbers rise from D to UR, so comparing two grades with < follows this order: A (4) is less
// than SS (6).
enum class ItemGrade : std::int32_t { D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6, SSR = 7, UR = 8 };

enum class ItemCategory : std::int32_t { Hero = 1, Special = 2 };

// Warroir to Hunter take 1 to 8, and the class skills in SkillType and BattleVFX follow the same
// order.
enum class ItemType : std::int32_t {
  Warroir = 1,  // spelled as saves and tables hold it (a map key)
  Priest = 2,
  Mage = 3,
  Rogue = 4,
  Paladin = 5,
  Shaman = 6,
  Warlock = 7,
  Hunter = 8,
  Mount = 21,
  Fish = 22,
  Wing = 23,
  JewelsSystem = 24,
  Relic = 25,
  Jewel = 51,
  JewelTable = 52,
};

// Each class skill is its ItemType number plus 10: Mage is 3 and MageClassSkill is 13.
enum class SkillType : std::int32_t {
  NormalAttack = 1,
  WarroirClassSkill = 11,  // spelled as saves and tables hold it (a map key of allSkills)
  PriestClassSkill = 12,
  MageClassSkill = 13,
  RogueClassSkill = 14,
  PaladinClassSkill = 15,
  ShamanClassSkill = 16,
  WarlockClassSkill = 17,
  HunterClassSkill = 18,
};

// Separate from ItemType even where names agree: Jewel is 13 here and 51 there, so cast neither
// into the other.
enum class MaterialItemType : std::int32_t {
  Coin = 1,
  Gem = 2,
  Chest = 3,
  Booster = 4,
  JewelKey = 5,
  AncientDebris = 6,
  AncientEssence = 7,
  HeroProofB = 8,
  HeroProofS = 9,
  HeroProofSSR = 10,
  SecretStoneA = 11,
  SecretStoneSS = 12,
  Jewel = 13,
  Rune = 14,
  Relic = 15,
  ArenaEntry = 16,
  HeroItem = 17,
};

enum class BattleMode : std::int32_t {
  ChapterMode = 1,
  EliteMode = 2,
  GuardMode = 3,
  HeroRoadElite = 4,
  HeroRoadBoss = 5,
  Challenge = 6,
};

enum class MainFunctionType : std::int32_t { Store = 1, PVP = 2, Equipment = 3, Adventure = 4, Explore = 5 };

// A value-initialised DamageType is NoType, a named member.
enum class DamageType : std::int32_t { NoType = 0, NormalAttack = 1, SkillAttack = 2 };

// HealthSteal and DamageRebound are 3 and 4 here but 13 and 15 in AttributeType; convert by
// member, not by number.
enum class TriggeredBattleAbility : std::int32_t {
  None = 0,
  Crit = 1,
  Dodge = 2,
  HealthSteal = 3,
  DamageRebound = 4,
  Stun = 5,
  Death = 6,
  Immute = 7,
  ShamanClassSkill = 51,
};

// Where a relic buff has Temp and Lock forms, they take the next two numbers: Relic_AttackCurse is
// 9, its Temp 10 and its Lock 11.
enum class BattleBuff : std::int32_t {
  WarroirClassSkill = 1,
  RogueClassSkill = 2,
  PaladinClassSkill = 3,
  ShamanClassSkill = 4,
  Relic_ForestRibirth = 5,
  Relic_CritWarmBlood = 6,
  Relic_CritWarmBloodTemp = 7,
  Relic_CritWarmBloodLock = 8,
  Relic_AttackCurse = 9,
  Relic_AttackCurseTemp = 10,
  Relic_AttackCurseLock = 11,
  Relic_RefreshSkill = 12,
  Relic_CritDoubleCritDamage = 13,
  Relic_KillLowBloodEmeny = 14,
  Relic_UnlockDodgeLimit = 15,
  Relic_AutoRecover = 16,
  Relic_CritAttackSpeed = 17,
  Relic_CritAttackSpeedTemp = 18,
  Relic_CritAttackSpeedLock = 19,
  Relic_DodgeImmute = 20,
  Relic_DodgeImmuteTemp = 21,
  Relic_DodgeImmuteLock = 22,
  Relic_IgnoreCrit = 23,
  Relic_IgnoreStun = 24,
  Relic_IgnoreRebound = 25,
  Relic_IgnoreDefend = 26,
  Relic_DefenseReduce = 27,
};

enum class IntervalBattlebuff : std::int32_t { WarlockClassSkill = 1, AutoRecover = 2 };

// The SkillRelease members are the ItemType number plus 50: Hunter is 8 and
// SkillRelease_HunterClassSkill is 58.
enum class BattleVFX : std::int32_t {
  Damaged_NormalAttack = 1,
  HpRecover = 2,
  Debuffed_Stun = 3,
  Damaged_DamageRebound = 4,
  Debuffed_WarlockClassSkill = 5,
  AbilityTrigged_Crit = 21,
  AbilityTrigged_Dodge = 22,
  SkillRelease_WarroirClassSkill = 51,
  SkillRelease_PriestClassSkill = 52,
  SkillRelease_MageClassSkill = 53,
  SkillRelease_RogueClassSkill = 54,
  SkillRelease_PaladinClassSkill = 55,
  SkillRelease_ShamanClassSkill = 56,
  SkillRelease_WarlockClassSkill = 57,
  SkillRelease_HunterClassSkill = 58,
  RelicTrigger_Rebirth = 80,
  RelicTrigger_AttackImprove = 81,
  RelicTrigger_AttackCurse = 82,
  RelicTrigger_RefreshSkill = 83,
  RelicTrigger_DoubleCrit = 84,
  RelicTrigger_KillLowBlood = 85,
  RelicTrigger_CritSpeedUp = 86,
  RelicTrigger_DodgeImmute = 87,
};

// Click is 0, so a value-initialised AudioType cannot be told from a deliberate Click.
enum class AudioType : std::int32_t {
  Click = 0,
  Close = 1,
  BGM = 2,
  Open = 3,
  CanBuy = 4,
  CantBuy = 5,
  Battle = 6,
  SellHero = 7,
  PlayerUpgrade = 8,
  NormalAttack = 9,
};

// Member names, in declaration order (see EnumNames.h).
std::span<const EnumEntry<AttributeType>> EnumEntries(AttributeType);
std::span<const EnumEntry<ItemGrade>> EnumEntries(ItemGrade);
std::span<const EnumEntry<ItemCategory>> EnumEntries(ItemCategory);
std::span<const EnumEntry<ItemType>> EnumEntries(ItemType);
std::span<const EnumEntry<SkillType>> EnumEntries(SkillType);
std::span<const EnumEntry<MaterialItemType>> EnumEntries(MaterialItemType);
std::span<const EnumEntry<BattleMode>> EnumEntries(BattleMode);
std::span<const EnumEntry<MainFunctionType>> EnumEntries(MainFunctionType);
std::span<const EnumEntry<DamageType>> EnumEntries(DamageType);
std::span<const EnumEntry<TriggeredBattleAbility>> EnumEntries(TriggeredBattleAbility);
std::span<const EnumEntry<BattleBuff>> EnumEntries(BattleBuff);
std::span<const EnumEntry<IntervalBattlebuff>> EnumEntries(IntervalBattlebuff);
std::span<const EnumEntry<BattleVFX>> EnumEntries(BattleVFX);
std::span<const EnumEntry<AudioType>> EnumEntries(AudioType);

// The number stored for an enumeration value.
template <class E>
constexpr std::int32_t ToInt(E value) {
  // The cast does not check membership: ToInt(ItemGrade::SSR) is 7, and a value outside the list
  // yields its raw number.
  return static_cast<std::int32_t>(value);
}

}  // namespace Vandrel::QM::Core
