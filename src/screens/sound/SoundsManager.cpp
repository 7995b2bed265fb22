/*
 * Turns play-sound events into calls on the engine's audio output. Shared clips go straight to
 * Play, so they can overlap; other sounds are stopped first and so restart from the beginning.
 */
#include "screens/sound/SoundsManager.h"

#include "core/EventCenter.h"
#include "engine/Engine.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;

SoundsManager* SoundsManager::instance = nullptr;

SoundsManager::SoundsManager() {
  instance = this;
  EventCenter::AddListener(EGameEvent::eGameEvent_PlaySound, this, &SoundsManager::PlayAudio);
  listening_ = true;
}

SoundsManager::~SoundsManager() {
  OnDisable();
  if (instance == this) instance = nullptr;
}

void SoundsManager::OnDisable() {
  // The destructor calls this too, so the flag turns a second call into a no-op.
  if (!listening_) return;
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_PlaySound, this, &SoundsManager::PlayAudio);
  listening_ = false;
}

bool SoundsManager::IsMusic(AudioType type) { return type == AudioType::BGM || type == AudioType::Battle; }

bool SoundsManager::IsSharedClip(AudioType type) {
  return type == AudioType::SellHero || type == AudioType::PlayerUpgrade || type == AudioType::NormalAttack;
}

void SoundsManager::PlayAudio(AudioType type) {
  Engine::IAudioOutput& output = Engine::Device().Audio();
  if (IsSharedClip(type)) {
    output.Play(SoundId(type), false);
    return;
  }
  // One music plays at a time: the battle's replaces the background music and back.
  if (type == AudioType::BGM) output.Stop(SoundId(AudioType::Battle));
  // Battle requested over BGM stops BGM, stops any Battle still playing, then starts Battle
  // looping. Requesting the music that already plays restarts it.
  if (type == AudioType::Battle) output.Stop(SoundId(AudioType::BGM));
  output.Stop(SoundId(type));
  output.Play(SoundId(type), IsMusic(type));
}
