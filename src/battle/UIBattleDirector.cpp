/*
 * Carries a battle from set-up to exit. Initialize fills both sides and schedules StartBattle;
 * from then on removals shrink the side lists until one is empty, which stops the fight and, after
 * a delay, passes the mode's rewards to the result panel. Combatants are owned by one pair of
 * lists and take part through another pair of raw pointers, so a removed one leaves the fight but
 * lives until the next set-up, exit or destruction. The delays share one timer set, which set-up
 * and exit cancel.
 */
#include "battle/UIBattleDirector.h"

#include <algorithm>

#include "battle/BattleLog.h"
#include "core/EventCenter.h"
#include "core/Item.h"
#include "core/ItemHelper.h"
#include "engine/Engine.h"
#include "engine/GameLog.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::HeroAttributes;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemHelper;
using Vandrel::QM::Core::ToInt;

UIBattleDirector* UIBattleDirector::instance_ = nullptr;

UIBattleDirector::UIBattleDirector() { instance_ = this; }

UIBattleDirector::~UIBattleDirector() {
  // The combatants go first: none may outlive the lists it is in.
  DestroySlotObjs();
  // The check keeps a newer director registered when an older one is destroyed.
  if (instance_ == this) instance_ = nullptr;
}

// --- Set-up ----------------------------------------------------------------------

void UIBattleDirector::Initialize(BattleMode mode) {
  // A start or result still pending from an earlier battle would otherwise fire into the new one.
  timers_.CancelAll();
  DestroySlotObjs();
  EventCenter::Broadcast(EGameEvent::eGameEvent_EnterBattle);
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::Battle);
  battleMode = mode;
  rules_ = modeRules(mode);
  backgroundName = EnumText(mode);
  battleResult.Hide();
  shownOutcome.reset();
  isGridEnabled = true;
  isBattleOver = false;
  // Both times are equal here, so a battle lost during set-up lasts 0 s.
  battleStartTime = battleOverTime = Engine::Frames().NowSeconds();

  SetUpPlayerTeam();
  SetUpEnemyTeam();
  // Comes after both sides are lined up and before the checks below, which judge the sides as it
  // leaves them.
  RelicEffectInBattle(*this);

  if (playerCharacters.empty()) {
    OnBattleOver(false);
    return;
  }
  // The mode must supply enemies: without any nothing would end the fight.
  if (enemyCharacters.empty()) {
    GameLog::LogError("battle of " + EnumText(mode) + " has no enemy: it is lost at once");
    OnBattleOver(false);
    return;
  }
  levelLabel.clear();
  timers_.Wait(DisableGridDelay, [this] { DisableGrid(); });
  timers_.Wait(StartBattleDelay, [this] { StartBattle(); });
}

// The heroes in class order, each adjusted by the mode. The special bonuses
// also reach the hero's calculater, which reads no special attribute map.
void UIBattleDirector::SetUpPlayerTeam() {
  const PlayerManager& player = *PlayerManager::Instance();
  const auto modifiers = rules_->HeroAttributeModifiers();
  const auto specials = rules_->HeroSpecialAttributes();
  for (const auto itemType : ItemHelper::HeroItemTypes) {
    const std::shared_ptr<Item> item = player.GetPartItem(itemType);
    if (!item || !item->heroAttributes) continue;
    HeroAttributes copy = *item->heroAttributes;
    // Modifiers only scale values the hero already has: 0.2 turns 50 into 60, and a missing
    // attribute stays missing. Specials are added instead, and a missing one starts from 0.
    for (const auto& [attribute, x] : modifiers) {
      if (auto it = copy.allAttributes.find(attribute); it != copy.allAttributes.end()) it->second *= 1.0f + x;
    }
    for (const auto& [attribute, x] : specials) copy.specialAttributes[attribute] += x;
    // The place follows from the hero's class and not from a running count, so a class without a
    // hero does not shift the others.
    CharacterSlotLogic& hero = AddCharacter(copy, item->IconName(), true, false, ToInt(itemType) - 1);
    for (const auto& [attribute, x] : specials) hero.battleCalcer->allAttributes[attribute] += x;
  }
}

void UIBattleDirector::SetUpEnemyTeam() {
  const std::vector<HeroAttributes> team = rules_->EnemyTeam();
  for (std::size_t i = 0; i < team.size(); ++i) {
    const HeroAttributes& enemy = team[i];
    const std::string icon = battleMode == BattleMode::Challenge
                                 ? ItemHelper::IconNameForItem(Item::NameKeyFor(enemy.itemType, enemy.grade))
                                 : "Enemy_" + EnumText(enemy.itemType);
    const bool isBoss = battleMode == BattleMode::HeroRoadBoss && i == 0;
    AddCharacter(enemy, icon, false, isBoss, static_cast<int>(i));
  }
}

CharacterSlotLogic& UIBattleDirector::AddCharacter(const HeroAttributes& ha, std::string iconName, bool isPlayerTeam,
                                                   bool isBoss, int place) {
  auto& objs = isPlayerTeam ? playTeamObjs : enemyObjs;
  // The list owns the object through a pointer, so the address put into the side list stays valid
  // while this list grows.
  objs.push_back(std::make_unique<CharacterSlotLogic>(*this, place));
  CharacterSlotLogic& csl = *objs.back();
  csl.Initialize(ha, std::move(iconName), isPlayerTeam, isBoss);
  Side(isPlayerTeam).push_back(&csl);
  return csl;
}

void UIBattleDirector::DisableGrid() { isGridEnabled = false; }

void UIBattleDirector::StartBattle() {
  const std::optional<std::string> level = rules_->LevelName();
  levelLabel = level ? FormatText(LanguageSetting::GetString(LevelLabelKey), {*level}) : std::string();
  // Overwrites the set-up time, so that the start delay does not count as fighting.
  battleStartTime = Engine::Frames().NowSeconds();
  // The log begins before the first combatant starts, so that the opening attacks fall inside it.
  if (battleLog != nullptr) battleLog->Begin();
  for (CharacterSlotLogic* csl : playerCharacters) csl->StartAttack();
  for (CharacterSlotLogic* csl : enemyCharacters) csl->StartAttack();
}

// --- Targets ---------------------------------------------------------------------

CharacterSlotLogic* UIBattleDirector::RandomMember(const std::vector<CharacterSlotLogic*>& side) const {
  if (side.empty()) return nullptr;
  // Using size() as the upper bound relies on Range leaving that bound out.
  return side[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(side.size())))];
}

CharacterSlotLogic* UIBattleDirector::GetRandomAttackTarget(bool isPlayerTeam) {
  return RandomMember(Side(!isPlayerTeam));
}

CharacterSlotLogic* UIBattleDirector::GetRandomTeammateTarget(bool isPlayerTeam) {
  return RandomMember(Side(isPlayerTeam));
}

std::vector<CharacterSlotLogic*> UIBattleDirector::GetRandomAttackTargets(bool isPlayerTeam, int count) {
  const std::vector<CharacterSlotLogic*>& side = Side(!isPlayerTeam);
  // Returns a copy in line-up order without drawing a random number. The caller's list stays
  // unchanged when a member is removed from the side.
  if (count >= static_cast<int>(side.size())) return side;
  std::vector<CharacterSlotLogic*> pool = side;
  std::vector<CharacterSlotLogic*> drawn;
  // Each drawn member leaves the pool, so none comes twice: for 2 out of 5, the first draw is
  // among 5 and the second among 4. A count of 0 gives an empty list.
  for (int i = 0; i < count; ++i) {
    const auto index = Engine::Rng().Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[static_cast<std::size_t>(index)]);
    pool.erase(pool.begin() + index);
  }
  return drawn;
}

// --- End -------------------------------------------------------------------------

void UIBattleDirector::RemoveCharacter(CharacterSlotLogic* csl, bool isPlayerTeam) {
  std::vector<CharacterSlotLogic*>& side = Side(isPlayerTeam);
  const auto it = std::find(side.begin(), side.end(), csl);
  // A combatant that is no longer lined up is ignored, so removing it twice cannot end the battle
  // again.
  if (it == side.end()) return;
  side.erase(it);
  // The win is read from the enemy side: an empty one means won, otherwise it was the player's
  // side that ran out.
  if (playerCharacters.empty() || enemyCharacters.empty()) OnBattleOver(enemyCharacters.empty());
}

void UIBattleDirector::OnBattleOver(bool isWin) {
  // The first outcome stands. Removals during the result delay can reach this point again and must
  // neither change it nor schedule a second result.
  if (isBattleOver) return;
  isBattleOver = true;
  battleOverTime = Engine::Frames().NowSeconds();
  for (CharacterSlotLogic* csl : enemyCharacters) csl->StopAttack();
  for (CharacterSlotLogic* csl : playerCharacters) csl->StopAttack();
  timers_.Wait(ShowResultDelay, [this, isWin] { ShowResult(isWin); });
}

// The reward list is computed for a lost battle too; it is then not shown.
void UIBattleDirector::ShowResult(bool isWin) {
  shownOutcome = isWin;
  rules_->BattleEnded();
  battleResult.Initialize(battleMode, isWin, rules_->Rewards());
}

void UIBattleDirector::ExitBattle() {
  // Without this, a result still waiting for its delay would open the panel after the exit.
  timers_.CancelAll();
  EventCenter::Broadcast(EGameEvent::eGameEvent_ExitBattle);
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::BGM);
  // Follows the broadcasts, so the combatants still exist while the exit event is raised.
  DestroySlotObjs();
  isShown = false;
}

void UIBattleDirector::DestroySlotObjs() {
  // The raw pointers go before their owners, so the side lists never point to a destroyed
  // combatant, not even while one is being destroyed.
  playerCharacters.clear();
  enemyCharacters.clear();
  playTeamObjs.clear();
  enemyObjs.clear();
}
