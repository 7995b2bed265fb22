#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "screens/guide/GuidePanel.h"
#include "screens/guide/GuideStep.h"

// The chest upgrade screen (one instance): the chest level, the grade odds of
// this and the next level, the treasure orders, the running upgrade's time
// left and the booster picker that shortens it. The rules are the treasure
// chest's; this screen calls the facade and shows its state.
class TreasureUpgradeUIControl {
 public:
  static constexpr int GradeCount = 8;
  static constexpr float OrderBarWidth = 300.0f;
  static constexpr float OrderBarHeight = 42.0f;
  static constexpr int BoosterMinutes = 10;
  static constexpr double UpgradeAniTime = 1.0;

  // nullptr while there is none.
  static TreasureUpgradeUIControl* Instance();

  TreasureUpgradeUIControl();
  ~TreasureUpgradeUIControl();
  TreasureUpgradeUIControl(const TreasureUpgradeUIControl&) = delete;
  TreasureUpgradeUIControl& operator=(const TreasureUpgradeUIControl&) = delete;

  // "{0}:{1}:{2}": total hours, minutes and seconds of the whole seconds, two digits at least.
  static std::string TimeText(double seconds);

  // Shows the panel, fully refreshed.
  void ClickPage();
  void InitPageInfo();
  void UpdateTime();
  // The chest animation reports its end.
  void StopUpgradeAni() { toUpgrade = false; }
  void MaterialItemNumberChanged();

  void OnBuyBtnClick();
  void OnUpgradeBtnClick();
  void OnCloseBtnClick() { panelShown = false; }
  void OnSpeedUpClick();
  void OnAddBoosterBtnClick();
  void OnReduceBoosterBtnClick();
  void OnComfirmSpeedUpBtnClick();
  void OnCloseSpeedNode() { speedNodeShown = false; }
  // Every frame while the panel is shown: a step of the chest-upgrade guide
  // whose button is not there, or can do nothing, is passed by itself, so the
  // guide never waits on a hidden button (say, every order was bought or the
  // upgrade started before the guide began, or the coins are short).
  void PassGuideStepsWithoutButton();

  std::int32_t needPrice = 0;
  std::int32_t boosterNum = 0;
  std::int32_t defaultBoosterNum = 0;
  std::int32_t nowBoosterNum = 0;
  float addTime = 0.0f;
  float upDateTime = 1.0f;
  bool isUpgrading = false;

  bool panelShown = false;
  std::string currentLevelText;
  std::string nextLevelText;
  std::array<std::string, GradeCount> currentOddsTexts;
  std::array<std::string, GradeCount> nextOddsTexts;
  int shownOrderMarks = 0;  // the first orderCount marks
  float orderBarWidth = 0.0f;
  std::string orderPriceText;
  bool buyBtnShown = false;
  bool upgradeBtnShown = false;
  bool upgradeBtnEnabled = false;
  bool speedUpBtnShown = false;
  bool timeGroupShown = false;
  std::string timeText;
  std::string boosterNumText;
  // The speed-up picker.
  bool speedNodeShown = false;
  std::string useBoosterNumText;
  std::string speedUpTimeText;  // "- {0}:{1}:{2}"
  // The chest animation of a started upgrade plays while set.
  bool toUpgrade = false;
  Engine::Tween upgradeAni;

  // The guide's markers of the panel's buttons; the buy button is the target of two steps.
  Vandrel::Client::Game::GamePlay::GuideStep buyGuide{11, GuideControls::TreasureBuyBtn};
  Vandrel::Client::Game::GamePlay::GuideStep upgradeGuide{13, GuideControls::TreasureUpgradeBtn};
  Vandrel::Client::Game::GamePlay::GuideStep speedUpGuide{14, GuideControls::TreasureSpeedUpBtn};
  Vandrel::Client::Game::GamePlay::GuideStep confirmGuide{15, GuideControls::TreasureSpeedUpConfirm};

 private:
  void OnFrame(float dt);
  void RefreshPicker();
  static void PlaySound(Vandrel::QM::Core::AudioType audio);

  Engine::Scheduler::FrameListenerId frameListener_ = 0;
  Engine::ScopedTimers timers_;
};
