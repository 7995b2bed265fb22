/*
 * Shows the chest upgrade and passes the player's actions on to the player manager. Opening the
 * panel, or an order or upgrade event, rebuilds the page from the current upgrade info, and the
 * button flags follow from that one pass. Between rebuilds, a frame listener renews the remaining
 * time about once a second and moves the guide past buttons that cannot be used. The booster
 * picker keeps its own count, which is spent when the player confirms.
 */
#include "screens/TreasureUpgradeUIControl.h"

#include <algorithm>
#include <cmath>

#include "core/DateTime.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/Refusal.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::Game::Common::EventOf;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::ItemGrade;

namespace {

TreasureUpgradeUIControl* gInstance = nullptr;

// Registration and removal both loop over this list, so an event added here is covered in both
// places.
constexpr EventOf<> kRefreshEvents[] = {EGameEvent::eGameEvent_TreasureOrderPurchased,
                                        EGameEvent::eGameEvent_TreasureUpgradeStarted,
                                        EGameEvent::eGameEvent_TreasureUpgradeFinished};

// Grade i's odds as a percentage ("12.5%"); "0%" for a grade the map lacks.
template <class Odds>
void FillOddsTexts(const Odds& odds, std::array<std::string, TreasureUpgradeUIControl::GradeCount>& texts) {
  for (std::size_t i = 0; i < TreasureUpgradeUIControl::GradeCount; ++i) {
    // Slots count from 0 but the grades looked up start at value 1, so slot 0 shows grade value 1
    // and slot 7 grade value 8.
    const auto found = odds.find(static_cast<ItemGrade>(i + 1));
    texts[i] = GameUtil::GetFloatStr(found == odds.end() ? 0.0f : found->second * 100.0f) + "%";
  }
}

}  // namespace

TreasureUpgradeUIControl* TreasureUpgradeUIControl::Instance() { return gInstance; }

TreasureUpgradeUIControl::TreasureUpgradeUIControl() {
  gInstance = this;
  for (const EventOf<> event : kRefreshEvents) {
    EventCenter::AddListener(event, this, &TreasureUpgradeUIControl::InitPageInfo);
  }
  EventCenter::AddListener(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                           &TreasureUpgradeUIControl::MaterialItemNumberChanged);
  frameListener_ = Engine::Frames().AddFrameListener(
      [this](Engine::Ticks dt) { OnFrame(static_cast<float>(Engine::TicksToSeconds(dt))); });
  // Fills the booster count now, since the event reports just later changes. The rest of the page
  // waits for ClickPage or a refresh event.
  MaterialItemNumberChanged();
}

TreasureUpgradeUIControl::~TreasureUpgradeUIControl() {
  // If a newer screen has taken over the instance, it keeps it.
  if (gInstance == this) gInstance = nullptr;
  for (const EventOf<> event : kRefreshEvents) {
    EventCenter::RemoveListenerIfPresent(event, this, &TreasureUpgradeUIControl::InitPageInfo);
  }
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                                       &TreasureUpgradeUIControl::MaterialItemNumberChanged);
  // The listener captures this object and has to go with it. The engine may already be shut down
  // here, and then there is no frame scheduler to ask.
  if (Engine::IsRunning()) Engine::Frames().RemoveFrameListener(frameListener_);
}

std::string TreasureUpgradeUIControl::TimeText(double seconds) {
  // Negative times count as zero and fractions are cut off. Days are folded into the hours:
  // 93784.9 seconds is 1 day, 2 hours, 3 minutes and 4 seconds, shown as "26:03:04".
  const TimeSpan span = TimeSpan::FromSeconds(std::trunc(std::max(seconds, 0.0)));
  return FormatText("{0:D2}:{1:D2}:{2:D2}", {span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds()});
}

void TreasureUpgradeUIControl::ClickPage() {
  panelShown = true;
  InitPageInfo();
}

// Rebuilds the page from the player's upgrade info in one of three states: top level, upgrading,
// or collecting orders. The flags set in one state must be set or cleared in the others too,
// because the fields keep their values between calls.
void TreasureUpgradeUIControl::InitPageInfo() {
  const PlayerManager& player = *PlayerManager::Instance();
  const TreasureUpgradeInfo& info = player.CurTreasureUpgradeInfo();
  // Taken first, so that a started upgrade shows its time at once.
  isUpgrading = info.isUpgrading;
  // Off by default; the upgrading branch below is the one place that turns it on.
  speedUpBtnShown = false;
  currentLevelText = FormatText(LanguageSetting::GetString(TextKey::UI_ChestCurrentLevel), {player.TreasureLv()});
  FillOddsTexts(info.genGradeProbablityDict, currentOddsTexts);
  shownOrderMarks = 0;
  // The top level has no next upgrade, so the order price and bar are left as they were, and the
  // next level's odds all read "0%".
  if (info.isMaxLv) {
    nextLevelText = LanguageSetting::GetString(TextKey::UI_ChestMaxLevel);
    upgradeBtnShown = buyBtnShown = timeGroupShown = false;
    nextOddsTexts.fill("0%");
    return;
  }
  needPrice = info.orderCost;
  shownOrderMarks = info.orderCount;
  FillOddsTexts(info.genGradeProbablityNextLvDict, nextOddsTexts);
  orderPriceText = std::to_string(info.orderCost);
  if (isUpgrading) {
    buyBtnShown = upgradeBtnShown = false;
    // UpdateTime does nothing unless isUpgrading is set, which was done at the top.
    UpdateTime();
    speedUpBtnShown = timeGroupShown = true;
  } else {
    upgradeBtnShown = true;
    // The upgrade button is visible but disabled until the last order is bought. With 3 of 5
    // orders the buy button shows beside it; with 5 of 5 the buy button goes and the upgrade is
    // enabled. A level with 0 orders is enabled at once.
    upgradeBtnEnabled = info.purchasedOrderCount == info.orderCount;
    buyBtnShown = info.purchasedOrderCount < info.orderCount;
    // The full duration of the coming upgrade, not a countdown.
    timeText = TimeText(info.upgradeTimeCost);
    timeGroupShown = false;
  }
  // No order to buy at this level: the bar is full.
  orderBarWidth = info.orderCount > 0 ? static_cast<float>(info.purchasedOrderCount) /
                                            static_cast<float>(info.orderCount) * OrderBarWidth
                                      : OrderBarWidth;
  nextLevelText = FormatText(LanguageSetting::GetString(TextKey::UI_ChestNextLevel), {player.TreasureLv() + 1});
}

void TreasureUpgradeUIControl::UpdateTime() {
  if (isUpgrading) timeText = TimeText(PlayerManager::Instance()->CurTreasureUpgradeInfo().UpgradeTimeLeft());
}

void TreasureUpgradeUIControl::MaterialItemNumberChanged() {
  boosterNum = PlayerManager::Instance()->BoosterNumber();
  boosterNumText = std::to_string(boosterNum);
}

// The guide is checked on each frame, the time text when addTime reaches upDateTime, one second by
// default.
void TreasureUpgradeUIControl::OnFrame(float dt) {
  PassGuideStepsWithoutButton();
  addTime += dt;
  if (addTime < upDateTime) return;
  addTime = 0.0f;
  UpdateTime();
}

void TreasureUpgradeUIControl::PassGuideStepsWithoutButton() {
  // With the panel closed its buttons are out of sight anyway, and passing steps then would skip
  // the guide before the player has seen it.
  if (!panelShown) return;
  if (!buyBtnShown) buyGuide.OnAutoClick();
  // Disabled with the next order out of reach: the upgrade cannot start.
  const bool upgradeBlocked = !upgradeBtnEnabled && PlayerManager::Instance()->CoinNumber() < needPrice;
  if (!upgradeBtnShown || upgradeBlocked) upgradeGuide.OnAutoClick();
  if (!speedUpBtnShown) speedUpGuide.OnAutoClick();
  // The confirm button belongs to the picker, so its step counts as having no button while the
  // picker is closed.
  if (!speedNodeShown) confirmGuide.OnAutoClick();
}

void TreasureUpgradeUIControl::PlaySound(AudioType audio) {
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, audio);
}

void TreasureUpgradeUIControl::OnBuyBtnClick() {
  if (isUpgrading) return;
  PlayerManager& player = *PlayerManager::Instance();
  // Checked against the price from the last page refresh, so that a shortage gets its own sound
  // and tip before any purchase is tried.
  if (player.CoinNumber() < needPrice) {
    PlaySound(AudioType::CantBuy);
    Engine::Presentation().ShowTip(LanguageSetting::NotEnoughText(TextKey::Common_Coin));
    return;
  }
  PlaySound(AudioType::Click);
  // No refresh is called here; the page follows through the order-purchased event. A refusal goes
  // to LogRefusal and not to a tip.
  LogRefusal(player.PurchaseTreasureOrder(), "chest upgrade order");
}

void TreasureUpgradeUIControl::OnUpgradeBtnClick() {
  if (isUpgrading) return;
  if (PlayerManager::Instance()->UpgradeTreasure()) {
    // The flag and the tween start together, and the timer clears the flag after the same second.
    // A refused upgrade skips the animation.
    toUpgrade = true;
    upgradeAni = Engine::Tween::Start(0.0f, 1.0f, UpgradeAniTime);
    timers_.Wait(UpgradeAniTime, [this] { StopUpgradeAni(); });
  }
  // Runs after a refusal as well, so the buttons match the actual state again.
  InitPageInfo();
}

void TreasureUpgradeUIControl::OnSpeedUpClick() {
  // Starts at the most that is useful: owning 7 boosters when 4 are needed gives 4. The same
  // number is the upper limit for the add button until the picker is opened again.
  defaultBoosterNum = nowBoosterNum =
      std::min(PlayerManager::Instance()->BoosterNumber(), PlayerManager::Instance()->GetNeedMaxBooster());
  RefreshPicker();
  speedNodeShown = true;
}

void TreasureUpgradeUIControl::OnAddBoosterBtnClick() {
  if (nowBoosterNum < defaultBoosterNum) {
    ++nowBoosterNum;
  } else {
    PlaySound(AudioType::CantBuy);
  }
  RefreshPicker();
}

void TreasureUpgradeUIControl::OnReduceBoosterBtnClick() {
  // Zero can be reached here; confirming it is refused with a tip.
  if (nowBoosterNum > 0) --nowBoosterNum;
  RefreshPicker();
}

void TreasureUpgradeUIControl::RefreshPicker() {
  useBoosterNumText = std::to_string(nowBoosterNum);
  // At 10 minutes a booster, 3 boosters make 1800 seconds, shown as "- 00:30:00".
  speedUpTimeText = "- " + TimeText(nowBoosterNum * BoosterMinutes * 60.0);
}

void TreasureUpgradeUIControl::OnComfirmSpeedUpBtnClick() {
  if (nowBoosterNum == 0) {
    PlaySound(AudioType::CantBuy);
    Engine::Presentation().ShowTip(LanguageSetting::GetString(TextKey::Treasure_NoBooster));
    return;
  }
  speedNodeShown = false;
  PlayerManager::Instance()->SpeedUpUpgradeTime(nowBoosterNum);
  // Any value of at least upDateTime works: with the default of 1.0 the next frame renews the time
  // text at once, without waiting out the second.
  addTime = 2.0f;
}
