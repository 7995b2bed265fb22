#include "screens/GemExchangeUIDirector.h"

#include "core/EventCenter.h"
#include "player/PlayerManager.h"
#include "screens/TreasureUpgradeUIControl.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::StoreExchangeSettings;

GemExchangeUIDirector::GemExchangeUIDirector() {
  for (const auto& row : StoreExchangeSettings::Get().gemExchangeRows) exchangeRows.emplace_back(row);
  // A confirmed purchase changes the gems: the goods and rows show it.
  EventCenter::AddListener(EGameEvent::eGameEvent_MaterialItemNumberChanged, this, &GemExchangeUIDirector::FillAll);
}

GemExchangeUIDirector::~GemExchangeUIDirector() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                                       &GemExchangeUIDirector::FillAll);
}

std::string GemExchangeUIDirector::CountdownText(const TimeSpan& timeLeft) {
  return TreasureUpgradeUIControl::TimeText(timeLeft.TotalSeconds());
}

void GemExchangeUIDirector::OnShow() {
  static_cast<void>(CheckTime());  // renewed or not, every row is filled next
  FillAll();
  if (!shown) ScheduleTick();
  shown = true;
}

void GemExchangeUIDirector::OnHide() {
  shown = false;
  timers_.CancelAll();
}

void GemExchangeUIDirector::Tick() {
  if (CheckTime()) FillAll();
}

bool GemExchangeUIDirector::CheckTime() {
  PlayerManager& player = *PlayerManager::Instance();
  TimeSpan left;
  const bool renewed = !player.GetStoreCheckTime(left);
  // The new offers' day has just begun: its time left shows at once.
  if (renewed) static_cast<void>(player.GetStoreCheckTime(left));  // asked again only for the time left
  timeLeft = left;
  countdownText = CountdownText(left);
  return renewed;
}

void GemExchangeUIDirector::FillAll() {
  const auto& goods = PlayerManager::Instance()->GetStores();
  // Stops at the shorter list; items without a good keep what they showed before.
  for (std::size_t i = 0; i < mysteryItems.size() && i < goods.size(); ++i) {
    mysteryItems[i].SetStore(static_cast<std::int32_t>(i), goods[i]);
  }
  for (GemExchangeUIItem& row : exchangeRows) row.Refresh();
}

// Each wait sets up the next one after its tick, so cancelling the pending wait in OnHide ends the
// whole chain.
void GemExchangeUIDirector::ScheduleTick() {
  timers_.Wait(TickSeconds, [this] {
    Tick();
    ScheduleTick();
  });
}
