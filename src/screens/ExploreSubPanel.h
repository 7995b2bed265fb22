#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "growth/RuneManager.h"
#include "screens/LabelSet.h"

// The exploration panel of the rune screen: the three exploration slots with
// each rune's hourly essence, the choice of a slot's rune and the waiting
// income, refreshed every frame while the panel exists.
class ExploreSubPanel {
 public:
  struct Slot {
    std::shared_ptr<Vandrel::QM::Core::RuneObject> rune;  // nullptr for an empty slot
    std::string iconPath;
    std::string gradeFramePath;
    std::string incomeText;  // "{0}/h", or "-/-" when empty
    bool markerShown = false;
  };
  // One choice of the selection; the first is "no rune".
  struct Option {
    std::shared_ptr<Vandrel::QM::Core::RuneObject> rune;
    std::string iconPath;
    std::string gradeFramePath;
    std::string nameText;
    std::string incomeText;
  };

  // Shows the three slots and the income.
  ExploreSubPanel();
  ~ExploreSubPanel();
  ExploreSubPanel(const ExploreSubPanel&) = delete;
  ExploreSubPanel& operator=(const ExploreSubPanel&) = delete;

  void RefreshSlots();
  // The waiting income and its bar (every frame).
  void RefreshIncome();

  // Opens the selection for slot index: no rune, then every rune not exploring.
  void OnSlotClick(std::size_t index);
  void OnOptionClick(std::size_t option);
  void OnSelectionCloseClick() { selectionSlot.reset(); }
  void OnCollectClick();

  std::array<Slot, Vandrel::QM::Core::RuneManager::ExploreSlotCount> slots;
  std::optional<std::size_t> selectionSlot;  // the slot whose selection is open
  std::vector<Option> options;
  std::string incomeText;  // "{0}/{1}" with the waiting units and 2500
  float incomeFraction = 0.0f;

  std::string collectText, chooseText, incomeLabel;

 private:
  LabelSet labels_;
  Engine::Scheduler::FrameListenerId frameListener_ = 0;
};
