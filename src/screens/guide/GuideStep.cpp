#include "screens/guide/GuideStep.h"

#include "screens/guide/GuidePanel.h"

namespace Vandrel::Client::Game::GamePlay {

namespace {

// The running guide when it is at this step.
GuidePanel* GuideAt(int step) {
  GuidePanel* guide = GuidePanel::Instance();
  return guide != nullptr && guide->isGuide && guide->nowStep == step ? guide : nullptr;
}

}  // namespace

GuideStep::GuideStep(int stepIndex, std::string controlName) : step(stepIndex), control(std::move(controlName)) {}

GuideStep::~GuideStep() = default;

void GuideStep::Update() {
  if (GuidePanel* guide = GuideAt(step); guide != nullptr && !isStep) {
    isStep = true;
    guide->GuideAtEndOfFrame(control);
  }
  if (nextStep_) nextStep_->Update();
}

void GuideStep::OnClick() {
  // A marker added by an earlier tap hears the tap first: the one this tap
  // adds is for the next tap.
  if (nextStep_) nextStep_->OnClick();
  GuidePanel* guide = GuideAt(step);
  if (guide == nullptr) return;
  guide->OnGuideBtnClick(1);
  switch (step) {
    case HideControlStep: controlShown = false; break;
    case TwiceTargetStep:
      if (!nextStep_) nextStep_ = std::make_unique<GuideStep>(step + 1, control);
      break;
    case RepeatedStep: isStep = false; break;
    default: break;
  }
}

}  // namespace Vandrel::Client::Game::GamePlay
