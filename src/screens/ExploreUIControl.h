#pragma once
#include <memory>
#include <string>

#include "screens/ExploreSubPanel.h"
#include "screens/LabelSet.h"

// The home screen's Explore function: the rune exploration slots and their
// waiting essence once runes are open (the unlock level until then), and the
// way into the rune screen. The drawing adds the hero road, the mode that
// explores a map.
class ExploreUIControl {
 public:
  ExploreUIControl();

  // Every frame: the exploration panel appears at the level-up that opens runes.
  void Update();

  std::unique_ptr<ExploreSubPanel> explorePanel;  // nullptr while runes are locked
  std::string titleText, runesTitleText, runesText, lockText;

 private:
  LabelSet labels_;
};
