/*
 * Converts level numbers, looks up unlock levels and computes how strongly special items raise
 * attributes at a player level. For the modifiers, CurveParameter maps the level to a position
 * between unlock and maximum level, ModifierCurve interpolates a share there, and the two modifier
 * methods weight and add the shares.
 */
#include "core/GeneralSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/ConfigLoader.h"

namespace Vandrel::QM::Core {

// Points must be in ascending order of x, which Evaluate's binary search relies on and which is
// not checked here. The test uses points_ because the parameter has been moved from.
ModifierCurve::ModifierCurve(std::vector<Point> points) : points_(std::move(points)) {
  if (points_.empty()) throw std::invalid_argument("a curve needs at least one point");
}

float ModifierCurve::Evaluate(float x) const {
  // A level below the unlock level gives a negative parameter and ends here with the first value.
  if (!(x > points_.front().x)) return points_.front().y;  // also a NaN parameter
  if (x >= points_.back().x) return points_.back().y;
  // Finds the first point to the right of x. The two returns above ensure that it has a neighbour
  // on its left and that b.x exceeds a.x, so the division below is never by zero.
  const auto right = std::upper_bound(points_.begin(), points_.end(), x,
                                      [](float value, const Point& point) { return value < point.x; });
  const Point& a = *(right - 1);
  const Point& b = *right;
  // Between (0.5, 0.25) and (1, 1), x = 0.75 gives 0.25 + 0.75 * 0.5 = 0.625.
  return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

// ---- Level conversions and names

int GeneralSettings::ChapterModeLvToPlayerLv(int levelID) {
  // The inner quotient is the number of chapter levels per player level. Subtracting 1 first keeps
  // the last level of a group in that group.
  return (levelID - 1) / (ConfigLoader::ChapterModeLevelCount / ConfigLoader::MaxPlayerLv) + 1;
}

int GeneralSettings::EliteModeLvToPlayerLv(int levelID) { return levelID * 5; }

std::string GeneralSettings::ConvertChapterModeLevelIDToName(int levelID) {
  // Ten levels form a chapter: 10 gives "1-10" and 11 gives "2-1".
  return fmt::format("{}-{}", (levelID - 1) / 10 + 1, (levelID - 1) % 10 + 1);
}

int GeneralSettings::GetBattleModeUnlockLv(BattleMode battleMode) {
  switch (battleMode) {
    case BattleMode::ChapterMode: return ChapterModeUnlockLv;
    case BattleMode::EliteMode: return EliteModeUnlockLv;
    case BattleMode::GuardMode: return GuardModeUnlockLv;
    case BattleMode::HeroRoadElite:
    case BattleMode::HeroRoadBoss: return HeroRoadUnlockLv;
    case BattleMode::Challenge: break;
  }
  // Reached by Challenge and by numbers outside the enumeration.
  return 999;
}

int GeneralSettings::GetFunctionUnlockLv(MainFunctionType funcType) {
  switch (funcType) {
    case MainFunctionType::Adventure: return AdventureFunctionUnlockLv;
    case MainFunctionType::Store: return StoreFunctionUnlockLv;
    default: return 1;
  }
}

// ---- Modifier curves

const SpecialItemModifierCurves& GeneralSettings::GenSpecialItemModifierCurves() {
  // Built once, on the first call. The curves are matched to the fields by position, so their
  // order matters. Each runs from (0, 0) to (1, 1).
  static const SpecialItemModifierCurves curves{
      ModifierCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}),
      ModifierCurve({{0.0f, 0.0f}, {1.0f / 17.0f, 0.0f}, {0.5f, 0.05f}, {13.0f / 17.0f, 0.1f}, {1.0f, 1.0f}}),
      ModifierCurve({{0.0f, 0.0f}, {1.0f / 12.0f, 0.0f}, {0.8f, 0.05f}, {1.0f, 1.0f}}),
      ModifierCurve({{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 1.0f}}),
      ModifierCurve({{0.0f, 0.0f}, {1.0f / 15.0f, 0.0f}, {1.0f / 3.0f, 0.01f}, {11.0f / 15.0f, 0.05f}, {1.0f, 1.0f}}),
      ModifierCurve({{0.0f, 0.0f}, {1.0f / 12.0f, 0.0f}, {0.8f, 0.2f}, {1.0f, 1.0f}}),
  };
  return curves;
}

float GeneralSettings::CurveParameter(int playerLv, int unlockLv) {
  // Gives 0 at the unlock level and 1 at the maximum level. The casts prevent integer division;
  // unlockLv must differ from MaxPlayerLv.
  return static_cast<float>(playerLv - unlockLv) / static_cast<float>(ConfigLoader::MaxPlayerLv - unlockLv);
}

// At the maximum level both shares are 1, so Health gets 19200 + 6400 = 25600. Attributes other
// than the three get 0.
float GeneralSettings::GetSpecialItemAbsoluteModifier(int playerLv, AttributeType atType) {
  const SpecialItemModifierCurves& curves = GenSpecialItemModifierCurves();
  const float a = curves.jewelAbsPlusCurve.Evaluate(CurveParameter(playerLv, JewelUnlockLv));
  const float b = curves.badgeAbsPlusCurve.Evaluate(CurveParameter(playerLv, BadgeUnlockLv));
  switch (atType) {
    case AttributeType::Health: return a * 19200.0f + b * 6400.0f;
    case AttributeType::Attack: return a * 3840.0f + b * 1280.0f;
    case AttributeType::Defense: return a * 1920.0f + b * 640.0f;
    default: return 0.0f;
  }
}

float GeneralSettings::GetSpecialItemRelativeModifier(int playerLv) {
  const SpecialItemModifierCurves& curves = GenSpecialItemModifierCurves();
  const float j = curves.jewelRelPlusCurve.Evaluate(CurveParameter(playerLv, JewelEmpowerUnlockLv)) * 0.4f;
  const float r = curves.runeRelPlusCurve.Evaluate(CurveParameter(playerLv, RuneUnlockLv)) * 0.5f;
  const float g = curves.badgeRelPlusCurve.Evaluate(CurveParameter(playerLv, BadgeUnlockLv)) * 0.1f;
  // A multiplier: 1.0 before anything is unlocked, and (0.4 + 0.5 + 0.1) * 0.9 + 1 = 1.9 at the
  // maximum level.
  return (j + r + g) * 0.9f + 1.0f;
}

}  // namespace Vandrel::QM::Core
