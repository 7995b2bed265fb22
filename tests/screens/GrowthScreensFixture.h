/*
 * Gives a test a player and the records to check its screens against. SetUp installs the
 * presentation before it creates the player and then listens for reward lists; TearDown drops the
 * player first and the presentation after it. Tips are read from the presentation, results from
 * rewardLists, and other events from counters that a test asks for by name.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/EventCenter.h"
#include "core/RewardItem.h"
#include "player/BaseDataManager.h"
#include "player/PlayerManager.h"

// A fresh player for the jewel and relic screens; tips, reward lists and the
// events a test counts are recorded.
class GrowthScreensTest : public ScreensTest {
 protected:
  using EGameEvent = Vandrel::Game::Common::EGameEvent;
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using ItemGrade = Vandrel::QM::Core::ItemGrade;
  using MaterialItemType = Vandrel::QM::Core::MaterialItemType;
  using RewardItem = Vandrel::QM::Core::RewardItem;

  void SetUp() override {
    ScreensTest::SetUp();
    Engine::SetPresentation(&presentation);
    player = std::make_unique<PlayerManager>();
    Vandrel::Game::Common::EventCenter::AddListener(
        EGameEvent::eGameEvent_ShowRewardList,
        Vandrel::Game::Common::Callback<std::vector<RewardItem>, std::string>(
            this, 1, [this](const std::vector<RewardItem>& list, const std::string&) { rewardLists.push_back(list); }));
  }
  void TearDown() override {
    player.reset();
    // The engine was given a pointer to a member of this fixture, so it is cleared before that
    // member dies.
    Engine::SetPresentation(nullptr);
    ScreensTest::TearDown();
  }

  void SetLevel(int level) { player->baseDataManager->playerLv = level; }
  void SetGems(int gems) { player->baseDataManager->gemNum = gems; }

  // Counts the broadcasts of an event without payload.
  int& Count(Vandrel::Game::Common::EventOf<> event) {
    // The counter sits on the heap, shared by the list and the listener, so the returned reference
    // stays valid when a later call makes counters_ grow.
    auto counter = std::make_shared<int>(0);
    counters_.push_back(counter);
    Vandrel::Game::Common::EventCenter::AddListener(
        event, Vandrel::Game::Common::Callback<>(counter.get(), 2, [counter] { ++*counter; }));
    return *counter;
  }

  RecordingPresentation presentation;
  std::unique_ptr<PlayerManager> player;
  std::vector<std::vector<RewardItem>> rewardLists;

 private:
  std::vector<std::shared_ptr<int>> counters_;
};
