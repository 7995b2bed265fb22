#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/UIRewardItem.h"
#include "economy/Mission.h"
#include "engine/Scheduler.h"
#include "screens/LabelSet.h"
#include "screens/LanguageWatch.h"
#include "screens/UIMissionHint.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuideStep.h"

// The mission bar of the home screen: the mission in play with its progress
// and reward, the claim button, and the banner that slides in when a mission
// finishes (or the automatic chest opening ends). Two tutorials start here.
class MissionUIControl {
 public:
  // The banner's positions (x from the screen's left edge, y from the bar's top) and timings.
  static constexpr float BannerShownX = -10.0f;
  static constexpr float BannerHiddenX = -360.0f;
  static constexpr float BannerY = -210.0f;
  static constexpr double BannerSlideTime = 0.35;
  static constexpr double BannerShowTime = 3.0;
  // Closing the reward of the mission before this one starts the chest-upgrade guide.
  static constexpr std::int32_t ChestUpgradeGuideMission = 12;
  static constexpr std::int32_t MissionGuideMaxLevel = 2;
  static constexpr int ClaimGuideStep = 20;

  // nullptr while there is none.
  static MissionUIControl* Instance();

  // Listens to the mission events and shows the top mission.
  MissionUIControl();
  ~MissionUIControl();
  MissionUIControl(const MissionUIControl&) = delete;
  MissionUIControl& operator=(const MissionUIControl&) = delete;

  // The mission in play with that Id, or the top mission; the bar hides when there is none.
  void ShowMission(std::optional<std::int32_t> Id = std::nullopt);
  void OnClaimBtnClick();
  // The reward pop-up closed.
  void CloseMissionRewardUI();
  // A new player with a finished mission is shown how to claim it.
  void ShowMissionGuide();
  // Shows the mission's texts again in the current language.
  void RefreshTexts();
  // Every frame: refreshes the texts after a change of language.
  void FollowLanguage() {
    if (language_.Changed()) RefreshTexts();
  }

  std::shared_ptr<Vandrel::QM::Core::Mission> nowMission;
  bool showMissionRewardUI = false;  // the pop-up of a claimed reward is open

  bool rootShown = false;
  std::string nameText;
  std::string progressText;  // "{0}/{1}"
  std::vector<UIRewardItem> rewardItems;
  bool finishedHighlight = false;
  std::string titleText, claimText;

  // The finish banner: its text and its x position (BannerHiddenX out of sight).
  std::string bannerText;
  Engine::Tween bannerX = Engine::Tween::Start(BannerHiddenX, BannerHiddenX, 0.0);

  UIMissionHint hint;
  Vandrel::Client::Game::GamePlay::GuideStep claimGuide{ClaimGuideStep, GuideControls::MissionClaim};

 private:
  void OnTaskEvent(std::int32_t Id) { ShowMission(Id); }
  void OnTaskFinish(std::int32_t Id);
  void OnFinishAutoBox();
  void ShowBanner(std::string text);

  LabelSet labels_;
  LanguageWatch language_;
  Engine::ScopedTimers bannerTimers_;
};
