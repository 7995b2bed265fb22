#pragma once
#include <cstdint>

#include "core/Enums.h"

// The player's level, experience and every counted material. It is the one
// place where these counters change, and every change is announced on the
// event bus so that the screens refresh.
class BaseDataManager {
 public:
  static constexpr const char* UserDataKey = "BaseDataManager";

  // A new player: level 1 with 100 chests and nothing else.
  static BaseDataManager Default();

  // The counter of a counted material; 0 (and a logged error) for another type.
  std::int32_t GetMaterialItemNumber(Vandrel::QM::Core::MaterialItemType type) const;
  // Counters saturate at the 32-bit limits; arena entries stop at their cap.
  void AddMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);
  // Takes all of num or nothing, so no counter goes negative, and refuses a
  // negative num; returns whether it was taken (callers grant nothing when it
  // was not).
  [[nodiscard]] bool SubMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);

  void AddExp(std::int32_t exp);
  // Raises one level per requirement met, up to the highest level.
  [[nodiscard]] bool LevelUpCheck();
  // Experience needed to go from the current level to the next.
  std::int32_t LevelUpExp() const;

  // The quantity of a material that counts as one unit of price.
  std::int32_t GetMaterialPerDollar(Vandrel::QM::Core::MaterialItemType type) const;

  std::int32_t playerLv = 1;
  std::int32_t playerExp = 0;
  std::int32_t coinNum = 0;
  std::int32_t gemNum = 0;
  std::int32_t chestNum = 0;
  std::int32_t jewelChestNum = 0;  // stored only
  std::int32_t boosterNum = 0;
  std::int32_t jewelKeyNum = 0;
  std::int32_t ancientDebrisNum = 0;
  std::int32_t ancientEssenceNum = 0;
  std::int32_t heroProofBNum = 0;
  std::int32_t heroProofSNum = 0;
  std::int32_t heroProofSSRNum = 0;
  std::int32_t secretStoneANum = 0;
  std::int32_t secretStoneSSNum = 0;
  std::int32_t arenaEntry = 0;

 private:
  // The field that counts the material, or nullptr when none does.
  std::int32_t* Counter(Vandrel::QM::Core::MaterialItemType type);
  const std::int32_t* Counter(Vandrel::QM::Core::MaterialItemType type) const;
};
