#pragma once
#include <memory>
#include <string>

namespace Vandrel::Client::Game::GamePlay {

// The mark of a control that takes part in the tutorial: at its step the
// control takes the spotlight, and tapping it moves the guide on. `control`
// names the control for the spotlight (the screen's anchor of it).
class GuideStep {
 public:
  // Special steps: the control goes once tapped; the control stays the target
  // of the next step; the control can take the spotlight again.
  static constexpr int HideControlStep = 502;
  static constexpr int TwiceTargetStep = 11;
  static constexpr int RepeatedStep = 20;

  GuideStep(int stepIndex, std::string controlName);
  virtual ~GuideStep();
  GuideStep(const GuideStep&) = delete;
  GuideStep& operator=(const GuideStep&) = delete;

  // Every frame the control is shown and can be tapped: takes the spotlight,
  // at the end of the frame, when its step comes.
  void Update();
  // A tap on the control.
  virtual void OnClick();
  // For a control that moves the guide on by itself.
  void OnAutoClick() { OnClick(); }

  int step;
  bool isStep = false;  // the control has taken the spotlight for this step
  std::string control;
  bool controlShown = true;  // cleared by a tap at HideControlStep

 private:
  // The marker of the next step that TwiceTargetStep adds to the same control.
  std::unique_ptr<GuideStep> nextStep_;
};

// A marker that takes the spotlight but whose taps never move the guide on.
class GuideStepNoAdd final : public GuideStep {
 public:
  using GuideStep::GuideStep;
  void OnClick() override {}
};

}  // namespace Vandrel::Client::Game::GamePlay
