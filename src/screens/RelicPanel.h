#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scheduler.h"
#include "growth/RelicManager.h"
#include "screens/FortunePanel.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"
#include "screens/RelicIconSlot.h"
#include "screens/RelicInfoSubPanel.h"
#include "screens/RelicSlotUIItem.h"
#include "screens/SelectedRelicIcon.h"
#include "screens/UIPanel.h"

// The relic screen: every relic with its level and debris, the three relic
// slots with the effects of the equipped relics, a relic's detail panel, the
// equip selection of a slot, slot purchases and the fortune wheel.
class RelicPanel : public UIPanel {
 public:
  static constexpr int SlotCount = Vandrel::QM::Core::RelicManager::RelicSlotCount;
  // The decorative wheel turns back and forth every few seconds.
  static constexpr double DecorativeInterval = 5.0;
  static constexpr double DecorativeTurnTime = 3.0;
  static constexpr float DecorativeTurnDegrees = 1080.0f;
  static constexpr int DecorativeLoops = 3;

  RelicPanel();
  ~RelicPanel() override;
  RelicPanel(const RelicPanel&) = delete;
  RelicPanel& operator=(const RelicPanel&) = delete;

  // One icon per relic, in the manager's list order, then a refresh.
  void RecreateRelic();
  void RefreshRelicIcon();
  void ShowEquipSelectPanel(int EquipIndex);
  void OnSelectedRelicClick(Vandrel::QM::Core::RelicType choice);
  void CloseEquipSelectPanel() { equipSelectShown = false; }
  // Buys the next slot: the level tip, or a purchase confirmation.
  void AddEquipLimitButtonClick();
  void OpenFortunePanel() { fortunePanel.OpenWindow(); }
  void ShowRelicInfo(Vandrel::QM::Core::RelicType type) { infoPanel.Show(type); }

  // Degrees of the decorative wheel now.
  float DecorativeWheelAngle() const;

  std::vector<std::unique_ptr<RelicIconSlot>> relicIcons;  // in display order
  std::array<RelicSlotUIItem, SlotCount> slotItems{RelicSlotUIItem{0}, RelicSlotUIItem{1}, RelicSlotUIItem{2}};
  std::array<std::string, SlotCount> effectTexts;
  std::array<bool, SlotCount> effectShown{};

  bool equipSelectShown = false;
  int equipSelectIndex = 0;
  std::vector<SelectedRelicIcon> selectIcons;

  RelicInfoSubPanel infoPanel;
  FortunePanel fortunePanel;
  MaterialListener gems;

  std::string titleText, effectsText, unlockText, chooseRelicText, slotText;

 protected:
  void OnOpenWindow() override;
  void OnCloseWindow() override;
  void OnUpdateWindow() override;

 private:
  void SortRelicIcons();

  double decorativeTimer_ = 0.0;
  float frameDt_ = 0.0f;
  Engine::Tween decorativeWheel_;
  Engine::Scheduler::FrameListenerId frameListener_ = 0;
  LabelSet labels_;
};
