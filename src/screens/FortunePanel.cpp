/*
 * Runs a two-mode prize wheel whose result is fixed before the wheel turns. A roll click takes the
 * entries from the player, turns them into hitSlots and then steers the wheel to the first of
 * these. While isRolling is set, further rolls and mode changes are ignored; a timer ends the turn
 * in FinishRollPresentation, which highlights the hits, broadcasts the rewards and clears the
 * flag. A mode change picks the six types to shuffle, then redoes the layout and the price.
 */
#include "screens/FortunePanel.h"

#include <algorithm>
#include <cmath>

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/RewardItem.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::EnumEntry;
using Vandrel::QM::Core::EnumFromName;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RelicManager;
using Vandrel::QM::Core::RewardItem;

namespace {

// HitType looks up a name built from a grade's text and a count, so these names must keep that
// form. A roll whose name is not found is shown as Multi.
constexpr std::array<EnumEntry<WheelOfFortuneType>, 12> kWheelTypeEntries{{
    {WheelOfFortuneType::A1, "A1"},
    {WheelOfFortuneType::A2, "A2"},
    {WheelOfFortuneType::S1, "S1"},
    {WheelOfFortuneType::S2, "S2"},
    {WheelOfFortuneType::SS1, "SS1"},
    {WheelOfFortuneType::SS2, "SS2"},
    {WheelOfFortuneType::SSR1, "SSR1"},
    {WheelOfFortuneType::SSR2, "SSR2"},
    {WheelOfFortuneType::UR1, "UR1"},
    {WheelOfFortuneType::UR2, "UR2"},
    {WheelOfFortuneType::Double, "Double"},
    {WheelOfFortuneType::Multi, "Multi"},
}};

constexpr std::array<EnumEntry<RollType>, 3> kRollTypeEntries{{
    {RollType::None, "None"},
    {RollType::NormalRoll, "NormalRoll"},
    {RollType::SpecialRoll, "SpecialRoll"},
}};

// The slots the mode's types are shuffled into.
constexpr std::array<std::size_t, 6> kModelSlots{1, 2, 3, 5, 6, 7};

PlayerManager& ThePlayer() { return *PlayerManager::Instance(); }

// A grade-and-count slot reads as its grade and count everywhere; the two roll sizes are words.
std::string SlotName(WheelOfFortuneType type) {
  if (type == WheelOfFortuneType::Double) return LanguageSetting::GetString(TextKey::UI_WheelDouble);
  if (type == WheelOfFortuneType::Multi) return LanguageSetting::GetString(TextKey::UI_WheelMulti);
  return EnumText(type);
}

}  // namespace

std::span<const EnumEntry<WheelOfFortuneType>> EnumEntries(WheelOfFortuneType) { return kWheelTypeEntries; }
std::span<const EnumEntry<RollType>> EnumEntries(RollType) { return kRollTypeEntries; }

FortunePanel::FortunePanel() : stoneA(MaterialItemType::SecretStoneA), stoneSS(MaterialItemType::SecretStoneSS) {
  labels_.Add(TextKey::UI_JuniorRoll, &juniorRollText);
  labels_.Add(TextKey::UI_SeniorRoll, &seniorRollText);
  labels_.Add(TextKey::UI_JuniorWheel, &juniorWheelText);
  labels_.Add(TextKey::UI_SeniorWheel, &seniorWheelText);
  labels_.Add(TextKey::UI_FreeRolls, &freeRollsText);
}

std::string FortunePanel::SlotPicturePath(WheelOfFortuneType type) {
  const char* picture = "Relic_ZZ";
  // The count plays no part in the picture, so A1 and A2 share one. Multi keeps the value set
  // before the switch.
  switch (type) {
    case WheelOfFortuneType::A1:
    case WheelOfFortuneType::A2: picture = "RelicA_S"; break;
    case WheelOfFortuneType::S1:
    case WheelOfFortuneType::S2: picture = "RelicS_S"; break;
    case WheelOfFortuneType::SS1:
    case WheelOfFortuneType::SS2: picture = "RelicSS_S"; break;
    case WheelOfFortuneType::SSR1:
    case WheelOfFortuneType::SSR2: picture = "RelicSSR_S"; break;
    case WheelOfFortuneType::UR1:
    case WheelOfFortuneType::UR2: picture = "RelicUR_S"; break;
    case WheelOfFortuneType::Double: picture = "Relic_Z"; break;
    case WheelOfFortuneType::Multi: break;
  }
  return std::string("Textures/Items/Relics/Relic_S/") + picture;
}

WheelOfFortuneType FortunePanel::HitType(ItemGrade grade, std::int32_t count) {
  // Rolls name only grades and counts the wheel has; anything else shows as Multi.
  return EnumFromName<WheelOfFortuneType>(EnumText(grade) + std::to_string(count)).value_or(WheelOfFortuneType::Multi);
}

// The mode change does nothing when the wheel is already in normal mode, so the price is refreshed
// here as well, after the daily data behind the free rolls has been checked.
void FortunePanel::OnOpenWindow() {
  ChangeToNormalRoll();
  ThePlayer().CheckRelicDailyData();
  isRolling = false;
  RefreshCost();
}

void FortunePanel::ChangeToWheel() {
  // From None, the state before the first opening, this leads to the normal mode.
  ChangeRollType(rollType == RollType::NormalRoll ? RollType::SpecialRoll : RollType::NormalRoll);
}

void FortunePanel::ChangeRollType(RollType type) {
  // Returning on an unchanged mode also keeps the present layout from being shuffled again.
  if (type == rollType || isRolling) return;
  rollType = type;
  const bool normal = type == RollType::NormalRoll;
  // Set before LayoutWheel, which deals its six types from wheelModels.
  wheelModels = normal ? NormalRollTypes : SpecialRollTypes;
  juniorRollBtnShown = normal;
  specialWheelShown = !normal;
  seniorRollBtnShown = !normal;
  LayoutWheel();
  RefreshCost();
}

void FortunePanel::LayoutWheel() {
  slots[DoubleSlot].type = WheelOfFortuneType::Double;
  slots[MultiSlot].type = WheelOfFortuneType::Multi;
  std::vector<WheelOfFortuneType> remaining(wheelModels.begin(), wheelModels.end());
  for (const std::size_t slot : kModelSlots) {
    // Draws without replacement: the first pick is among six types, the last takes the one left,
    // so each type lands on exactly one slot. The pick indexes the vector and must stay below its
    // size.
    const int pick = Engine::Rng().Range(0, static_cast<int>(remaining.size()));
    slots[slot].type = remaining[static_cast<std::size_t>(pick)];
    remaining.erase(remaining.begin() + pick);
  }
  // Pictures and names derive from the types, so this pass comes after the shuffle. It also clears
  // the marks of the previous roll.
  for (FortuneWheelSlot& slot : slots) {
    slot.picturePath = SlotPicturePath(slot.type);
    slot.nameText = SlotName(slot.type);
    slot.isHighlighted = false;
  }
}

void FortunePanel::RefreshCost() {
  const PlayerManager& player = ThePlayer();
  const bool normal = rollType == RollType::NormalRoll;
  // The free label and the stone price exclude each other, and the senior mode always shows its
  // price.
  freeLabelShown = normal && player.HasFreeBaseRelicRoll();
  freeText = FormatText("{0}/3", {player.RelicTodayFreeRoll()});
  stonePriceShown = !freeLabelShown;
  stonePriceText = std::to_string(normal ? GameUtil::juniorRollRelicCost : GameUtil::seniorRollRelicCost);
  stoneIconPath = normal ? "Textures/Items/Icon_SecretStoneA" : "Textures/Items/Icon_SecretStoneSS";
}

void FortunePanel::RollBtnClick() {
  if (isRolling || rollType == RollType::None) return;
  PlayerManager& player = ThePlayer();
  const bool normal = rollType == RollType::NormalRoll;
  if (!(normal ? player.CanRollJuniorRelic() : player.CanRollSeniorRelic())) {
    Engine::Presentation().ShowTip(FormatText(
        LanguageSetting::GetString(TextKey::Common_NotEnough),
        {LanguageSetting::GetString(normal ? TextKey::HintTitle_SecretStoneA : TextKey::HintTitle_SecretStoneSS)}));
    return;
  }
  // The roll is made here, ahead of the animation. An empty result leaves the wheel, hitSlots and
  // isRolling as they were.
  const RelicManager::RollResult result = normal ? player.RollJuniorRelic() : player.RollSeniorRelic();
  if (result.empty()) return;
  // hitSlots still holds the previous roll at this point, so the wheel is shuffled again before
  // every roll but the panel's first. Clearing it earlier would defeat the test.
  if (!hitSlots.empty()) LayoutWheel();
  hitSlots.clear();
  // The size slot goes in first because the front entry is where the wheel stops. Entries A1 and
  // S2 give Double, A1, S2: the wheel stops on Double and all three are highlighted. A single
  // entry is its own target.
  if (result.size() == 2) hitSlots.push_back(WheelOfFortuneType::Double);
  if (result.size() >= 3) hitSlots.push_back(WheelOfFortuneType::Multi);
  for (const auto& [relic, grade, count] : result) hitSlots.push_back(HitType(grade, count));
  StartRollPresentation(result);
  RefreshCost();
}

int FortunePanel::SlotOf(WheelOfFortuneType type) const {
  const auto found = std::find_if(slots.begin(), slots.end(), [type](const auto& slot) { return slot.type == type; });
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

float FortunePanel::WheelAngle() const {
  const float p = spin_.Progress();
  // Fast at first and slowing to a stop: at half the time, p = 0.5 gives 0.75 of the way.
  const float eased = 1.0f - (1.0f - p) * (1.0f - p);  // quadratic ease-out
  return spinFrom_ + (spinTo_ - spinFrom_) * eased;
}

int FortunePanel::SlotUnderPointer() const {
  // Rounding to the nearest slot absorbs small float errors in the angle.
  const int steps = static_cast<int>(std::lround(WheelAngle() / SlotDegrees));
  // The remainder of a negative number is negative in C++, hence the added SlotCount. At -1305
  // degrees there are -29 steps, the remainder is -5, and the slot is 3.
  return ((steps % SlotCount) + SlotCount) % SlotCount;
}

void FortunePanel::StartRollPresentation(const RelicManager::RollResult& result) {
  isRolling = true;
  landedText.clear();
  for (FortuneWheelSlot& slot : slots) slot.isHighlighted = false;
  // A type that no slot shows gives -1, which is raised to slot 0 so that the wheel still has a
  // target.
  const int target = std::max(SlotOf(hitSlots.front()), 0);
  // From where the wheel stands, at least three whole turns.
  spinFrom_ = std::fmod(WheelAngle(), 360.0f);
  // Whole turns do not change the slot: target 3 ends at 135 - 1440 = -1305 degrees. WheelAngle
  // reads spinTo_ and spin_, so both are replaced only after the starting angle has been saved.
  spinTo_ = static_cast<float>(target) * SlotDegrees - static_cast<float>(turns) * 360.0f;
  spin_ = Engine::Tween::Start(0.0f, 1.0f, RollTime);
  // The wait lasts as long as the tween. The result is captured by value because the caller's copy
  // is gone when the timer fires.
  timers_.Wait(RollTime, [this, result] { FinishRollPresentation(result); });
}

void FortunePanel::FinishRollPresentation(const RelicManager::RollResult& result) {
  std::vector<RewardItem> rewards;
  for (const auto& [relic, grade, count] : result) {
    // Each entry becomes its own reward. The material type is the same for all of them, so grade
    // and icon tell the relics apart.
    RewardItem reward(MaterialItemType::Relic, count);
    reward.isSpecial = true;
    reward.specialItemGrade = grade;
    reward.specialIconPath = "Textures/Items/Relics/Relic_debris/" + EnumText(relic);
    rewards.push_back(std::move(reward));
  }
  for (FortuneWheelSlot& slot : slots) {
    // Matching by type marks the size slot and the entry slots together; repeated entries mark the
    // same slot.
    slot.isHighlighted = std::find(hitSlots.begin(), hitSlots.end(), slot.type) != hitSlots.end();
  }
  // Read from the wheel's angle rather than from hitSlots, so the text names the slot seen under
  // the pointer.
  landedText = FormatText(LanguageSetting::GetString(TextKey::UI_WheelLanded),
                          {slots[static_cast<std::size_t>(SlotUnderPointer())].nameText});
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowRewardList, rewards, std::string());
  EventCenter::Broadcast(EGameEvent::eGameEvent_RelicResourceChange);
  isRolling = false;
}
