#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/GameUtil.h"
#include "core/Item.h"
#include "engine/Scheduler.h"
#include "screens/AttributesUIControl.h"
#include "screens/AutoBoxPanel.h"
#include "screens/ItemAttributesUIControl.h"
#include "screens/ItemUILogic.h"
#include "screens/ItemVsItem.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"
#include "screens/MissionUIControl.h"
#include "screens/ReviewPrompt.h"
#include "screens/SettingsUIControl.h"
#include "screens/TapBotton.h"
#include "screens/TreasureUpgradeUIControl.h"
#include "screens/WelcomeBackPanel.h"

// The home screen (one per main scene): level, experience and currencies, the
// treasure chest with the comparison of the item that came out, automatic
// opening, the bottom bar of functions and the equipment overview. It also
// opens the shared dialogs that other screens ask for through events.
class HomeUIControl {
 public:
  static constexpr int FunctionCount = 5;
  static constexpr int EquipmentFunctionIndex = 2;
  // Layout values and animation times.
  static constexpr float EquipBtnRightX = 150.0f;
  static constexpr double ChestOpenTime = 0.4;
  static constexpr double ChestCloseTime = 0.2;
  static constexpr float ResultBtnScale = 0.5f;
  static constexpr double ResultBtnGrowTime = 0.1;
  static constexpr double ResultBtnSellDelay = 0.2;
  static constexpr double ResultBtnSellShrinkTime = 0.1;
  static constexpr double ResultBtnHideDelay = 0.2;
  static constexpr double ResultBtnHideTime = 0.25;
  static constexpr double LevelUpShowTime = 2.0;

  // nullptr while there is none.
  static HomeUIControl* Instance();

  // Creation and start: becomes the instance, listens to its events and
  // shows the player's state.
  HomeUIControl();
  ~HomeUIControl();
  HomeUIControl(const HomeUIControl&) = delete;
  HomeUIControl& operator=(const HomeUIControl&) = delete;

  // The chest's tint for an item of that grade.
  static Vandrel::QM::Core::Color ChestTint(Vandrel::QM::Core::ItemGrade grade);

  // Button handlers.
  void OnBoxClick();
  void OnSellBtnClick();
  void OnEquipBtnClick();
  void OnChestUpgradeBtnClick();
  void OnAutoOpenBtnClick();
  void OnAutoResultBtnClick();
  void OnSettingsBtnClick();
  void OnContinueBtnClick() { levelUpShown = false; }

  // The time left of a running chest upgrade ("Upgrading: 01:02:03"); empty without one.
  std::string ChestUpgradeTimeText() const;

  // The chest.
  std::shared_ptr<Vandrel::QM::Core::Item> boxItem;
  bool IsOpen = false;
  bool isAutoOpen = false;
  Vandrel::QM::Core::ItemGrade autoOpenGrade = Vandrel::QM::Core::ItemGrade::D;
  int activeFunctionIndex = -1;
  Vandrel::QM::Core::Color chestTint;
  // 0 closed to 1 open: the opening and closing animations.
  Engine::Tween chestAni = Engine::Tween::Start(0.0f, 0.0f, 0.0);
  std::string chestLevelText;  // "Lv.{0}"
  bool chestUpgradeBtnShown = false;
  bool autoOpenBtnShown = false;

  // The comparison view of the item out.
  bool comparisonShown = false;
  bool equippedCardShown = false;
  bool sellBtnShown = false;
  float equipBtnX = 0.0f;  // 0 centred, EquipBtnRightX beside the sell button
  ItemVsItem newCard;
  ItemVsItem equippedCard;

  // The small result button of automatic opening.
  bool autoResultBtnActive = false;
  Engine::Tween autoResultScale = Engine::Tween::Start(0.0f, 0.0f, 0.0);
  std::string autoResultFramePath;
  std::string autoResultIconPath;

  // The top bar.
  bool topBarShown = true;
  std::string levelText;
  std::string expText;  // "{0}/{1}"
  float expFraction = 0.0f;
  MaterialListener gems{Vandrel::QM::Core::MaterialItemType::Gem};
  MaterialListener coins{Vandrel::QM::Core::MaterialItemType::Coin};
  MaterialListener chests{Vandrel::QM::Core::MaterialItemType::Chest};

  // The level-up display, with what the levels it shows opened ("Now open: Elite, Store").
  bool levelUpShown = false;
  Engine::Tween levelUpAni = Engine::Tween::Start(1.0f, 1.0f, 0.0);
  std::string levelUpOpenedText;

  // The bottom bar and what each function shows.
  bool equipmentViewShown = true;
  std::array<bool, FunctionCount> functionNodeShown{};
  std::vector<std::unique_ptr<TapBotton>> tapBottons;

  // The equipment overview: eight hero slots, four feature tiles and the team's attributes.
  std::vector<std::unique_ptr<ItemUILogic>> heroSlots;
  std::vector<std::unique_ptr<ItemUILogic>> featureTiles;
  AttributesUIControl teamAttributes;

  // Panels of the home screen.
  MissionUIControl missionBar;
  AutoBoxPanel autoBoxPanel;
  TreasureUpgradeUIControl treasureUpgrade;
  ItemAttributesUIControl itemAttributes;
  WelcomeBackPanel welcomeBack;
  std::unique_ptr<SettingsUIControl> settings;  // while the settings panel is open

  // Static labels.
  std::string sellText, equipText, upgradeText, autoText, settingsText, continueText, levelUpText, tapChestText;

 private:
  void AddListeners();
  void RemoveListeners();
  void Start();

  void RefreshLevel();
  void RefreshChestLevel();
  void RefreshButtons();

  void OpenBox();
  void ItemView();
  void AutoItemView();
  void SellItemEvent();
  void CloseBox();
  void AskSellConfirm(const char* key);
  void StartChapterGuide();
  void ShowMissionGuide();

  // Event reactions.
  void OnPlayerLevelUp();
  void OnFunctionBtnClick(int index);
  void OnShowComfirmUI(const std::string& text, const std::function<void()>& onConfirm,
                       const std::function<void()>& onCancel);
  void OnShowBuyComfirmUI(const std::string& text, Vandrel::QM::Core::MaterialItemType currency, int price,
                          const std::function<void()>& onConfirm, const std::function<void()>& onCancel);
  void OnShowCommonAttributes(const Vandrel::QM::Core::AttributeMap& attributes);
  void OnShowHeroModeAddAttributes();
  void OnShowGuardAttributes();
  void OnEnterBattle() { topBarShown = false; }
  void OnExitBattle() { topBarShown = true; }
  void OnChooseAutoBoxGrade(Vandrel::QM::Core::ItemGrade grade);
  void OnShowFunctionDetail(const std::string& title, const std::string& detail);

  LabelSet labels_;
  ReviewPrompt reviewPrompt_;
  std::string levelUpOpened_;  // the names alone, without "Now open"
  Engine::ScopedTimers timers_;
  Engine::ScopedTimers levelUpTimer_;
};
