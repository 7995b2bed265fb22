#pragma once
#include "core/Enums.h"

// The click sound of a button: while the button is shown, each of its clicks
// broadcasts eGameEvent_PlaySound with Audio once. Showing the button again
// never adds a second listener.
class ButtonSound {
 public:
  explicit ButtonSound(Vandrel::QM::Core::AudioType audio) : Audio(audio) {}

  // The button is shown / hidden.
  void OnEnable() { listening_ = true; }
  void OnDisable() { listening_ = false; }
  // A click of the button.
  void OnClick() const;
  bool IsListening() const { return listening_; }

  Vandrel::QM::Core::AudioType Audio;

 private:
  bool listening_ = false;
};
