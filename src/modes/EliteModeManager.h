#pragma once
#include <cstdint>
#include <vector>

#include "core/Attributes.h"
#include "core/DateTime.h"
#include "core/GeneralSettings.h"
#include "core/RewardItem.h"

// What one row of the elite level list shows, for the level of the row
// against the current level.
struct EliteLevelRow {
  enum class State {
    Beaten,         // below the current level: its quick-win rewards and the pass marker
    Locked,         // the player level is below the row's unlock level
    Fight,          // the current level
    FightDisabled,  // a later level
  };
  State state = State::Beaten;
  std::int32_t unlockLv = 0;
  // Shown with its price in place of the pass marker (on the current row once
  // every level is passed).
  bool quickWinOffered = false;
  std::int32_t quickWinGemCost = 0;
};

// The elite ladder: 20 hard levels fought in order. A beaten level can be won
// again for gems a few times a day (a quick win). The enemy team is generated
// for every battle and never saved.
class EliteModeManager {
 public:
  static constexpr const char* UserDataKey = "EliteModeManager";
  static constexpr std::int32_t QuickWinMaxCount = 6;
  // The price of a quick win beyond the level's price list.
  static constexpr std::int32_t QuickWinGemCostBeyondList = 9999;
  static constexpr std::int32_t ModeUnlockLv = Vandrel::QM::Core::GeneralSettings::EliteModeUnlockLv;

  static EliteModeManager Default();

  static std::int32_t MaxLevelID();
  std::int32_t GetSurplusCount() const { return QuickWinMaxCount - quickWinCount; }
  static std::int32_t GetUnlockLvOfLevel(std::int32_t id);

  // Also starts a new day's count.
  [[nodiscard]] bool IsQuickWinEnabled(std::int32_t id);
  static Vandrel::QM::Core::RewardItemList GetFirstWinRewards(std::int32_t id);
  static Vandrel::QM::Core::RewardItemList GetQuickWinRewards(std::int32_t id);
  // A new team on every call.
  std::vector<Vandrel::QM::Core::HeroAttributes> GetCurLevelMonstersAttributes() const;
  std::int32_t GetQuickWinGemCost(std::int32_t id) const;

  void OnQuickWinRewardsClaimed(std::int32_t id);
  void LoadNextLevel();

  // The list row of level id for a player of level playerLv.
  EliteLevelRow GetLevelRow(std::int32_t id, std::int32_t playerLv);

  std::int32_t levelID = 1;
  bool isAllLevelPassed = false;
  DateTime preQuickWinTime;
  std::int32_t quickWinCount = 0;

 private:
  void ResetQuickWinCountOnNewDay();
};
