/*
 * Clicks are silent until OnEnable has run, and again after OnDisable.
 */
#include "screens/sound/ButtonSound.h"

#include "core/EventCenter.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

void ButtonSound::OnClick() const {
  if (listening_) EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, Audio);
}
