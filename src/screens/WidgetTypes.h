/*
 * Enums that widgets use to choose what to explain or how to show a value, with access to the name
 * tables of two of them.
 */
#pragma once
#include <cstdint>
#include <span>

#include "core/EnumNames.h"

// Which function an info button explains.
enum class InfoType : std::int32_t {
  None = 0,
  Jewel = 1,
  Rune = 2,
  Badge = 3,
  Relic = 4,
  EliteMode = 5,
  GuardMode = 6,
  HeroRoadMode = 7,
  // The numbers jump from 7 to 11, so counting through the range meets values without an
  // enumerator.
  AttributesIntro = 11,
};

// What a hint button explains.
enum class HintType : std::int32_t {
  // Starts at 1, so a zeroed HintType matches no enumerator.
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
  HeroRoadRoll = 20,
  RelicDebris = 21,
  NormalAttack = 40,
  WarroirClassSkill = 41,
  PriestClassSkill = 42,
  MageClassSkill = 43,
  RogueClassSkill = 44,
  PaladinClassSkill = 45,
  ShamanClassSkill = 46,
  WarlockClassSkill = 47,
  HunterClassSkill = 48,
};

// How an attribute row shows its value.
enum class ValueShowType : std::int32_t { Normal = 0, Percent = 1, Times = 2 };

// Standing in the enums' own namespace, these overloads can be found by argument-dependent lookup
// from templates.
std::span<const Vandrel::QM::Core::EnumEntry<InfoType>> EnumEntries(InfoType);
std::span<const Vandrel::QM::Core::EnumEntry<HintType>> EnumEntries(HintType);
