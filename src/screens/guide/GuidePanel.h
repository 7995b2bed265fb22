#pragma once
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "engine/Scheduler.h"

// The controls the steps put in the spotlight, by the name each screen gives
// its control's rectangle. Each frames what the step's "Guide_UI_Tips_n"
// text talks about:
//
//   Chapter mode (started by reaching level 3; ends at step 3)
//     1   AdventureTab           the Adventure button of the home bottom bar: "the chapter mode is open, tap here"
//     2   ChapterFight           the chapter entry's Fight button: "tap Fight to challenge the first level"
//   Chest upgrade (started by closing mission 11's reward; ends at step 16)
//     10  ChestUpgradeBtn        the home screen's chest-upgrade button: "tap here to open the chest upgrade"
//     11  TreasureBuyBtn         the buy-order button: "buy an order with coins"
//     12  TreasureBuyBtn         the same button, marked by step 11's tap: "buy another order"
//     13  TreasureUpgradeBtn     the start-upgrade button, marked only while enabled, so the
//                                spotlight stays on the buy button until every order is bought
//     14  TreasureSpeedUpBtn     the speed-up button of the running upgrade: "speed it up with boosters"
//     15  TreasureSpeedUpConfirm the booster picker's confirm button: "confirm to spend the boosters";
//                                the tip box moves up out of the picker's way
//                                Steps 11 to 15 whose button is hidden or can do nothing (orders bought or
//                                the upgrade started before the guide, coins short) pass by themselves.
//   Mission (a finished mission at player level 2 or below; ends at step 21)
//     20  MissionClaim           the mission bar's claim button: "mission complete, tap here to claim"
struct GuideControls {
  static constexpr const char* AdventureTab = "AdventureTab";
  static constexpr const char* ChapterFight = "ChapterFight";
  static constexpr const char* ChestUpgradeBtn = "ChestUpgradeBtn";
  static constexpr const char* TreasureBuyBtn = "TreasureBuyBtn";
  static constexpr const char* TreasureUpgradeBtn = "TreasureUpgradeBtn";
  static constexpr const char* TreasureSpeedUpBtn = "TreasureSpeedUpBtn";
  static constexpr const char* TreasureSpeedUpConfirm = "TreasureSpeedUpConfirm";
  static constexpr const char* MissionClaim = "MissionClaim";
  // The spotlight framing the whole guide background.
  static constexpr const char* Background = "";
};

// The tutorial (one instance): runs the three guided sequences. While one
// runs the screen is darkened but for a hole around the target control, a
// tip text explains it, and only a tap on that control moves the guide on.
class GuidePanel {
 public:
  // When set, the guide panel is open from the start.
  static inline bool IS_UI_GUIDE = false;

  static constexpr int ChapterModeStartStep = 0;
  static constexpr int ChestUpgradeStartStep = 9;
  static constexpr int MissionStartStep = 19;
  static constexpr int ChapterModeEndStep = 3;
  static constexpr int ChestUpgradeEndStep = 16;
  static constexpr int MissionEndStep = 21;
  static constexpr double FinishDelay = 0.25;
  // The spotlight closes in on a control from twice its size.
  static constexpr float SpotlightScale = 2.0f;
  static constexpr double SpotlightMoveTime = 0.5;
  static constexpr int RaisedTipBoxStep = 15;
  static constexpr float RaisedTipBoxY = 400.0f;
  static constexpr int DownArrowStep = 1;
  static constexpr int NoMarkerStep = 999;
  static constexpr Vandrel::QM::Core::Color NormalMaskColor{0.0f, 0.0f, 0.0f, 0.7f};

  // nullptr while there is none.
  static GuidePanel* Instance();

  GuidePanel();
  ~GuidePanel();
  GuidePanel(const GuidePanel&) = delete;
  GuidePanel& operator=(const GuidePanel&) = delete;

  void OnGuideChapterMode();
  void OnGuideChestUpgrade();
  // Does nothing while a sequence runs.
  void OnGuideMission();
  // Advances one step, whatever addStep says.
  void OnGuideBtnClick(int addStep);
  // Puts the spotlight on a control.
  void OnGuide(const std::string& control);
  void FinishGuide();

  // A marker asks for the spotlight; it moves at the end of the frame.
  void GuideAtEndOfFrame(std::string control);
  // The end of the frame: after every screen has drawn its controls.
  void LateUpdate();
  // Shows the tip text again in the current language.
  void RefreshTexts();

  int nowStep = 0;
  bool isGuide = false;
  bool panelOpen = false;
  std::string tipText;
  // The tip box's offset from the screen's centre, y upwards.
  float tipBoxX = 0.0f;
  float tipBoxY = 0.0f;
  bool targetMarkerShown = false;
  bool upArrowShown = false;
  bool downArrowShown = false;
  Vandrel::QM::Core::Color maskColor{0.0f, 0.0f, 0.0f, 0.0f};
  // The control framed by the hole (Background: the whole screen), and the
  // hole's size as a multiple of the control's, closing in from SpotlightScale.
  std::string spotlightControl = GuideControls::Background;
  Engine::Tween spotlightScale = Engine::Tween::Start(1.0f, 1.0f, 0.0);

 private:
  void StartGuide(int startStep);
  static bool IsEndStep(int step);
  static int SequenceStartStep(int step);

  std::vector<std::string> pendingTargets_;
  int tipStep_ = 0;              // the step whose tip text shows
  int spotlightStep_ = 0;        // the step at which the spotlight came to its control
  int framesWithoutTarget_ = 0;  // frames since the last step began without a control asking
  Engine::ScopedTimers timers_;
};
