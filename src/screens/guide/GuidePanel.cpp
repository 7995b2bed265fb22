/*
 * Runs the tutorial on one step counter shared by the sequences. StartGuide sets it one before the
 * first step and advances it; each later OnGuideBtnClick moves it on, and an end step closes the
 * panel after a delay. Screens queue their control with GuideAtEndOfFrame, and LateUpdate passes
 * the queue to OnGuide, which moves the spotlight. The tip keeps a step of its own, since it may
 * lag behind the counter.
 */
#include "screens/guide/GuidePanel.h"

#include "screens/TipsUIControl.h"
#include "support/LanguageSetting.h"

namespace {

GuidePanel* gInstance = nullptr;

// Nothing may cover the tip box or the spotlight while a sequence runs.
void HideTips() {
  TipsUIControl* tips = TipsUIControl::Instance();
  if (tips == nullptr) return;
  tips->hoverHint.visible = false;
  tips->messages.clear();
}

}  // namespace

GuidePanel* GuidePanel::Instance() { return gInstance; }

GuidePanel::GuidePanel() : panelOpen(IS_UI_GUIDE) { gInstance = this; }

GuidePanel::~GuidePanel() {
  if (gInstance == this) gInstance = nullptr;
}

void GuidePanel::OnGuideChapterMode() { StartGuide(ChapterModeStartStep); }

void GuidePanel::OnGuideChestUpgrade() { StartGuide(ChestUpgradeStartStep); }

void GuidePanel::OnGuideMission() {
  if (isGuide) return;
  StartGuide(MissionStartStep);
}

void GuidePanel::StartGuide(int startStep) {
  HideTips();
  // The finish of a sequence that just ended must not close the new one.
  timers_.CancelAll();
  nowStep = startStep;
  isGuide = true;
  panelOpen = true;
  // Moves from the start value to the first real step, such as 9 to 10.
  OnGuideBtnClick(0);
}

bool GuidePanel::IsEndStep(int step) {
  return step == ChapterModeEndStep || step == ChestUpgradeEndStep || step == MissionEndStep;
}

void GuidePanel::OnGuideBtnClick(int /*addStep*/) {
  nowStep += 1;
  if (IsEndStep(nowStep)) {
    // isGuide stays true during the wait, so a mission guide asked for meanwhile is ignored.
    timers_.Wait(FinishDelay, [this] { FinishGuide(); });
    return;
  }
  maskColor = NormalMaskColor;
  // Other steps leave the spotlight on its last control until a marker asks for it.
  if (nowStep == DownArrowStep) {
    spotlightControl = GuideControls::Background;
    spotlightScale = Engine::Tween::Start(1.0f, 1.0f, 0.0);
  }
  tipBoxX = 0.0f;
  tipBoxY = nowStep == RaisedTipBoxStep ? RaisedTipBoxY : 0.0f;
  downArrowShown = nowStep == DownArrowStep;
  upArrowShown = !downArrowShown;
  tipStep_ = nowStep;
  framesWithoutTarget_ = 0;
  RefreshTexts();
}

void GuidePanel::RefreshTexts() { tipText = LanguageSetting::GetString("Guide_UI_Tips_" + std::to_string(tipStep_)); }

// Expects a step past its sequence's start: 12 gives 9, but 9 itself would give 0.
int GuidePanel::SequenceStartStep(int step) {
  if (step > MissionStartStep) return MissionStartStep;
  if (step > ChestUpgradeStartStep) return ChestUpgradeStartStep;
  return ChapterModeStartStep;
}

void GuidePanel::OnGuide(const std::string& control) {
  spotlightStep_ = tipStep_ = nowStep;
  RefreshTexts();
  spotlightControl = control;
  spotlightScale = Engine::Tween::Start(SpotlightScale, 1.0f, SpotlightMoveTime);
  targetMarkerShown = nowStep != NoMarkerStep;
}

void GuidePanel::FinishGuide() {
  isGuide = false;
  panelOpen = false;
}

void GuidePanel::GuideAtEndOfFrame(std::string control) { pendingTargets_.push_back(std::move(control)); }

void GuidePanel::LateUpdate() {
  std::vector<std::string> targets;
  // Swapped out so that each request is handled once; with several in a frame, the last one keeps
  // the spotlight.
  targets.swap(pendingTargets_);
  for (const std::string& control : targets) OnGuide(control);
  // A step whose control cannot be tapped yet leaves the spotlight where it
  // was: the tip then speaks of that control, until the step's own takes it.
  if (!isGuide || !targets.empty() || ++framesWithoutTarget_ < 2) return;
  // The range rules out a spotlight left over from another sequence. At step 13 with the spotlight
  // from step 12, 12 lies between 9 and 13, so the tip goes back to step 12.
  const bool earlierInSequence = spotlightStep_ > SequenceStartStep(nowStep) && spotlightStep_ < nowStep;
  if (earlierInSequence && tipStep_ != spotlightStep_) {
    tipStep_ = spotlightStep_;
    RefreshTexts();
  }
}
