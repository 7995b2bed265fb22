/*
 * Maps the arena's saved state to JSON: a score, an opponent and the arena that holds them. Each
 * SaveForm specialization pairs JSON names with members in its fields tuple, and the arena's form
 * brings in a check on its opponents.
 */
#pragma once
#include <fmt/format.h>

#include "core/SaveForm.h"
#include "modes/FakePlayer.h"
#include "modes/SimPVPManager.h"

template <>
struct SaveForm<Player> {
  using T = Player;
  static constexpr const char* what = "an arena score";
  // The quoted name is the key in the saved JSON. A member may be renamed freely, but changing the
  // string cuts existing saves off from it.
  static constexpr auto fields = std::tuple{SaveField("Score", &T::Score)};
};

template <>
struct SaveForm<FakePlayer> {
  using T = FakePlayer;
  static constexpr const char* what = "an opponent";
  static constexpr auto fields = FieldsAfter<Player>(
      // "LevelPrograss" spelled as saved games hold it
      SaveField("Id", &T::Id), SaveField("Name", &T::Name), SaveField("LevelPrograss", &T::LevelPrograss),
      SaveField("Focus", &T::FocusAttr), SaveField("Potential", &T::Potentiality),
      SaveField("ExtraAttNumber", &T::ExtraAttNumber));
};

template <>
struct SaveForm<SimPVPManager> {
  using T = SimPVPManager;
  // False marks the entry as dropped, after reporting its JSON.
  static bool KeepOpponent(const FakePlayer& opponent, const Json& value) {
    if (SimPVPManager::IsPossibleOpponent(opponent)) return true;
    ReportDropped(fmt::format("SimPVPManager: an opponent that cannot be fought is dropped: {}", DumpJson(value)));
    return false;
  }
  static constexpr const char* what = "the arena";
  static constexpr auto fields = std::tuple{
      SaveField("FakePlayers", &T::FakePlayers, AsSharedList<FakePlayer>{"an opponent", KeepOpponent}),
      SaveField("Challenger", &T::ChallengeId),
      SaveField("MyInfo", &T::MyScore, AsShared{.nullIsNone = false}),
  };
};
