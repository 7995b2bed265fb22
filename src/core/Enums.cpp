/*
 * Holds the name tables of the enumerations in Enums.h and hands them out through EnumEntries. The
 * templates in EnumNames.h choose an overload by the type of its argument, then search the
 * returned rows from first to last, by value when writing and by name or number when reading. The
 * tables are constant and live as long as the program, so the spans and the names in them can be
 * kept. A new member needs its row here as well as its enumerator, since the compiler does not
 * compare the two.
 */
#include "core/Enums.h"

#include <array>

namespace Vandrel::QM::Core {

namespace {

// The stated size must equal the number of rows. Too small a size fails to compile, but too large
// a size fills the rest with rows of value 0 and an empty name, and EnumFromNumber would then
// accept 0 as a member. A member without a row has no name: EnumText writes its number, and
// EnumFromNumber rejects that number.
constexpr std::array<EnumEntry<AttributeType>, 22> kAttributeTypeEntries{{
    {AttributeType::Health, "Health"},
    {AttributeType::Attack, "Attack"},
    {AttributeType::Defense, "Defense"},
    {AttributeType::CritChance, "CritChance"},
    {AttributeType::DodgeChance, "DodgeChance"},
    {AttributeType::HealthSteal, "HealthSteal"},
    {AttributeType::CritDamage, "CritDamage"},
    {AttributeType::DamageRebound, "DamageRebound"},
    {AttributeType::StunChance, "StunChance"},
    {AttributeType::DamageReduction, "DamageReduction"},
    {AttributeType::SkillCDReduction, "SkillCDReduction"},
    {AttributeType::NormalAttackCD, "NormalAttackCD"},
    {AttributeType::NormalAttackSpeed, "NormalAttackSpeed"},
    {AttributeType::HealthPercent, "HealthPercent"},
    {AttributeType::AttackPercent, "AttackPercent"},
    {AttributeType::DefensePercent, "DefensePercent"},
    {AttributeType::CritIgnore, "CritIgnore"},
    {AttributeType::StunIgnore, "StunIgnore"},
    {AttributeType::ReboundIgnore, "ReboundIgnore"},
    {AttributeType::DefendIgnore, "DefendIgnore"},
    {AttributeType::DefendReduce, "DefendReduce"},
    {AttributeType::AmlifyDamage, "AmlifyDamage"},
}};

// Names are compared whole, so "S", "SS" and "SSR" do not match one another. The text "5" matches
// no name, is then parsed as a number and gives S.
constexpr std::array<EnumEntry<ItemGrade>, 8> kItemGradeEntries{{
    {ItemGrade::D, "D"},
    {ItemGrade::C, "C"},
    {ItemGrade::B, "B"},
    {ItemGrade::A, "A"},
    {ItemGrade::S, "S"},
    {ItemGrade::SS, "SS"},
    {ItemGrade::SSR, "SSR"},
    {ItemGrade::UR, "UR"},
}};

// Matching is case-sensitive: "Hero" and "1" both give Hero, while "hero" gives nullopt.
constexpr std::array<EnumEntry<ItemCategory>, 2> kItemCategoryEntries{{
    {ItemCategory::Hero, "Hero"},
    {ItemCategory::Special, "Special"},
}};

// A row's position is not its number: Mount is at index 8 but has the value 21. Find rows by
// comparing the value, as the templates do, never by indexing.
constexpr std::array<EnumEntry<ItemType>, 15> kItemTypeEntries{{
    {ItemType::Warroir, "Warroir"},  // spelled as saved games hold it
    {ItemType::Priest, "Priest"},
    {ItemType::Mage, "Mage"},
    {ItemType::Rogue, "Rogue"},
    {ItemType::Paladin, "Paladin"},
    {ItemType::Shaman, "Shaman"},
    {ItemType::Warlock, "Warlock"},
    {ItemType::Hunter, "Hunter"},
    {ItemType::Mount, "Mount"},
    {ItemType::Fish, "Fish"},
    {ItemType::Wing, "Wing"},
    {ItemType::JewelsSystem, "JewelsSystem"},
    {ItemType::Relic, "Relic"},
    {ItemType::Jewel, "Jewel"},
    {ItemType::JewelTable, "JewelTable"},
}};

// The quoted string is what lookups read and write, not the enumerator. Renaming an enumerator
// leaves stored text valid as long as the string stays the same; changing the string makes text
// already stored under it unreadable.
constexpr std::array<EnumEntry<SkillType>, 9> kSkillTypeEntries{{
    {SkillType::NormalAttack, "NormalAttack"},
    {SkillType::WarroirClassSkill, "WarroirClassSkill"},  // spelled as saved games hold it
    {SkillType::PriestClassSkill, "PriestClassSkill"},
    {SkillType::MageClassSkill, "MageClassSkill"},
    {SkillType::RogueClassSkill, "RogueClassSkill"},
    {SkillType::PaladinClassSkill, "PaladinClassSkill"},
    {SkillType::ShamanClassSkill, "ShamanClassSkill"},
    {SkillType::WarlockClassSkill, "WarlockClassSkill"},
    {SkillType::HunterClassSkill, "HunterClassSkill"},
}};

// Jewel and Relic are also names in ItemType, with other numbers. "Relic" read as MaterialItemType
// is 15 but read as ItemType is 25, so the caller must name the right enumeration.
constexpr std::array<EnumEntry<MaterialItemType>, 17> kMaterialItemTypeEntries{{
    {MaterialItemType::Coin, "Coin"},
    {MaterialItemType::Gem, "Gem"},
    {MaterialItemType::Chest, "Chest"},
    {MaterialItemType::Booster, "Booster"},
    {MaterialItemType::JewelKey, "JewelKey"},
    {MaterialItemType::AncientDebris, "AncientDebris"},
    {MaterialItemType::AncientEssence, "AncientEssence"},
    {MaterialItemType::HeroProofB, "HeroProofB"},
    {MaterialItemType::HeroProofS, "HeroProofS"},
    {MaterialItemType::HeroProofSSR, "HeroProofSSR"},
    {MaterialItemType::SecretStoneA, "SecretStoneA"},
    {MaterialItemType::SecretStoneSS, "SecretStoneSS"},
    {MaterialItemType::Jewel, "Jewel"},
    {MaterialItemType::Rune, "Rune"},
    {MaterialItemType::Relic, "Relic"},
    {MaterialItemType::ArenaEntry, "ArenaEntry"},
    {MaterialItemType::HeroItem, "HeroItem"},
}};

// Writing accepts more than reading does. A BattleMode holding 7 is written by EnumText as "7",
// but EnumFromName finds no member 7 and returns nullopt.
constexpr std::array<EnumEntry<BattleMode>, 6> kBattleModeEntries{{
    {BattleMode::ChapterMode, "ChapterMode"},
    {BattleMode::EliteMode, "EliteMode"},
    {BattleMode::GuardMode, "GuardMode"},
    {BattleMode::HeroRoadElite, "HeroRoadElite"},
    {BattleMode::HeroRoadBoss, "HeroRoadBoss"},
    {BattleMode::Challenge, "Challenge"},
}};

// EnumMembers returns the rows in this order, so a loop over them visits Store first and Explore
// last. Reordering the rows changes such loops but not the lookups.
constexpr std::array<EnumEntry<MainFunctionType>, 5> kMainFunctionTypeEntries{{
    {MainFunctionType::Store, "Store"},
    {MainFunctionType::PVP, "PVP"},
    {MainFunctionType::Equipment, "Equipment"},
    {MainFunctionType::Adventure, "Adventure"},
    {MainFunctionType::Explore, "Explore"},
}};

// Zero is a real member here: EnumName gives "NoType" for it, not the empty text that marks an
// unknown value.
constexpr std::array<EnumEntry<DamageType>, 3> kDamageTypeEntries{{
    {DamageType::NoType, "NoType"},
    {DamageType::NormalAttack, "NormalAttack"},
    {DamageType::SkillAttack, "SkillAttack"},
}};

// "None" is an ordinary name, so None can be told from a value without a row. The numbers jump
// from 7 to 51, so 8 gives nullopt although the table has nine rows.
constexpr std::array<EnumEntry<TriggeredBattleAbility>, 9> kTriggeredBattleAbilityEntries{{
    {TriggeredBattleAbility::None, "None"},
    {TriggeredBattleAbility::Crit, "Crit"},
    {TriggeredBattleAbility::Dodge, "Dodge"},
    {TriggeredBattleAbility::HealthSteal, "HealthSteal"},
    {TriggeredBattleAbility::DamageRebound, "DamageRebound"},
    {TriggeredBattleAbility::Stun, "Stun"},
    {TriggeredBattleAbility::Death, "Death"},
    {TriggeredBattleAbility::Immute, "Immute"},
    {TriggeredBattleAbility::ShamanClassSkill, "ShamanClassSkill"},
}};

// The Relic_ prefix is part of the name. "Relic_AutoRecover" is found here and "AutoRecover" is
// not; the latter is a name of IntervalBattlebuff.
constexpr std::array<EnumEntry<BattleBuff>, 27> kBattleBuffEntries{{
    {BattleBuff::WarroirClassSkill, "WarroirClassSkill"},
    {BattleBuff::RogueClassSkill, "RogueClassSkill"},
    {BattleBuff::PaladinClassSkill, "PaladinClassSkill"},
    {BattleBuff::ShamanClassSkill, "ShamanClassSkill"},
    {BattleBuff::Relic_ForestRibirth, "Relic_ForestRibirth"},
    {BattleBuff::Relic_CritWarmBlood, "Relic_CritWarmBlood"},
    {BattleBuff::Relic_CritWarmBloodTemp, "Relic_CritWarmBloodTemp"},
    {BattleBuff::Relic_CritWarmBloodLock, "Relic_CritWarmBloodLock"},
    {BattleBuff::Relic_AttackCurse, "Relic_AttackCurse"},
    {BattleBuff::Relic_AttackCurseTemp, "Relic_AttackCurseTemp"},
    {BattleBuff::Relic_AttackCurseLock, "Relic_AttackCurseLock"},
    {BattleBuff::Relic_RefreshSkill, "Relic_RefreshSkill"},
    {BattleBuff::Relic_CritDoubleCritDamage, "Relic_CritDoubleCritDamage"},
    {BattleBuff::Relic_KillLowBloodEmeny, "Relic_KillLowBloodEmeny"},
    {BattleBuff::Relic_UnlockDodgeLimit, "Relic_UnlockDodgeLimit"},
    {BattleBuff::Relic_AutoRecover, "Relic_AutoRecover"},
    {BattleBuff::Relic_CritAttackSpeed, "Relic_CritAttackSpeed"},
    {BattleBuff::Relic_CritAttackSpeedTemp, "Relic_CritAttackSpeedTemp"},
    {BattleBuff::Relic_CritAttackSpeedLock, "Relic_CritAttackSpeedLock"},
    {BattleBuff::Relic_DodgeImmute, "Relic_DodgeImmute"},
    {BattleBuff::Relic_DodgeImmuteTemp, "Relic_DodgeImmuteTemp"},
    {BattleBuff::Relic_DodgeImmuteLock, "Relic_DodgeImmuteLock"},
    {BattleBuff::Relic_IgnoreCrit, "Relic_IgnoreCrit"},
    {BattleBuff::Relic_IgnoreStun, "Relic_IgnoreStun"},
    {BattleBuff::Relic_IgnoreRebound, "Relic_IgnoreRebound"},
    {BattleBuff::Relic_IgnoreDefend, "Relic_IgnoreDefend"},
    {BattleBuff::Relic_DefenseReduce, "Relic_DefenseReduce"},
}};

// WarlockClassSkill is 1 here but 17 in SkillType, so a number means nothing without its
// enumeration.
constexpr std::array<EnumEntry<IntervalBattlebuff>, 2> kIntervalBattlebuffEntries{{
    {IntervalBattlebuff::WarlockClassSkill, "WarlockClassSkill"},
    {IntervalBattlebuff::AutoRecover, "AutoRecover"},
}};

// The values come in separate groups, so a number within the row count need not be a member: 6
// gives nullopt, while 21 gives AbilityTrigged_Crit.
constexpr std::array<EnumEntry<BattleVFX>, 23> kBattleVFXEntries{{
    {BattleVFX::Damaged_NormalAttack, "Damaged_NormalAttack"},
    {BattleVFX::HpRecover, "HpRecover"},
    {BattleVFX::Debuffed_Stun, "Debuffed_Stun"},
    {BattleVFX::Damaged_DamageRebound, "Damaged_DamageRebound"},
    {BattleVFX::Debuffed_WarlockClassSkill, "Debuffed_WarlockClassSkill"},
    {BattleVFX::AbilityTrigged_Crit, "AbilityTrigged_Crit"},
    {BattleVFX::AbilityTrigged_Dodge, "AbilityTrigged_Dodge"},
    {BattleVFX::SkillRelease_WarroirClassSkill, "SkillRelease_WarroirClassSkill"},
    {BattleVFX::SkillRelease_PriestClassSkill, "SkillRelease_PriestClassSkill"},
    {BattleVFX::SkillRelease_MageClassSkill, "SkillRelease_MageClassSkill"},
    {BattleVFX::SkillRelease_RogueClassSkill, "SkillRelease_RogueClassSkill"},
    {BattleVFX::SkillRelease_PaladinClassSkill, "SkillRelease_PaladinClassSkill"},
    {BattleVFX::SkillRelease_ShamanClassSkill, "SkillRelease_ShamanClassSkill"},
    {BattleVFX::SkillRelease_WarlockClassSkill, "SkillRelease_WarlockClassSkill"},
    {BattleVFX::SkillRelease_HunterClassSkill, "SkillRelease_HunterClassSkill"},
    {BattleVFX::RelicTrigger_Rebirth, "RelicTrigger_Rebirth"},
    {BattleVFX::RelicTrigger_AttackImprove, "RelicTrigger_AttackImprove"},
    {BattleVFX::RelicTrigger_AttackCurse, "RelicTrigger_AttackCurse"},
    {BattleVFX::RelicTrigger_RefreshSkill, "RelicTrigger_RefreshSkill"},
    {BattleVFX::RelicTrigger_DoubleCrit, "RelicTrigger_DoubleCrit"},
    {BattleVFX::RelicTrigger_KillLowBlood, "RelicTrigger_KillLowBlood"},
    {BattleVFX::RelicTrigger_CritSpeedUp, "RelicTrigger_CritSpeedUp"},
    {BattleVFX::RelicTrigger_DodgeImmute, "RelicTrigger_DodgeImmute"},
}};

// The values start at 0, so the text "0" reads as Click. A failed read is nullopt and must be
// tested as such, not by comparing the result with zero.
constexpr std::array<EnumEntry<AudioType>, 10> kAudioTypeEntries{{
    {AudioType::Click, "Click"},
    {AudioType::Close, "Close"},
    {AudioType::BGM, "BGM"},
    {AudioType::Open, "Open"},
    {AudioType::CanBuy, "CanBuy"},
    {AudioType::CantBuy, "CantBuy"},
    {AudioType::Battle, "Battle"},
    {AudioType::SellHero, "SellHero"},
    {AudioType::PlayerUpgrade, "PlayerUpgrade"},
    {AudioType::NormalAttack, "NormalAttack"},
}};

}  // namespace

// The parameter has no name because its value is ignored; only its type matters, to select the
// overload. EnumMembers passes E{}, which for most of these enumerations is not even a member.
std::span<const EnumEntry<AttributeType>> EnumEntries(AttributeType) { return kAttributeTypeEntries; }
std::span<const EnumEntry<ItemGrade>> EnumEntries(ItemGrade) { return kItemGradeEntries; }
std::span<const EnumEntry<ItemCategory>> EnumEntries(ItemCategory) { return kItemCategoryEntries; }
// The array converts to a span, which is a pointer and a length, so no rows are copied.
std::span<const EnumEntry<ItemType>> EnumEntries(ItemType) { return kItemTypeEntries; }
std::span<const EnumEntry<SkillType>> EnumEntries(SkillType) { return kSkillTypeEntries; }
std::span<const EnumEntry<MaterialItemType>> EnumEntries(MaterialItemType) { return kMaterialItemTypeEntries; }
std::span<const EnumEntry<BattleMode>> EnumEntries(BattleMode) { return kBattleModeEntries; }
std::span<const EnumEntry<MainFunctionType>> EnumEntries(MainFunctionType) { return kMainFunctionTypeEntries; }
std::span<const EnumEntry<DamageType>> EnumEntries(DamageType) { return kDamageTypeEntries; }
// The overload must stand in the namespace of its enumeration, or argument lookup does not find it
// from the templates.
std::span<const EnumEntry<TriggeredBattleAbility>> EnumEntries(TriggeredBattleAbility) {
  return kTriggeredBattleAbilityEntries;
}
// Returning another enumeration's table by mistake does not compile, because the row type contains
// the enumeration.
std::span<const EnumEntry<BattleBuff>> EnumEntries(BattleBuff) { return kBattleBuffEntries; }
std::span<const EnumEntry<IntervalBattlebuff>> EnumEntries(IntervalBattlebuff) { return kIntervalBattlebuffEntries; }
std::span<const EnumEntry<BattleVFX>> EnumEntries(BattleVFX) { return kBattleVFXEntries; }
// Without an overload an enumeration does not satisfy NamedEnum, and calls to EnumName or
// EnumFromName with it do not compile.
std::span<const EnumEntry<AudioType>> EnumEntries(AudioType) { return kAudioTypeEntries; }

}  // namespace Vandrel::QM::Core
