/*
 * Drives one bottom-bar button, which keeps in step with its neighbours through a broadcast and
 * holds no reference to them. Selecting a button announces its index; the button selected before
 * hears this and shrinks, while the sender ignores its own index. Width and icon scale run as
 * tweens, and a timer reports when the widening is over. Player level-ups renew the availability.
 */
#include "screens/TapBotton.h"

#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/GeneralSettings.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GeneralSettings;
using Vandrel::QM::Core::MainFunctionType;

TapBotton::TapBotton(int index, MainFunctionType type, bool defaultBtn)
    : btnIndex(index), functionType(type), isDefaultBtn(defaultBtn) {
  EventCenter::AddListener(EGameEvent::eGameEvent_OnFunctionBtnClick, this, &TapBotton::OnFunctionBtnClick);
  EventCenter::AddListener(EGameEvent::eGameEvent_PlayerLevelUp, this, &TapBotton::RefreshAvailable);
  labels_.Add(("UI_Function_" + EnumText(type)).c_str(), &nameText);
}

TapBotton::~TapBotton() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_OnFunctionBtnClick, this, &TapBotton::OnFunctionBtnClick);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlayerLevelUp, this, &TapBotton::RefreshAvailable);
}

void TapBotton::Start() {
  RefreshAvailable();
  // The default button goes straight to Select, without the availability check or the click sound
  // of a tap.
  if (isDefaultBtn) Select();
}

void TapBotton::RefreshAvailable() {
  const PlayerManager& player = *PlayerManager::Instance();
  switch (functionType) {
    case MainFunctionType::Adventure: isAvailable = player.IsAdventureFunctionUnlocked(); break;
    case MainFunctionType::Store: isAvailable = player.IsStoreFunctionUnlocked(); break;
    // Functions other than these two have no unlock condition here.
    default: isAvailable = true; break;
  }
}

void TapBotton::OnClick() {
  if (isSelected) return;
  RefreshAvailable();
  if (!isAvailable) {
    // A locked function stays unselected; the tip names the level that unlocks it.
    Engine::Presentation().ShowTip(FormatText(LanguageSetting::GetString(TextKey::Common_Unlock_Function),
                                              {GeneralSettings::GetFunctionUnlockLv(functionType), ""}));
    return;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Click);
  Select();
}

void TapBotton::Select() {
  isSelected = true;
  EventCenter::Broadcast(EGameEvent::eGameEvent_OnFunctionBtnClick, btnIndex);
  Resize(ActiveWidth, ActiveIconScale);
  // Must follow Resize, which cancels the pending timers and would drop this one too.
  timers_.Wait(ResizeTime, [this] { isActive = true; });
}

void TapBotton::OnFunctionBtnClick(int index) {
  // Leaves the announcing button alone, as well as those that are already narrow.
  if (index == btnIndex || !isSelected) return;
  isSelected = false;
  isActive = false;
  Resize(NormalWidth, 1.0f);
}

void TapBotton::Resize(float toWidth, float toIconScale) {
  // Without this, a button deselected within 0.1 seconds of its selection would still get isActive
  // set by the old timer, although it is shrinking.
  timers_.CancelAll();
  // Starts from the current width, so a change in mid-animation does not jump: a button caught at
  // 240 shrinks from 240 to 180.
  width = Engine::Tween::Start(Width(), toWidth, ResizeTime);
  iconScale = Engine::Tween::Start(IconScale(), toIconScale, ResizeTime);
}
