#pragma once
#include "player/PlayerManager.h"
#include "screens/TipsUIControl.h"
#include "screens/UIPopups.h"
#include "screens/sound/SoundsManager.h"

// What the main scene holds while it exists: the sound player, the facade and
// the shared widgets. Entering it opens the home screen; leaving it closes
// every screen before the facade goes.
class MainScene {
 public:
  MainScene();
  ~MainScene();
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  PlayerManager& Facade() { return facade_; }

  static constexpr const char* HomeScreen = "Home";
  static constexpr const char* WidgetsScreen = "Widgets";

 private:
  SoundsManager sounds_;
  PlayerManager facade_;
  TipsUIControl tips_;
  UIPopups popups_;
};
