#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"
#include "screens/LabelSet.h"
#include "screens/LanguageWatch.h"

// One row of the elite level list: what the level pays and what the player
// may do with it now (quick win, fight, or nothing yet). It follows the elite
// record while it exists.
class EliteModeUIItem {
 public:
  static constexpr const char* PicturePrefix = "Textures/UI/EliteLevel/";

  explicit EliteModeUIItem(std::int32_t level);
  ~EliteModeUIItem();
  EliteModeUIItem(const EliteModeUIItem&) = delete;
  EliteModeUIItem& operator=(const EliteModeUIItem&) = delete;

  // On creation, show and eGameEvent_EliteModeInfoUpdate.
  void Refresh();
  // Builds the texts again after a language change (the name carries the level).
  void FollowLanguage() {
    if (language_.Changed()) Refresh();
  }
  // Raises eGameEvent_ClickMopBtnClick with the level and its price while offered.
  void OnQuickWinBtnClick() const;
  // Raises eGameEvent_BattleEliteMode while the level can be fought.
  void OnFightBtnClick() const;

  std::int32_t levelID;
  std::string nameText;
  std::string picturePath;
  std::vector<UIRewardItem> rewards;  // quick-win rewards once beaten, else first-win rewards
  bool isPassMarkerShown = false;
  bool isQuickWinBtnShown = false;
  std::int32_t costNum = 0;
  std::string costText;  // the price, or the free marker
  bool isLockShown = false;
  std::string lockText;  // "Lv." and the player level the row needs
  bool isFightBtnShown = false;
  bool isFightBtnEnabled = false;
  std::string passText, quickWinText, fightText;

 private:
  LabelSet labels_;
  LanguageWatch language_;
};
