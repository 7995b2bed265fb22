/*
 * Adapts the shared fixture to the mode tests by changing the elite table and recording guard
 * offers.
 */
#include "ModesFixture.h"

#include "core/EventCenter.h"
#include "modes/GuardBuffInfo.h"

using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

void ModesTest::SetUp() {
  FacadeTest::SetUp();
  const std::string elitePath = "MonsterAttributes/Attributes_Levels_EliteMode";
  Json elite = ShippedTable(elitePath);
  // Starts from the shipped rows and replaces one column, so all other elite values stay real.
  for (auto& [level, row] : elite.items()) row["quickWinGemCost"] = "0,10,20";
  WriteTable(elitePath, elite);
}

void ModesTest::Listen(EGameEvent event) {
  // This event carries a list, so it needs a callback of that type; others go to the base.
  if (event != EGameEvent::eGameEvent_GuardModeShowChangeBuff) return FacadeTest::Listen(event);
  EventCenter::AddListener(
      Vandrel::Game::Common::UncheckedEvent{event},
      Callback<std::vector<GuardBuffInfo>>(this, event, [this](const std::vector<GuardBuffInfo>& offer) {
        events.push_back("GuardModeShowChangeBuff:" + std::to_string(offer.size()));
      }));
}
