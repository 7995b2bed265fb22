#pragma once
#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "player/PlayerManager.h"
#include "support/TestEnv.h"

// The build's tables, except that every elite level prices its quick wins of
// a day at 0, 10 and 20 gems. Events are recorded by name without the
// "eGameEvent_" prefix; a guard offer is recorded with its size
// ("GuardModeShowChangeBuff:3").
class ModesTest : public TestEnv {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The facade, created (loading the saves) on first use.
  PlayerManager& Player();
  PlayerManager& RestartPlayer();

  void Record(std::initializer_list<Vandrel::Game::Common::EGameEvent> watched);

  std::vector<std::string> events;
  std::string tableRoot;

 private:
  std::unique_ptr<PlayerManager> player_;
};
