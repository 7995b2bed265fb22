#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"

namespace Vandrel::QM::Core {

// A curve through (x, y) points: straight between neighbouring points, flat
// before the first point and after the last.
class ModifierCurve {
 public:
  struct Point {
    float x;
    float y;
  };

  explicit ModifierCurve(std::vector<Point> points);
  float Evaluate(float x) const;
  const std::vector<Point>& Points() const { return points_; }

 private:
  std::vector<Point> points_;
};

// The curves that scale the monsters with the growth the player is expected
// to have at a level.
struct SpecialItemModifierCurves {
  ModifierCurve baseCruve;
  ModifierCurve jewelAbsPlusCurve;
  ModifierCurve badgeAbsPlusCurve;
  ModifierCurve jewelRelPlusCurve;
  ModifierCurve runeRelPlusCurve;
  ModifierCurve badgeRelPlusCurve;
};

// Fixed game rules: feature unlock levels, level conversions, modifier curves.
class GeneralSettings {
 public:
  static constexpr int AdventureFunctionUnlockLv = 3;
  static constexpr int StoreFunctionUnlockLv = 10;
  static constexpr int ChestUpgradeUnlockLv = 5;
  static constexpr int AutoBattleInChapterMode = 10;
  static constexpr int AutoChestUnlockLv = 20;
  static constexpr int JewelUnlockLv = 15;
  static constexpr int JewelEmpowerUnlockLv = 90;
  static constexpr int RuneUnlockLv = 25;
  static constexpr int RelicUnlockLv = 60;
  static constexpr int ChapterModeUnlockLv = 3;
  static constexpr int EliteModeUnlockLv = 10;
  static constexpr int GuardModeUnlockLv = 25;
  static constexpr int HeroRoadUnlockLv = 40;
  static constexpr int AncientExploreUnlockLv = 25;
  static constexpr int FortuneWheelUnlockLv = 60;
  static constexpr int BadgeUnlockLv = 40;

  // Level conversions and names.
  static int ChapterModeLvToPlayerLv(int levelID);
  static int EliteModeLvToPlayerLv(int levelID);
  static std::string ConvertChapterModeLevelIDToName(int levelID);
  static int GetBattleModeUnlockLv(BattleMode battleMode);
  static int GetFunctionUnlockLv(MainFunctionType funcType);

  // Built on first use and kept for the run (the player facade may point its
  // mirror fields at them).
  static const SpecialItemModifierCurves& GenSpecialItemModifierCurves();
  static float GetSpecialItemAbsoluteModifier(int playerLv, AttributeType atType);
  static float GetSpecialItemRelativeModifier(int playerLv);

 private:
  // Progress from a feature's unlock level to the highest player level.
  static float CurveParameter(int playerLv, int unlockLv);
};

}  // namespace Vandrel::QM::Core
