/*
 * Runs the relic screen from the player's relic data. Opening the window rebuilds the icons and
 * opens the fortune panel, while RefreshRelicIcon re-reads icons, effect texts and slots. Both
 * relic events lead to that same refresh, so a change made elsewhere reaches the screen without a
 * direct call. A slot purchase goes out as a confirmation event carrying a callback; the callback
 * spends the gems and broadcasts the state change, which comes back here as a refresh.
 */
#include "screens/RelicPanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/ItemVsItem.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::Game::Common::EventOf;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RelicObject;
using Vandrel::QM::Core::RelicType;

namespace {

// The constructor and the destructor both walk this table, so an event added here is registered
// and removed together.
constexpr EventOf<> kRefreshEvents[] = {EGameEvent::eGameEvent_RelicStateChange,
                                        EGameEvent::eGameEvent_RelicResourceChange};

bool IsInSlot(const PlayerManager& player, RelicType type) {
  const auto& slots = player.EquipRelicTypes();
  return std::find(slots.begin(), slots.end(), type) != slots.end();
}

// The confirmed slot purchase; the facade takes the gems itself.
void ConfirmSlotPurchase(std::int32_t price) {
  PlayerManager& player = *PlayerManager::Instance();
  // Gems are checked at the moment of confirming, since the balance can change while the
  // confirmation is open.
  if (player.GemNumber() < price) {
    Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_NotEnough),
                                              {LanguageSetting::GetString(TextKey::HintTitle_Gem)}));
    return;
  }
  // Only a successful unlock broadcasts; the panel's listener then redraws the slots with the new
  // limit.
  if (player.UnlockRelicSlot()) EventCenter::Broadcast(EGameEvent::eGameEvent_RelicStateChange);
}

}  // namespace

RelicPanel::RelicPanel() : infoPanel(this), gems(MaterialItemType::Gem) {
  labels_.Add(TextKey::Common_Relic, &titleText);
  labels_.Add(TextKey::UI_RelicEffects, &effectsText);
  labels_.Add(TextKey::Common_Unlock, &unlockText);
  labels_.Add(TextKey::UI_ChooseRelic, &chooseRelicText);
  labels_.Add(TextKey::Common_RelicSlot, &slotText);
  // The header builds the slots with their index alone. Until Bind sets the panel, their clicks
  // open no selection and start no purchase.
  for (RelicSlotUIItem& slot : slotItems) slot.Bind(this);
  for (const EventOf<> event : kRefreshEvents) EventCenter::AddListener(event, this, &RelicPanel::RefreshRelicIcon);
  // The frame time is stored before UpdateWindow because OnUpdateWindow takes no argument and
  // reads it from frameDt_. The lambda captures this, so the listener must be removed before the
  // panel is gone.
  frameListener_ = Engine::Frames().AddFrameListener([this](Engine::Ticks dt) {
    frameDt_ = static_cast<float>(Engine::TicksToSeconds(dt));
    UpdateWindow();
  });
}

RelicPanel::~RelicPanel() {
  for (const EventOf<> event : kRefreshEvents) {
    EventCenter::RemoveListenerIfPresent(event, this, &RelicPanel::RefreshRelicIcon);
  }
  // A panel destroyed after the engine has stopped must not reach for the frame scheduler.
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(frameListener_);
}

void RelicPanel::OnOpenWindow() {
  RecreateRelic();
  OpenFortunePanel();
}

void RelicPanel::OnCloseWindow() {
  // The event listeners stay registered until destruction, so a refresh can still run while the
  // window is closed. It then finds no icons and updates only the slots and effects.
  relicIcons.clear();
  fortunePanel.CloseWindow();
}

void RelicPanel::OnUpdateWindow() {
  decorativeTimer_ += frameDt_;
  if (decorativeTimer_ < DecorativeInterval) return;
  // Restarting from zero drops the overshoot, so the next interval counts from this frame.
  decorativeTimer_ = 0.0;
  decorativeWheel_ =
      Engine::Tween::Start(0.0f, static_cast<float>(DecorativeLoops), DecorativeTurnTime * DecorativeLoops);
}

float RelicPanel::DecorativeWheelAngle() const {
  // Each loop turns 1080 degrees one way, the next one back.
  const float loops = decorativeWheel_.Value();
  // The whole part of the tween value selects the loop and the rest is the progress within it. At
  // 1.25 the loop is 1 and the part 0.25; odd loops run back, so the angle is 1080 * 0.75 = 810.
  // At the end value 3.0 the cap keeps loop 2 with part 1, and the wheel rests at 1080.
  const float loop = std::min(std::floor(loops), static_cast<float>(DecorativeLoops - 1));
  const float part = loops - loop;
  const bool back = static_cast<int>(loop) % 2 == 1;
  return DecorativeTurnDegrees * (back ? 1.0f - part : part);
}

void RelicPanel::RecreateRelic() {
  relicIcons.clear();
  int index = 0;
  for (const RelicObject& relic : PlayerManager::Instance()->AllRelics()) {
    relicIcons.push_back(std::make_unique<RelicIconSlot>(this, relic.relicType, index++));
  }
  RefreshRelicIcon();
}

void RelicPanel::SortRelicIcons() {
  const auto key = [](const std::unique_ptr<RelicIconSlot>& icon) {
    // Tuples compare from left to right and false sorts before true: equipped icons come first,
    // then unlocked ones, then lower grade values. std::sort does not keep the order of equal
    // elements, so listIndex settles ties and the icons do not jump between refreshes.
    return std::make_tuple(!icon->isEquipped, icon->isLocked, static_cast<int>(icon->grade), icon->listIndex);
  };
  std::sort(relicIcons.begin(), relicIcons.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

void RelicPanel::RefreshRelicIcon() {
  const PlayerManager& player = *PlayerManager::Instance();
  // The icons must refresh before the sort, which reads their equipped, locked and grade fields.
  for (const auto& icon : relicIcons) icon->Refresh();
  SortRelicIcons();
  const auto& slots = player.EquipRelicTypes();
  // effectShown and effectTexts hold SlotCount elements, so the player's slot list must not be
  // longer than that.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const RelicObject* relic = slots[i] == RelicType::None ? nullptr : player.GetTargetRelic(slots[i]);
    effectShown[i] = relic != nullptr;
    effectTexts[i] = relic ? FormatText(LanguageSetting::GetString(EnumText(slots[i])),
                                        {GameUtil::GetFloatStr(relic->CurrentRelicValue())})
                           : std::string();
  }
  for (RelicSlotUIItem& slot : slotItems) slot.Refresh();
}

void RelicPanel::ShowEquipSelectPanel(int EquipIndex) {
  if (EquipIndex < 0 || EquipIndex >= SlotCount) return;
  const PlayerManager& player = *PlayerManager::Instance();
  // Remembered for OnSelectedRelicClick, which gets only the chosen relic and not the slot.
  equipSelectIndex = EquipIndex;
  selectIcons.clear();
  // The first entry stands for no relic; choosing it passes None to EquipRelic for this slot.
  selectIcons.push_back({RelicType::None,
                         {},
                         LanguageSetting::GetString(TextKey::Common_Null),
                         "Textures/UI/Other/Block",
                         "Textures/UI/Other/Bg_Unlock"});
  for (const RelicObject& relic : player.AllRelics()) {
    // Relics in any slot, this one included, are left out, so the list does not offer one relic
    // for two slots.
    if (!relic.isUnlock || IsInSlot(player, relic.relicType)) continue;
    selectIcons.push_back({relic.relicType, relic.ItemGrade, LanguageSetting::GetString(relic.NameKey()),
                           RelicIconSlot::IconPath(relic.relicType), ItemVsItem::GradeFramePath(relic.ItemGrade)});
  }
  equipSelectShown = true;
}

void RelicPanel::OnSelectedRelicClick(RelicType choice) {
  // Without an open selection equipSelectIndex may belong to an earlier slot, so a late click is
  // dropped.
  if (!equipSelectShown) return;
  PlayerManager::Instance()->EquipRelic(choice, equipSelectIndex);
  RefreshRelicIcon();
  equipSelectShown = false;
}

void RelicPanel::AddEquipLimitButtonClick() {
  const PlayerManager& player = *PlayerManager::Instance();
  if (!player.HasSpaceForRelicSlot()) return;
  // The meaning of value depends on reason: with NotEnoughLevel it fills the level tip, otherwise
  // it is used as the gem price. A lack of gems is not handled here but in ConfirmSlotPurchase.
  const auto [reason, value] = player.CanAddRelicSlot();
  if (reason == PlayerManager::ActionReason::NotEnoughLevel) {
    Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_Unlock_Function),
                                              {value, LanguageSetting::GetString(TextKey::Common_RelicSlot)}));
    return;
  }
  // The callback keeps its own copy of the price, because it may run after this function has
  // returned.
  const std::int32_t price = value;
  EventCenter::Broadcast(EGameEvent::eGameEvent_ShowBuyComfirmUI,
                         LanguageSetting::GetString(TextKey::Relic_UnlockSlotComfirm), MaterialItemType::Gem, price,
                         std::function<void()>([price] { ConfirmSlotPurchase(price); }), std::function<void()>());
}
