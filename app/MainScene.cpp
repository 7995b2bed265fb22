/*
 * Applies the sound volume, puts up the three screens, then broadcasts the music event; the
 * members, sound player included, are built before any of it.
 */
#include "MainScene.h"

#include "core/EventCenter.h"
#include "screens/SettingsUIControl.h"
#include "ui/Screens.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;

MainScene::MainScene() {
  SettingsUIControl::ApplySoundVolume();
  ui::Screens().Replace(HomeScreen);
  ui::Screens().Open(WidgetsScreen);
  ui::Screens().Open(GuideScreen);
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::BGM);
}

MainScene::~MainScene() { ui::Screens().CloseAll(); }
