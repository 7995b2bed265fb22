/*
 * Turns mission events into the texts, flags and banner position that make up the mission bar. The
 * constructor subscribes and shows the top mission; after that, task events reach ShowMission,
 * which sets nowMission and fills the fields from it. The claim button and the reward pop-up share
 * showMissionRewardUI: a claim raises it, the close event lowers it and may start a guide. A
 * finished task or the end of the automatic chest opening also slides in the banner, whose return
 * is left to a timer.
 */
#include "screens/MissionUIControl.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "player/PlayerManager.h"
#include "screens/RewardWidgets.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::Game::Common::EventOf;
using Vandrel::QM::Core::AudioType;

namespace {

// The bar built last; null once that bar is destroyed.
MissionUIControl* gInstance = nullptr;

// Events that carry a mission Id and need nothing but a redraw. The constructor and the destructor
// both walk this list, so an event added here is also unsubscribed.
constexpr EventOf<int> kShowEvents[] = {EGameEvent::eGameEvent_TaskGetReward, EGameEvent::eGameEvent_ActiveNewTask,
                                        EGameEvent::eGameEvent_AdvanceNewTask};

}  // namespace

MissionUIControl* MissionUIControl::Instance() { return gInstance; }

MissionUIControl::MissionUIControl() {
  gInstance = this;
  labels_.Add(TextKey::UI_Mission, &titleText);
  labels_.Add(TextKey::UI_Claim, &claimText);
  EventCenter::AddListener(EGameEvent::eGameEvent_TaskFinish, this, &MissionUIControl::OnTaskFinish);
  for (const EventOf<int> event : kShowEvents) EventCenter::AddListener(event, this, &MissionUIControl::OnTaskEvent);
  EventCenter::AddListener(EGameEvent::eGameEvent_FinishAutoBox, this, &MissionUIControl::OnFinishAutoBox);
  // The reward pop-up says so when it closes.
  EventCenter::AddListener(EGameEvent::eGameEvent_CloseRewardListNode, this, &MissionUIControl::CloseMissionRewardUI);
  // Without this call the bar would stay hidden until the first task event, since rootShown starts
  // false.
  ShowMission();
}

// Mirrors the constructor's subscriptions one for one; each is bound to this object, so one left
// behind would call into a destroyed bar.
MissionUIControl::~MissionUIControl() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_TaskFinish, this, &MissionUIControl::OnTaskFinish);
  for (const EventOf<int> event : kShowEvents) {
    EventCenter::RemoveListenerIfPresent(event, this, &MissionUIControl::OnTaskEvent);
  }
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_FinishAutoBox, this, &MissionUIControl::OnFinishAutoBox);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_CloseRewardListNode, this,
                                       &MissionUIControl::CloseMissionRewardUI);
  // A newer bar may have replaced the pointer, and it must survive the end of this one.
  if (gInstance == this) gInstance = nullptr;
}

void MissionUIControl::ShowMission(std::optional<std::int32_t> Id) {
  const PlayerManager& player = *PlayerManager::Instance();
  std::shared_ptr<Vandrel::QM::Core::Mission> mission = Id ? player.GetMissionById(*Id) : player.GetTopMission();
  // The early return leaves nowMission and the texts as they were, so rootShown alone tells that
  // there is nothing to show.
  if (!mission) {
    rootShown = false;
    return;
  }
  nowMission = std::move(mission);
  RefreshTexts();
  // Progress past the target (a level cleared beyond it) reads as done, not as more than done.
  progressText =
      FormatText("{0}/{1}", {std::min(nowMission->currentPrograss, nowMission->targetValue), nowMission->targetValue});
  rewardItems = MakeRewardWidgets(nowMission->reward);
  finishedHighlight = nowMission->isFinish;
  rootShown = true;
}

// Only the name is fetched again: the progress is digits and a slash, the same in any language.
void MissionUIControl::RefreshTexts() {
  if (nowMission) nameText = nowMission->MissionName();
}

// An Id that finds no mission raises no banner, and ShowMission then hides the bar.
void MissionUIControl::OnTaskFinish(std::int32_t Id) {
  if (const auto mission = PlayerManager::Instance()->GetMissionById(Id)) ShowBanner(mission->MissionName());
  ShowMission(Id);
}

void MissionUIControl::OnFinishAutoBox() { ShowBanner(LanguageSetting::GetString(TextKey::AutoBox_OpenFinish)); }

void MissionUIControl::ShowBanner(std::string text) {
  bannerText = std::move(text);
  // Drops the hide still pending from an earlier banner; otherwise a banner raised 2 s after
  // another would slide out after 1 s instead of 3.
  bannerTimers_.CancelAll();
  // Starting from the present position lets a banner caught halfway out turn back without a jump.
  bannerX = Engine::Tween::Start(bannerX.Value(), BannerShownX, BannerSlideTime);
  // The wait begins together with the slide in, so of the 3 s the banner rests in place for about
  // 2.65 s.
  bannerTimers_.Wait(BannerShowTime,
                     [this] { bannerX = Engine::Tween::Start(bannerX.Value(), BannerHiddenX, BannerSlideTime); });
}

void MissionUIControl::OnClaimBtnClick() {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Click);
  if (!nowMission || !nowMission->isFinish || nowMission->isReward) return;
  // The claim shows this mission's reward and brings in the next one.
  const auto claimed = nowMission;
  // The local shared_ptr keeps the claimed mission alive while GetReward runs, even if an event
  // replaces nowMission meanwhile.
  if (claimed->GetReward()) showMissionRewardUI = true;
}

void MissionUIControl::CloseMissionRewardUI() {
  // The chest-upgrade guide needs a claim made on this bar: a close event that finds the flag down
  // goes straight on to ShowMissionGuide.
  if (showMissionRewardUI) {
    showMissionRewardUI = false;
    GuidePanel* guide = GuidePanel::Instance();
    if (guide && nowMission && nowMission->ID == ChestUpgradeGuideMission) guide->OnGuideChestUpgrade();
  }
  ShowMissionGuide();
}

void MissionUIControl::ShowMissionGuide() {
  GuidePanel* guide = GuidePanel::Instance();
  if (guide && nowMission && nowMission->isFinish && PlayerManager::Instance()->PlayerLv() <= MissionGuideMaxLevel) {
    guide->OnGuideMission();
  }
}
