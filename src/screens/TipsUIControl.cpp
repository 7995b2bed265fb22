/*
 * Stacks short-lived tip lines and runs named effects, both kept as heap objects in vectors.
 * AddMessage puts a line at the front, lets MoveMessages send every line to its new slot, and sets
 * a timer that removes the line again; PlayEffect does the same without the stacking. The timers
 * find their entry by serial or by address, because indexes shift as entries come and go.
 */
#include "screens/TipsUIControl.h"

#include <algorithm>

#include "core/Enums.h"
#include "core/EventCenter.h"
#include "engine/Engine.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;

namespace {

TipsUIControl* gInstance = nullptr;

// The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

}  // namespace

float TipsUIControl::Message::Height() const { return from + (to - from) * EaseInOutQuad(move.Progress()); }

TipsUIControl* TipsUIControl::Instance() { return gInstance; }

TipsUIControl::TipsUIControl() {
  gInstance = this;
  Engine::SetPresentation(this);
}

TipsUIControl::~TipsUIControl() {
  // An older instance destroyed after a newer one was made must not clear the newer one's
  // registration.
  if (gInstance != this) return;
  gInstance = nullptr;
  if (Engine::IsRunning()) Engine::SetPresentation(nullptr);
}

void TipsUIControl::AddMessage(const std::string& text) {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::CantBuy);
  auto message = std::make_unique<Message>();
  message->serial = nextSerial_++;
  message->text = text;
  message->created = Engine::Frames().NowSeconds();
  // With both ends equal, Height() gives basePosition whatever the tween's progress.
  message->from = message->to = basePosition;
  const std::uint64_t serial = message->serial;
  messages.insert(messages.begin(), std::move(message));
  MoveMessages();
  timers_.Wait(MessageLifetime, [this, serial] { RemoveMessage(serial); });
}

void TipsUIControl::MoveMessages() {
  for (std::size_t i = 0; i < messages.size(); ++i) {
    Message& message = *messages[i];
    // Starts from where it is now, so an unfinished move is paused, not jumped.
    message.from = message.Height();
    // With basePosition 0 the newest line goes to (1 + 0) * 56 = 56 and the one before it to 112.
    message.to = basePosition + (SpawnDistance + static_cast<float>(i)) * MessageDistance;
    message.move.Kill();
    message.move = Engine::Tween::Start(0.0f, 1.0f, MoveTime);
  }
}

void TipsUIControl::RemoveMessage(std::uint64_t serial) {
  std::erase_if(messages, [serial](const auto& message) { return message->serial == serial; });
}

void TipsUIControl::PlayEffect(const std::string& name) {
  auto effect = std::make_unique<Effect>();
  effect->name = name;
  effect->progress = Engine::Tween::Start(0.0f, 1.0f, EffectTime);
  const Effect* key = effect.get();
  effects.push_back(std::move(effect));
  timers_.Wait(EffectTime, [this, key] { RemoveEffect(key); });
}

void TipsUIControl::RemoveEffect(const Effect* effect) {
  std::erase_if(effects, [effect](const auto& e) { return e.get() == effect; });
}
