#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/Item.h"

class BaseDataManager;

// The upgrade track of one chest level: orders to buy, then a timed upgrade
// that runs on the wall clock (so it goes on while the game is closed).
class TreasureUpgradeInfo {
 public:
  using GradeOdds = std::map<Vandrel::QM::Core::ItemGrade, float>;

  // A saved track is read into this one.
  TreasureUpgradeInfo() = default;
  // A fresh track of a level: no order bought, not upgrading.
  TreasureUpgradeInfo(std::int32_t count, std::int32_t cost, float timeCost, GradeOdds odds, GradeOdds nextLvOdds,
                      bool maxLv);

  // The full duration before the start; afterwards what the wall clock has
  // not yet used up, never below 0.
  float UpgradeTimeLeft() const;
  void StartUpgrade();

  std::int32_t orderCount = 0;
  std::int32_t purchasedOrderCount = 0;
  std::int32_t orderCost = 0;
  float upgradeTimeCost = 0.0f;
  GradeOdds genGradeProbablityDict;
  GradeOdds genGradeProbablityNextLvDict;
  bool isMaxLv = false;
  bool isUpgrading = false;
  DateTime upgradeStartTime = DateTime::MaxValue;
};

// The treasure chest: rolls hero items by the odds of its level and raises its
// level through bought orders and a timed upgrade.
class TreasureManager {
 public:
  using GradeRange = std::pair<std::int32_t, std::int32_t>;  // inclusive roll values

  static constexpr const char* UserDataKey = "TreasureManager";
  static constexpr float BoosterTime = 600.0f;  // seconds removed per booster
  static constexpr std::array<Vandrel::QM::Core::ItemType, 8> randomItemTypes{
      Vandrel::QM::Core::ItemType::Warroir, Vandrel::QM::Core::ItemType::Priest,  Vandrel::QM::Core::ItemType::Mage,
      Vandrel::QM::Core::ItemType::Rogue,   Vandrel::QM::Core::ItemType::Paladin, Vandrel::QM::Core::ItemType::Shaman,
      Vandrel::QM::Core::ItemType::Warlock, Vandrel::QM::Core::ItemType::Hunter,
  };

  // Level 1 with the table's odds.
  static TreasureManager Default();

  // Copies the odds, costs and duration of level lv from the table.
  void LoadConfig(std::int32_t lv);

  Vandrel::QM::Core::ItemGrade GenRandomGrade() const;
  // A hero of a random class at the player's level; nullptr if the class
  // list yields no hero.
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::Item> GenRandomItem(std::int32_t playerLv) const;
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::Item> OpenChest(std::int32_t playerLv) const {
    return GenRandomItem(playerLv);
  }

  [[nodiscard]] bool CanTreasureUpgrade() const;
  // Buys one order with coins; refused when the coins are short, every order
  // is bought, an upgrade runs or the level is the highest.
  [[nodiscard]] bool PurchaseTreasureOrder(BaseDataManager& wallet);
  // Starts the upgrade once every order is bought; refused at the highest
  // level and while an upgrade runs.
  [[nodiscard]] bool UpgradeTreasure();
  // Spends up to costBooster boosters on the running upgrade, never more than
  // it needs; nothing happens unless they could be taken.
  void SpeedUpUpgradeTime(std::int32_t costBooster, BaseDataManager& wallet);
  // Boosters that would finish the running upgrade at once.
  std::int32_t GetNeedMaxBooster() const;

  // Once per second: finishes an upgrade whose time has run out; true when it
  // did (only then does a saved field change).
  [[nodiscard]] bool Update(float deltaTime);

  std::int32_t treasureLv = 1;
  std::map<Vandrel::QM::Core::ItemGrade, GradeRange> genGradeDict;
  std::int32_t sumWeight = 0;
  TreasureUpgradeInfo upgradeInfo;

  float timer = 0.0f;  // not saved

 private:
  void FinishUpgrade();
};
