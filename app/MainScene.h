#pragma once
#include "ExitGuard.h"
#include "player/PlayerManager.h"
#include "screens/TipsUIControl.h"
#include "screens/UIPopups.h"
#include "screens/guide/GuidePanel.h"
#include "screens/sound/SoundsManager.h"

// What the main scene holds while it exists: the sound player, the facade,
// the shared widgets and the tutorial guide. Entering it opens the home
// screen; leaving it closes every screen before the facade goes.
class MainScene {
 public:
  MainScene();
  ~MainScene();
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  PlayerManager& Facade() { return facade_; }

  static constexpr const char* HomeScreen = "Home";
  static constexpr const char* WidgetsScreen = "Widgets";
  static constexpr const char* GuideScreen = "Guide";

 private:
  SoundsManager sounds_;
  PlayerManager facade_;
  TipsUIControl tips_;
  UIPopups popups_;
  GuidePanel guide_;
  ExitGuard::Armed armed_{facade_};  // last, so that it goes first
};
