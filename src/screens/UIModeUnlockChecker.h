#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"

// A screen element whose look follows the lock state: shown or hidden, grey
// or in its normal colours.
struct UIElementState {
  std::string name;
  bool visible = true;
  bool grey = false;
};

// The lock state of one mode entry of the adventure screen. It follows the
// player's level-ups while it exists; drawing is the client's.
class UIModeUnlockChecker {
 public:
  explicit UIModeUnlockChecker(Vandrel::QM::Core::BattleMode mode);
  ~UIModeUnlockChecker();
  UIModeUnlockChecker(const UIModeUnlockChecker&) = delete;
  UIModeUnlockChecker& operator=(const UIModeUnlockChecker&) = delete;

  // When the entry is shown: the label of the unlock level, then the look.
  void Initialize();
  void ModeUnlockChk();
  void OnPlayerLevelUp();

  bool IsUnlocked() const { return unlocked_; }

  Vandrel::QM::Core::BattleMode battleMode;
  std::vector<UIElementState> greyImages;        // grey while locked
  std::vector<UIElementState> lockedElements;    // shown only while locked
  std::vector<UIElementState> unlockedElements;  // shown only while unlocked
  std::string unlockLvLabel;                     // "Lv.{0}"

 private:
  bool unlocked_ = false;
};
