#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "growth/RelicManager.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"
#include "screens/UIPanel.h"

// What a wheel slot stands for: a roll entry of a grade and debris count,
// a roll of two entries (Double) or of three or more (Multi).
enum class WheelOfFortuneType : std::int32_t {
  A1 = 0,
  A2 = 1,
  S1 = 2,
  S2 = 3,
  SS1 = 4,
  SS2 = 5,
  SSR1 = 6,
  SSR2 = 7,
  UR1 = 8,
  UR2 = 9,
  Double = 10,
  Multi = 11,
};

enum class RollType : std::int32_t { None = 0, NormalRoll = 1, SpecialRoll = 2 };

std::span<const Vandrel::QM::Core::EnumEntry<WheelOfFortuneType>> EnumEntries(WheelOfFortuneType);
std::span<const Vandrel::QM::Core::EnumEntry<RollType>> EnumEntries(RollType);

// One slot of the wheel.
struct FortuneWheelSlot {
  WheelOfFortuneType type = WheelOfFortuneType::Double;
  std::string picturePath;
  std::string nameText;  // the type's member name
  bool isHighlighted = false;
};

// The fortune wheel of the relic screen: it presents the relic manager's
// rolls of relic debris. Slot 0 shows Double, slot 4 Multi and the other six
// the mode's types in random order.
class FortunePanel : public UIPanel {
 public:
  static constexpr int SlotCount = 8;
  static constexpr int DoubleSlot = 0;
  static constexpr int MultiSlot = 4;
  static constexpr float SlotDegrees = 45.0f;
  static constexpr double RollTime = 4.0;
  static constexpr int turns = 4;
  static constexpr std::array<WheelOfFortuneType, 6> NormalRollTypes{WheelOfFortuneType::A1,  WheelOfFortuneType::A2,
                                                                     WheelOfFortuneType::S1,  WheelOfFortuneType::S2,
                                                                     WheelOfFortuneType::SS1, WheelOfFortuneType::SS2};
  static constexpr std::array<WheelOfFortuneType, 6> SpecialRollTypes{
      WheelOfFortuneType::SSR1, WheelOfFortuneType::SSR2, WheelOfFortuneType::UR1,
      WheelOfFortuneType::UR2,  WheelOfFortuneType::SS1,  WheelOfFortuneType::SS2};

  FortunePanel();
  FortunePanel(const FortunePanel&) = delete;
  FortunePanel& operator=(const FortunePanel&) = delete;

  static std::string SlotPicturePath(WheelOfFortuneType type);
  // The type of a roll entry: the grade's member name and the count (SS2).
  static WheelOfFortuneType HitType(Vandrel::QM::Core::ItemGrade grade, std::int32_t count);

  // Mode changes wait while a roll is presented.
  void ChangeToNormalRoll() { ChangeRollType(RollType::NormalRoll); }
  void ChangeToSpecialRoll() { ChangeRollType(RollType::SpecialRoll); }
  void ChangeToWheel();
  // Ignored while a roll is presented.
  void RollBtnClick();

  // The wheel's turn in degrees; slot s is under the pointer at s x 45.
  float WheelAngle() const;
  int SlotUnderPointer() const;
  // The slot showing a type; -1 when none does.
  int SlotOf(WheelOfFortuneType type) const;

  RollType rollType = RollType::None;
  std::array<WheelOfFortuneType, 6> wheelModels{};
  std::vector<WheelOfFortuneType> hitSlots;
  bool isRolling = false;
  std::array<FortuneWheelSlot, SlotCount> slots;
  std::string landedText;  // the slot the wheel stopped on; empty while it turns

  bool juniorRollBtnShown = false;
  bool seniorRollBtnShown = false;
  bool specialWheelShown = false;
  bool freeLabelShown = false;
  std::string freeText;  // "{0}/3"
  bool stonePriceShown = false;
  std::string stonePriceText;
  std::string stoneIconPath;
  MaterialListener stoneA;
  MaterialListener stoneSS;

  std::string juniorRollText, seniorRollText, juniorWheelText, seniorWheelText, freeRollsText;

 protected:
  void OnOpenWindow() override;

 private:
  void ChangeRollType(RollType type);
  void LayoutWheel();
  void RefreshCost();
  void StartRollPresentation(const Vandrel::QM::Core::RelicManager::RollResult& result);
  void FinishRollPresentation(const Vandrel::QM::Core::RelicManager::RollResult& result);

  float spinFrom_ = 0.0f;
  float spinTo_ = 0.0f;
  Engine::Tween spin_;
  Engine::ScopedTimers timers_;
  LabelSet labels_;
};
