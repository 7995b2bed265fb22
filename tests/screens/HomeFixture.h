#pragma once
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "core/Attributes.h"
#include "core/EnumNames.h"
#include "core/Item.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "screens/HomeUIControl.h"
#include "screens/UIPopups.h"

// A fresh player (100 chests, level 1), the shared pop-ups and a home screen
// made on first use; tips and the events a test watches are recorded.
class HomeTest : public ScreensTest {
 protected:
  using EGameEvent = Vandrel::Game::Common::EGameEvent;
  using AttributeType = Vandrel::QM::Core::AttributeType;
  using AudioType = Vandrel::QM::Core::AudioType;
  using Item = Vandrel::QM::Core::Item;
  using ItemGrade = Vandrel::QM::Core::ItemGrade;
  using ItemType = Vandrel::QM::Core::ItemType;
  using MaterialItemType = Vandrel::QM::Core::MaterialItemType;

  void SetUp() override {
    ScreensTest::SetUp();
    Engine::SetPresentation(&presentation);
    player = std::make_unique<PlayerManager>();
    popups = std::make_unique<UIPopups>();
    Vandrel::Game::Common::EventCenter::AddListener(
        EGameEvent::eGameEvent_PlaySound, Vandrel::Game::Common::Callback<AudioType>(this, 1, [this](AudioType audio) {
          sounds.push_back(std::string(Vandrel::QM::Core::EnumName(audio)));
        }));
  }
  void TearDown() override {
    homeScreen.reset();
    popups.reset();
    player.reset();
    Engine::SetPresentation(nullptr);
    ScreensTest::TearDown();
  }

  HomeUIControl& Home() {
    if (!homeScreen) homeScreen = std::make_unique<HomeUIControl>();
    return *homeScreen;
  }

  // Counts the broadcasts of an event without payload.
  int& Count(Vandrel::Game::Common::EventOf<> event) {
    auto counter = std::make_shared<int>(0);
    counters.push_back(counter);
    Vandrel::Game::Common::EventCenter::AddListener(
        event, Vandrel::Game::Common::Callback<>(counter.get(), 2, [counter] { ++*counter; }));
    return *counter;
  }

  // Raises the player level one level-up at a time.
  void LevelUpTo(int level) {
    while (player->PlayerLv() < level) player->AddExp(player->LevelUpExp() - player->PlayerExp());
  }

  // A level-1 hero with these base attributes and no specials.
  static std::shared_ptr<Item> Hero(ItemType type, ItemGrade grade, float health, float attack, float defense) {
    return std::make_shared<Item>(std::make_shared<Vandrel::QM::Core::HeroAttributes>(
        type, grade,
        Vandrel::QM::Core::AttributeMap{
            {AttributeType::Health, health}, {AttributeType::Attack, attack}, {AttributeType::Defense, defense}}));
  }

  // The chest gives the odds of this level.
  void SetChestLevel(int level) {
    player->treasureManager->treasureLv = level;
    player->treasureManager->LoadConfig(level);
  }

  RecordingPresentation presentation;
  std::unique_ptr<PlayerManager> player;
  std::unique_ptr<UIPopups> popups;
  std::unique_ptr<HomeUIControl> homeScreen;
  std::vector<std::string> sounds;
  std::vector<std::shared_ptr<int>> counters;
};
