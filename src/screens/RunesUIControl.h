#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "growth/RuneManager.h"
#include "screens/AttributeUIItem.h"
#include "screens/ExploreSubPanel.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"
#include "screens/RunesGetPanel.h"
#include "screens/RunesPackageControl.h"

// The four views of the rune screen.
enum class RunesUIStatus : std::int32_t { runesEquip = 0, runesUpgrade = 1, runesBreak = 2, runesExplore = 3 };

// The rune screen (one instance): the player's runes grouped by grade, the
// selected rune's attributes and the equipping, upgrading, breaking-down and
// exploring views. The rules are the rune manager's; this screen calls the
// facade and shows its state.
class RunesUIControl {
 public:
  // The groups of the list, best first.
  static constexpr std::array<Vandrel::QM::Core::ItemGrade, 8> GroupOrder{
      Vandrel::QM::Core::ItemGrade::UR, Vandrel::QM::Core::ItemGrade::SSR, Vandrel::QM::Core::ItemGrade::SS,
      Vandrel::QM::Core::ItemGrade::S,  Vandrel::QM::Core::ItemGrade::A,   Vandrel::QM::Core::ItemGrade::B,
      Vandrel::QM::Core::ItemGrade::C,  Vandrel::QM::Core::ItemGrade::D};
  // Attack, health and defense, then the rune's extra attributes.
  static constexpr std::size_t AttributeLineCount = 6;
  static constexpr const char* GreenButtonPath = "Textures/UI/Btn_MainButton_Green";
  static constexpr const char* RedButtonPath = "Textures/UI/Btn_MainButton_Red";
  // The selected-rune icon while nothing is selected.
  static constexpr const char* DefaultIconPath = "Textures/UI/Other/Rune_Default";
  // The equip highlight and the upgrade effect.
  static constexpr double EffectTime = 0.6;

  struct RuneGroup {
    Vandrel::QM::Core::ItemGrade grade{};
    std::vector<RunesPackageControl> entries;
  };

  // nullptr while there is none.
  static RunesUIControl* Instance();
  // The current view and the selected rune, held with the screen instance.
  static RunesUIStatus status;
  static std::shared_ptr<Vandrel::QM::Core::RuneObject> currentRune;

  // The grade a rune type names after its first underscore ("Ember_SS": SS);
  // none for a type without one of the eight grades.
  static std::optional<Vandrel::QM::Core::ItemGrade> GroupGrade(const std::string& runeType);

  // Opens on the equipping view.
  RunesUIControl();
  ~RunesUIControl();
  RunesUIControl(const RunesUIControl&) = delete;
  RunesUIControl& operator=(const RunesUIControl&) = delete;

  void OnCloseBtnClick() { isOpen = false; }

  // The view tabs.
  void OnEquipTabClick();
  void OnUpgradeTabClick();
  void OnBreakTabClick();
  void OnExploreTabClick();

  void OnEquipBtnClick();
  void OnUpgradeBtnClick();
  void OnBreakBtnClick();
  void OnOfferBtnClick();
  void OnOfferCloseBtnClick() { offerPanel.reset(); }

  // A list entry was tapped.
  void SelectRune(std::shared_ptr<Vandrel::QM::Core::RuneObject> rune);
  // After the exploration slots changed.
  void OnExploreChanged();

  void RefreshList();
  void RefreshPanel();

  bool isOpen = true;
  std::vector<RuneGroup> groups;

  // The selected rune panel.
  std::string titleText;
  std::string selectedIconPath;
  std::string selectedFramePath;
  std::array<AttributeUIItem, AttributeLineCount> attributeLines;
  std::string levelText;     // "Lv.{0}"
  std::string maxLevelText;  // "MaxLv:{0}"
  MaterialListener debris{Vandrel::QM::Core::MaterialItemType::AncientDebris};
  MaterialListener essence{Vandrel::QM::Core::MaterialItemType::AncientEssence};

  // The views.
  std::string equipBtnText;
  std::string equipBtnPath;
  std::string costText;  // the upgrade's essence, or "-"
  std::string gainText;  // the breakdown's essence, or "-"
  Engine::Tween equipHighlight;
  Engine::Tween upgradeEffect;
  std::unique_ptr<RunesGetPanel> offerPanel;
  std::unique_ptr<ExploreSubPanel> explorePanel;

  std::string screenTitle, equipTabText, upgradeTabText, breakTabText, exploreTabText, offerText, upgradeText,
      breakText, costLabel, gainLabel;

 private:
  void ShowView(RunesUIStatus view);

  LabelSet labels_;
};
