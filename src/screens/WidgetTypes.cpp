/*
 * Pairs each enumerator with its text and hands the pairs out as spans, one overload per enum. The
 * tables are constants with static storage, so a returned span stays valid for the whole run.
 */
#include "screens/WidgetTypes.h"

#include <array>

using Vandrel::QM::Core::EnumEntry;

namespace {

// The size is written out: a missing row would leave a zeroed entry at the end, an extra one fails
// to compile. Raise it with each new enumerator.
constexpr std::array<EnumEntry<InfoType>, 9> kInfoTypeEntries{{
    {InfoType::None, "None"},
    {InfoType::Jewel, "Jewel"},
    {InfoType::Rune, "Rune"},
    {InfoType::Badge, "Badge"},
    {InfoType::Relic, "Relic"},
    {InfoType::EliteMode, "EliteMode"},
    {InfoType::GuardMode, "GuardMode"},
    {InfoType::HeroRoadMode, "HeroRoadMode"},
    {InfoType::AttributesIntro, "AttributesIntro"},
}};

// Position is not value: HeroRoadRoll sits at index 15 but has the value 20, so entries must be
// matched by their value field. The texts repeat the enumerators letter for letter,
// WarroirClassSkill included.
constexpr std::array<EnumEntry<HintType>, 26> kHintTypeEntries{{
    {HintType::Coin, "Coin"},
    {HintType::Gem, "Gem"},
    {HintType::Chest, "Chest"},
    {HintType::Booster, "Booster"},
    {HintType::JewelKey, "JewelKey"},
    {HintType::AncientDebris, "AncientDebris"},
    {HintType::AncientEssence, "AncientEssence"},
    {HintType::HeroProofB, "HeroProofB"},
    {HintType::HeroProofS, "HeroProofS"},
    {HintType::HeroProofSSR, "HeroProofSSR"},
    {HintType::SecretStoneA, "SecretStoneA"},
    {HintType::SecretStoneSS, "SecretStoneSS"},
    {HintType::Jewel, "Jewel"},
    {HintType::Rune, "Rune"},
    {HintType::Relic, "Relic"},
    {HintType::HeroRoadRoll, "HeroRoadRoll"},
    {HintType::RelicDebris, "RelicDebris"},
    {HintType::NormalAttack, "NormalAttack"},
    {HintType::WarroirClassSkill, "WarroirClassSkill"},
    {HintType::PriestClassSkill, "PriestClassSkill"},
    {HintType::MageClassSkill, "MageClassSkill"},
    {HintType::RogueClassSkill, "RogueClassSkill"},
    {HintType::PaladinClassSkill, "PaladinClassSkill"},
    {HintType::ShamanClassSkill, "ShamanClassSkill"},
    {HintType::WarlockClassSkill, "WarlockClassSkill"},
    {HintType::HunterClassSkill, "HunterClassSkill"},
}};

}  // namespace

// The argument's value is ignored; its type alone picks the table.
std::span<const EnumEntry<InfoType>> EnumEntries(InfoType) { return kInfoTypeEntries; }
std::span<const EnumEntry<HintType>> EnumEntries(HintType) { return kHintTypeEntries; }
