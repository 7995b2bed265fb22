/*
 * Fills the reward pop-up in one of two forms, item cells or bonus attribute rows, and announces
 * its closing. Each form clears the other's rows and sets showsBonus, so the two never mix. Lists
 * arrive through an event or a direct call, bonuses through a direct call.
 */
#include "screens/RewardListUIControl.h"

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "support/CountText.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::RewardItem;

namespace {

RewardListUIControl* gInstance = nullptr;

}  // namespace

RewardListUIControl* RewardListUIControl::Instance() { return gInstance; }

RewardListUIControl::RewardListUIControl() {
  gInstance = this;
  EventCenter::AddListener(EGameEvent::eGameEvent_ShowRewardList, this, &RewardListUIControl::ShowRewardList);
}

RewardListUIControl::~RewardListUIControl() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ShowRewardList, this,
                                       &RewardListUIControl::ShowRewardList);
  // A newer instance may already have taken the pointer, and it must stay registered.
  if (gInstance == this) gInstance = nullptr;
}

void RewardListUIControl::ShowRewardList(const std::vector<RewardItem>& entries, const std::string& title) {
  attributeRows.clear();
  cells.clear();
  // The cell keeps the whole entry beside its shortened count, so the exact number stays
  // available.
  for (const RewardItem& entry : entries) cells.push_back({entry.GetIconPath(), ShortCount(entry.number), entry});
  showsBonus = false;
  visible = true;
  // The missions and the store give no title; the pop-up still says what it is.
  titleText = title.empty() ? LanguageSetting::GetString(TextKey::UI_Rewards) : title;
  closeText = LanguageSetting::GetString(TextKey::UI_Close);
}

void RewardListUIControl::ShowBuffReward(const AttributeMap& attributes) {
  cells.clear();
  attributeRows.clear();
  for (const auto& [type, value] : attributes) {
    AttributeUIItem& row = attributeRows.emplace_back();
    // SetAttribute runs first because the line below it replaces valueText with the percentage: a
    // value of 0.25 is formatted from 25.
    row.SetAttribute(type, value, ValueShowType::Normal);
    // The run's bonus multiplies every attribute, Health, Attack and Defense too: it is a share.
    row.valueText = "+" + GameUtil::GetFloatStr(value * 100.0f) + "%";
  }
  showsBonus = true;
  visible = true;
  bonusCaption = LanguageSetting::GetString(TextKey::UI_BonusAttributes);
  titleText = bonusCaption;
  closeText = LanguageSetting::GetString(TextKey::UI_Close);
}

void RewardListUIControl::OnCloseClick() {
  // A repeated click on a closed pop-up must not broadcast the closing again.
  if (!visible) return;
  // Cleared before the broadcast, so a listener that opens a new list during it is not hidden
  // again.
  visible = false;
  // The mission bar closes its reward view on this event.
  EventCenter::Broadcast(EGameEvent::eGameEvent_CloseRewardListNode);
}
