/*
 * Turns the battle's callbacks into display state: cards, timed effects, floating texts and
 * tweens. OnCharacterSetUp must come first for a combatant, because the other hooks find its card
 * by address and do nothing without one. Effects refer to cards by index, which works because
 * cards are only appended here and are cleared together with the effects. The constructor hooks
 * the screen to the director and to the enter and exit events, and the destructor unhooks it from
 * both.
 */
#include "screens/BattleScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/CharacterSlotLogic.h"
#include "core/EventCenter.h"
#include "support/TextKeys.h"
#include "support/UserDataManage.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::BattleVFX;
using Vandrel::QM::Core::EnumText;

namespace {

// Effects the battle names but the screen does not show.
bool HasLook(BattleVFX vfx) {
  // Leaves out the values 80 to 87, both ends included, and the rebound; 79 and 88 still show.
  const auto value = static_cast<int>(vfx);
  return vfx != BattleVFX::Damaged_DamageRebound && (value < 80 || value > 87);
}

bool IsMissile(BattleVFX vfx) {
  return vfx == BattleVFX::SkillRelease_MageClassSkill || vfx == BattleVFX::SkillRelease_HunterClassSkill;
}

}  // namespace

float BattleScreen::BattleCard::LungeOffset() const {
  if (!lunge.Running()) return 0.0f;
  // Folds the tween's 0 to 1 into a there-and-back: 0.25 gives 0.5, 0.5 gives the full distance, 1
  // gives 0 again. Y grows downwards and the enemies stand at the top, so the player's cards lunge
  // by a negative offset.
  const float there = 1.0f - std::abs(2.0f * lunge.Value() - 1.0f);
  return (isPlayerTeam ? -LungeDistance : LungeDistance) * there;
}

float BattleScreen::BattleCard::Alpha() const {
  if (!isDead) return 1.0f;
  // Fades from 1 to DeadAlpha: halfway through the death tween it is 1 - 0.65 * 0.5 = 0.675, and
  // the card then stays at 0.35.
  return 1.0f + (DeadAlpha - 1.0f) * death.Value();
}

BattleScreen::BattleScreen() {
  director.SetObserver(this);
  labels_.Add(TextKey::UI_Victory, &victoryText);
  labels_.Add(TextKey::UI_Defeat, &defeatText);
  labels_.Add(TextKey::UI_Claim, &claimText);
  labels_.Add(TextKey::UI_Exit, &exitText);
  labels_.Add(TextKey::UI_Boss, &bossText);
  EventCenter::AddListener(EGameEvent::eGameEvent_EnterBattle, this, &BattleScreen::OnEnterOrExitBattle);
  EventCenter::AddListener(EGameEvent::eGameEvent_ExitBattle, this, &BattleScreen::OnEnterOrExitBattle);
}

BattleScreen::~BattleScreen() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_EnterBattle, this, &BattleScreen::OnEnterOrExitBattle);
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ExitBattle, this, &BattleScreen::OnEnterOrExitBattle);
  // The director is declared before the cards and the HUD, so it is destroyed after them; without
  // this it would still point at a screen whose parts are gone.
  director.SetObserver(nullptr);
}

void BattleScreen::Show(BattleMode battleMode) {
  director.isShown = true;
  director.Initialize(battleMode);
}

// A battle's looks end with it: the combatants they belong to are gone.
void BattleScreen::OnEnterOrExitBattle() {
  // The pending timers belong to effects about to be cleared. Serials keep counting from one
  // battle to the next, so an old number never matches a new effect.
  timers_.CancelAll();
  cards.clear();
  effects.clear();
  hud.Clear();
}

float BattleScreen::CardX(int place) {
  // Place 5 is the second card of the second row: x = 18 + 1 * 128 = 146, and in CardY a player's
  // card gets 570 + 1 * 158 = 728.
  return RowsLeft + static_cast<float>(place % CardsPerRow) * (CardWidth + CardGap);
}

float BattleScreen::CardY(bool isPlayerTeam, int place) {
  const float top = isPlayerTeam ? PlayerRowsTop : EnemyRowsTop;
  return top + static_cast<float>(place / CardsPerRow) * (CardHeight + CardGap);
}

int BattleScreen::IndexOf(const CharacterSlotLogic* csl) const {
  // Compares addresses without reading the combatant, so a lookup needs nothing from the object
  // behind the pointer.
  const auto it = std::find_if(cards.begin(), cards.end(), [csl](const BattleCard& c) { return c.combatant == csl; });
  return it == cards.end() ? -1 : static_cast<int>(it - cards.begin());
}

BattleScreen::BattleCard* BattleScreen::CardOf(const CharacterSlotLogic& csl) {
  const int index = IndexOf(&csl);
  // Points into the vector, so it holds only until the next card is added or the cards are
  // cleared.
  return index < 0 ? nullptr : &cards[static_cast<std::size_t>(index)];
}

// The remainder wraps the top speed round to 1: with a maximum of 3, 1 gives 2, 2 gives 3 and 3
// gives 1.
void BattleScreen::OnSpeedBtnClick() { UserDataManage::SetBattleSpeed(Speed() % UserDataManage::kMaxBattleSpeed + 1); }

int BattleScreen::Speed() const { return UserDataManage::GetBattleSpeed(); }

std::string BattleScreen::SpeedText() const { return "x" + std::to_string(Speed()); }

// --- The battle's hooks ------------------------------------------------------------

void BattleScreen::OnCharacterSetUp(const CharacterSlotLogic& csl) {
  const auto& ha = csl.heroAttributes;
  BattleCard card;
  card.combatant = &csl;
  card.isPlayerTeam = csl.isPlayerTeam;
  card.place = csl.place;
  card.isBoss = csl.isBoss;
  card.itemType = ha.itemType;
  card.grade = ha.grade;
  card.avatarPath = "Textures/Items/" + EnumText(ha.itemType) + "/" + csl.iconName;
  card.framePath = "Textures/UI/ItemGrade_" + EnumText(ha.grade);
  card.x = CardX(csl.place);
  card.y = CardY(csl.isPlayerTeam, csl.place);
  // Slot 0 is the normal attack and slot 1 the class skill, the numbering SetCDProgress relies on.
  // Both skills must be set before this hook runs, as they are read without a test.
  card.skillSlots[0].SetSkillImg(EnumText(csl.normalAttack->skillType));
  card.skillSlots[1].SetSkillImg(EnumText(csl.classSkill->skillType));
  cards.push_back(std::move(card));
}

void BattleScreen::ShowBattleVFX(const CharacterSlotLogic& csl, BattleVFX vfx, float duration,
                                 const std::vector<CharacterSlotLogic*>& targets) {
  const int index = IndexOf(&csl);
  if (index < 0 || !HasLook(vfx)) return;
  Effect effect;
  effect.serial = nextEffect_++;
  effect.vfx = vfx;
  effect.card = index;
  for (const CharacterSlotLogic* target : targets) {
    // Targets without a card are dropped, so the list can be shorter than the one passed in.
    if (const int t = IndexOf(target); t >= 0) effect.targets.push_back(t);
  }
  // A positive duration from the battle wins; zero or less falls back to 0.35 seconds for missiles
  // and 0.5 for the rest.
  const double seconds = duration > 0.0f ? duration : IsMissile(vfx) ? MissileSeconds : EffectSeconds;
  effect.life = Engine::Tween::Start(0.0f, 1.0f, seconds);
  // Copied out before the effect is moved away. The timer finds its effect by serial, which still
  // works after other effects have been removed.
  const std::uint64_t serial = effect.serial;
  effects.push_back(std::move(effect));
  timers_.Wait(seconds,
               [this, serial] { effects.remove_if([serial](const Effect& e) { return e.serial == serial; }); });
}

void BattleScreen::DoAttackTween(const CharacterSlotLogic& csl) {
  // LungeSeconds is the time one way, so the card reaches its furthest point after that long and
  // is back after twice that.
  if (BattleCard* card = CardOf(csl)) card->lunge = Engine::Tween::Start(0.0f, 1.0f, 2.0 * LungeSeconds);
}

void BattleScreen::DoDeathTween(const CharacterSlotLogic& csl) {
  BattleCard* card = CardOf(csl);
  if (card == nullptr) return;
  // Alpha ignores the death tween until this is set.
  card->isDead = true;
  card->isHealthBarShown = false;
  for (UISkillSlot& slot : card->skillSlots) slot.isShown = false;
  // A dead card must not finish its lunge; with no tween running, LungeOffset gives 0 and the card
  // stands at its place.
  card->lunge.Kill();
  card->death = Engine::Tween::Start(0.0f, 1.0f, DeathSeconds);
}

void BattleScreen::ShowBattleInfo(const CharacterSlotLogic& csl, const std::string& text) {
  const BattleCard* card = CardOf(csl);
  if (card == nullptr) return;
  // Centred on the card, 60 units from its left edge and 30 below its top.
  hud.Show(text, card->x + CardWidth / 2.0f, card->y + InfoLineY);
}

void BattleScreen::SetHealthBar(const CharacterSlotLogic& csl, float fraction) {
  if (BattleCard* card = CardOf(csl)) card->health = std::clamp(fraction, 0.0f, 1.0f);
}

void BattleScreen::SetCDProgress(const CharacterSlotLogic& csl, int slot, float progress) {
  BattleCard* card = CardOf(csl);
  // Rejects a slot number outside the two skill slots before it becomes an index.
  if (card == nullptr || slot < 0 || slot >= static_cast<int>(card->skillSlots.size())) return;
  card->skillSlots[static_cast<std::size_t>(slot)].SetCDProgress(progress);
}
