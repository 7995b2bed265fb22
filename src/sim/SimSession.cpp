/*
 * Plays the game by calling the click handlers of the home, popup and battle screens and ticking
 * the engine's frames until they respond. Open binds a player, builds the screens and sets the end
 * of the sitting; Close undoes this, and the chest and battle work relies on being between the
 * two. Meanwhile a listener turns drops in the material counters into spending totals.
 */
#include "sim/SimSession.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/HeadlessBattle.h"
#include "battle/UIBattleDirector.h"
#include "core/DateTime.h"
#include "core/EnumNames.h"
#include "core/EventCenter.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleMode;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemHelper;

namespace Sim {
namespace {

// How long the home screen may take to show an item that came out.
constexpr double ItemShowLimitSeconds = 5.0;
// An automatic run may take this long per chest held.
constexpr double AutoSecondsPerChest = 2.0;

}  // namespace

bool IsUpgrade(const Item& candidate, const Item* equipped) {
  if (equipped == nullptr || !equipped->heroAttributes) return true;
  if (!candidate.heroAttributes) return false;
  float ratio = 0.0f;
  for (const auto type : ItemHelper::BaseAttributeTypes) {
    const float old = equipped->heroAttributes->GetAttribute(type);
    const float now = candidate.heroAttributes->GetAttribute(type);
    // Adds up new-to-old ratios, and the item wins when their average is above 1. With two
    // attributes going from 10 to 15 and from 10 to 8, 1.5 + 0.8 = 2.3 beats 2. Gaining an
    // attribute from nothing counts as 2, lacking it on both sides as 1.
    ratio += old > 0.0f ? now / old : (now > 0.0f ? 2.0f : 1.0f);
  }
  return ratio > static_cast<float>(ItemHelper::BaseAttributeTypes.size());
}

void BattleCount::Add(BattleMode battleMode, bool isWin) {
  Tally& tally = byMode[battleMode];
  ++(isWin ? won : lost);
  ++(isWin ? tally.won : tally.lost);
}

Session::Session(const SimClock& clock) : clock_(clock) {}

Session::~Session() { Close(); }

void Session::Open(PlayerManager& player, double playSeconds) {
  player_ = &player;
  sittingEnd_ = Elapsed() + playSeconds;
  // Taken before listening, so that the first change is measured against this player's counters.
  held_ = HeldNow();
  // The facade's teardown drops every listener, so each opening listens anew.
  EventCenter::AddListener(EGameEvent::eGameEvent_MaterialItemNumberChanged, this, &Session::OnMaterialChanged);
  popups_ = std::make_unique<UIPopups>();
  home_ = std::make_unique<HomeUIControl>();
}

void Session::Close() {
  // Makes a second call do nothing, as when the destructor follows an explicit Close.
  if (player_ == nullptr) return;
  home_.reset();
  popups_.reset();
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_MaterialItemNumberChanged, this,
                                       &Session::OnMaterialChanged);
  player_ = nullptr;
}

Session::Held Session::HeldNow() const {
  return {player_->CoinNumber(), player_->BoosterNumber(), player_->AncientEssenceNumber()};
}

// Every counter change is broadcast on its own, so a drop is a payment.
void Session::OnMaterialChanged() {
  if (player_ == nullptr) return;
  const Held now = HeldNow();
  // Only a drop counts: coins going from 100 to 70 add 30, and going from 70 to 90 add nothing.
  spent.coins += std::max(0, held_.coins - now.coins);
  spent.boosters += std::max(0, held_.boosters - now.boosters);
  spent.essence += std::max(0, held_.essence - now.essence);
  // Moves the baseline on after gains too, or a later payment would be measured from an old count.
  held_ = now;
}

std::int64_t Session::LocalDay() const { return DateTime::Today().Ticks() / TimeSpan::TicksPerDay; }

void Session::Wait(double seconds) {
  Engine::Scheduler& frames = Engine::Frames();
  // A wait never plans past the end of the sitting, however long the request.
  const double end = std::min(Elapsed() + seconds, sittingEnd_);
  while (Elapsed() < end) frames.Tick(HeadlessBattle::FrameTicks);
}

void Session::WaitUntil(const std::function<bool()>& done, double limitSeconds, const std::string& what) {
  Engine::Scheduler& frames = Engine::Frames();
  const double limit = Elapsed() + limitSeconds;
  // Also returns when the sitting ends, so a caller cannot take it that the condition holds
  // afterwards.
  while (!done() && !TimeUp()) {
    if (Elapsed() >= limit) throw SimError(fmt::format("{} within {} seconds", what, limitSeconds));
    frames.Tick(HeadlessBattle::FrameTicks);
  }
}

void Session::ConfirmDialogs() {
  // The list is read anew after each click, so a dialog opened by a confirmation is answered too.
  while (!popups_->dialogs.empty()) {
    popups_->dialogs.back()->OnConfirmClick();
    popups_->RemoveClosed();
  }
  if (popups_->rewardList.visible) popups_->rewardList.OnCloseClick();
}

// ---- Chests

void Session::OpenChests() {
  // Settles an item that is still out before another chest is opened.
  if (home_->IsOpen || home_->autoResultBtnActive) DecideOnItemOut();
  while (player_->ChestNumber() > 0 && !TimeUp()) {
    Used(Feature::Chest);
    if (player_->IsAutoChestUnlocked()) {
      AutoOpenChests();
    } else {
      OpenOneChest();
    }
  }
}

void Session::OpenOneChest() {
  home_->OnBoxClick();
  WaitUntil([this] { return home_->comparisonShown; }, ItemShowLimitSeconds, "the home screen showed no item");
  DecideOnItemOut();
}

// The grade choice offers what the chest can give; the run stops at items
// that might beat the weakest hero kept.
void Session::AutoOpenChests() {
  Used(Feature::AutoChest);
  home_->OnAutoOpenBtnClick();
  home_->autoBoxPanel.OnGradeClick(AutoOpenGrade());
  home_->autoBoxPanel.OnComfirmClick();
  // Grows with the chests held: 10 chests allow 2 * 11 + 5 = 27 seconds.
  const double limit = AutoSecondsPerChest * (player_->ChestNumber() + 1.0) + ItemShowLimitSeconds;
  WaitUntil([this] { return !home_->isAutoOpen; }, limit, "the automatic opening did not stop");
  if (home_->autoResultBtnActive) DecideOnItemOut();
}

ItemGrade Session::AutoOpenGrade() const {
  // With a slot still empty, an item of any grade may be an improvement, so the lowest grade is
  // chosen.
  if (player_->EquipedItems().size() < TreasureManager::randomItemTypes.size()) return ItemGrade::D;
  ItemGrade weakest = ItemGrade::UR;
  for (const auto& [slot, item] : player_->EquipedItems()) weakest = std::min(weakest, item->Grade());
  // Capped at the best grade the panel offers, since the weakest item worn may be above it.
  return std::min(weakest, static_cast<ItemGrade>(home_->autoBoxPanel.maxItemGrade));
}

void Session::DecideOnItemOut() {
  // Comes before the item is read, as the result of an automatic run is still waiting behind its
  // button.
  if (home_->autoResultBtnActive) home_->OnAutoResultBtnClick();
  if (!home_->boxItem) return;
  const auto equipped = player_->GetPartItem(home_->boxItem->ItType());
  if (IsUpgrade(*home_->boxItem, equipped.get())) {
    home_->OnEquipBtnClick();
  } else {
    home_->OnSellBtnClick();
    ConfirmDialogs();  // a rare grade asks first
  }
}

// ---- Battles

bool Session::Fight(BattleMode battleMode) {
  // The start delay is taken off the time left, so that the delay and the battle together fit in
  // the sitting.
  const double fightSeconds = std::min(MaxBattleSeconds, Remaining() - UIBattleDirector::StartBattleDelay);
  if (fightSeconds <= 0.0) {
    // Uses up the rest of the sitting; returning at once would leave the clock standing.
    Wait(Remaining());
    return false;
  }
  UIBattleDirector director;
  const HeadlessBattle::Outcome outcome = HeadlessBattle::Run(director, battleMode, fightSeconds);
  if (outcome.noEnemyTeam) throw SimError(fmt::format("the {} mode supplied no enemy team", EnumText(battleMode)));
  UIBattleResult& result = director.battleResult;
  if (!result.isShown) {  // still fighting: the run ended or the battle never does
    director.ExitBattle();
    // An unfinished battle counts as lost only while the sitting goes on; one cut off by its end
    // enters no tally.
    if (!TimeUp()) battles.Add(battleMode, false);
    return false;
  }
  battles.Add(battleMode, result.isWin);
  if (result.isWin) {
    result.ClaimReward();
  } else {
    result.ExitBattle();
  }
  // Clears the dialogs and reward list that leaving the battle may have brought up, so the next
  // action starts without them.
  ConfirmDialogs();
  return outcome.win;
}

}  // namespace Sim
