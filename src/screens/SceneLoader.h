#pragma once
#include <string>

#include "support/LabelLocal.h"
#include "support/TextKeys.h"

// The boot screen: a start button, then the main scene loads in the
// background while the bar climbs one percent a frame towards the loading
// progress; the scene is entered when the bar is full.
class SceneLoader {
 public:
  static constexpr const char* MainSceneName = "SampleScene";
  static constexpr int FrameRate = 60;
  static constexpr float MinimumBar = 0.05f;

  // Switches the debug log off, asks for 60 frames per second and shows the
  // start button.
  void Start();
  void OnStartClick();
  // Once per frame.
  void Update();
  void StopEnterScene() { autoEnterScene = false; }
  void KeepOnEnterScene();

  bool startButtonVisible = false;
  bool loadingVisible = false;
  int nowprocess = 0;
  float progressBarValue = MinimumBar;
  bool autoEnterScene = true;
  std::string startText;
  std::string loadingText;

 private:
  void ActivateScene();

  LabelLocal startLabel_{TextKey::UI_Start, &startText};
  bool loading_ = false;
};
