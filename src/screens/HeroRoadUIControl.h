#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "modes/CellPos.h"
#include "modes/HeroModeManager.h"
#include "screens/HeroRoadUIItem.h"
#include "screens/LabelSet.h"

// The hero road screen (one instance): the choice of a difficulty and the
// start, or the map of the run in progress with its steps, the rooms, the
// battles and the quit. The rules, prices and tips are the hero road's; this
// screen shows its state and calls the facade.
class HeroRoadUIControl {
 public:
  static constexpr std::size_t SlotCount = Vandrel::QM::Core::HeroModeManager::ChoiceCount;

  struct DifficultySlot {
    std::string gradeImagePath;  // "Textures/UI/ItemGrade_" with the grade of difficulty + 1
    std::string text;            // empty once played
    std::string nameText;        // the difficulty's name, also once played (read beside the used marker)
    bool selectedShown = false;
    bool usedShown = false;
  };

  // nullptr while there is none.
  static HeroRoadUIControl* Instance();
  // Enough cell items for the largest map of the hero-mode table.
  static std::size_t CellItemCount();

  HeroRoadUIControl();
  ~HeroRoadUIControl();
  HeroRoadUIControl(const HeroRoadUIControl&) = delete;
  HeroRoadUIControl& operator=(const HeroRoadUIControl&) = delete;

  // The home screen's hero road button: today's counters, then the panel.
  void OnOpenBtnClick();
  void OnCloseBtnClick() { isOpen = false; }
  // The background closes the panel only while no run is shown.
  void OnBackgroundClick();

  void OnDifficultySlotClick(std::size_t index);
  void OnStartBtnClick();
  void OnRefreshBtnClick();
  void OnCellClick(Vandrel::QM::Core::CellPos cell);
  void OnRunModifierBtnClick() const;
  // Asks for confirmation first.
  void OnQuitBtnClick() const;

  void Redraw();

  bool isOpen = false;
  bool choiceShown = false;
  bool roadShown = false;
  bool battlePanelShown = false;
  std::string stepsText;
  std::string remainingStepsText;
  std::string remainingRunsText;
  bool runModifierBtnShown = false;
  bool quitBtnShown = false;

  // Without a run.
  std::int32_t freeSteps = 0;
  bool canStart = false;
  std::int32_t startPrice = 0;
  bool canRefresh = false;
  std::int32_t refreshPrice = 0;
  std::size_t selectedSlot = 0;
  bool offersDifficulties = false;
  std::array<std::int32_t, SlotCount> difficulties{};
  std::array<bool, SlotCount> difficultiesUsed{};
  std::array<DifficultySlot, SlotCount> difficultySlots;
  std::string startPriceText, refreshPriceText;
  bool startFreeShown = false, startPriceShown = false;
  bool refreshFreeShown = false, refreshPriceShown = false;

  // During a run: the first columns x rows items are shown, row r holding the cells whose x is r.
  std::int32_t columns = 0;
  std::vector<HeroRoadUIItem> cellItems;
  std::map<Vandrel::QM::Core::CellPos, std::size_t> itemOfCell;

  // Set by an elite or boss room; the client opens the battle screen with it and clears it.
  std::optional<Vandrel::QM::Core::BattleMode> requestBattle;

  std::string titleText, chooseText, startText, refreshText, freeText, playedText, quitText, runBonusText, stepsLabel;

 private:
  void RedrawRun();
  void RedrawChoice();
  void OnRoomPassed();
  void OnRoomFailed();
  void StartRoomBattle(Vandrel::QM::Core::BattleMode mode);

  LabelSet labels_;
};
