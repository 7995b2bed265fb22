/*
 * Keeps a counter's text equal to the player's number of one material for as long as the object
 * lives.
 */
#include "screens/MaterialListener.h"

#include "core/EventCenter.h"
#include "player/PlayerManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

MaterialListener::MaterialListener(Vandrel::QM::Core::MaterialItemType type) : type(type) {
  EventCenter::AddListener(EGameEvent::eGameEvent_MaterialItemNumberChanged, this, &MaterialListener::Refresh);
  // The event reports only later changes, so the starting number is fetched here.
  Refresh();
}

MaterialListener::~MaterialListener() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                                       &MaterialListener::Refresh);
}

void MaterialListener::Refresh() { text = std::to_string(PlayerManager::Instance()->GetMaterialItemNumber(type)); }
