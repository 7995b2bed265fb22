#pragma once
#include <cstdint>
#include <optional>

#include "support/Localize.h"

// The device preferences: integers in the platform's key-value store, kept apart
// from the save files and written at once.
class UserDataManage {
 public:
  static constexpr const char* kIsOpenSound = "IsOpenSound";
  static constexpr const char* kIsOpenBGM = "IsOpenBGM";
  static constexpr const char* kCanShowEvaluate = "CanShowEvaluate";
  static constexpr const char* kLocalLanguage = "HF_LocalLanguage";
  static constexpr const char* kBattleSpeed = "BattleSpeed";
  static constexpr const char* kLastExitTime = "LastExitTime";
  static constexpr int kLanguageNotChosen = -1;
  static constexpr int kMaxBattleSpeed = 3;

  static bool IsOpenSound();
  static void SetIsOpenSound(bool isOpen);
  // Music: stored, but the rules leave the music to the player's device.
  static bool IsOpenBGM();
  static void SetIsOpenBGM(bool isOpen);
  // True until the in-app review prompt has been shown once.
  static bool CanShowEvaluate();
  static void SetShowEvaluate();

  static void SetLocalize(Localize language);
  // The chosen language; on the first start the device's language picks it
  // (and the choice is stored).
  static Localize GetLocalLanguage();

  // Logic steps of a battle per drawn frame, 1 to kMaxBattleSpeed; a stored
  // number out of range counts as 1.
  static int GetBattleSpeed();
  static void SetBattleSpeed(int speed);
  // When the game last closed or went to the background (Unix microseconds,
  // kept to the second); none before the first time.
  static std::optional<std::int64_t> GetLastExitTime();
  static void SetLastExitTime(std::int64_t unixMicros);
};
