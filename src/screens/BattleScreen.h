#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "battle/BattleObserver.h"
#include "battle/UIBattleDirector.h"
#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "screens/HUD.h"
#include "screens/LabelSet.h"
#include "screens/UISkillSlot.h"

// The battle screen: it owns the battle director while it exists and shows
// what the battle asks for, one card per combatant (avatar, grade frame,
// health bar, the two skill slots, lunge and death look), the effects at the
// combatants, the floating battle-info lines, and the result panel.
// Positions are window units of the 540 x 960 portrait layout.
class BattleScreen final : public IBattleObserver {
 public:
  using BattleMode = Vandrel::QM::Core::BattleMode;
  using BattleVFX = Vandrel::QM::Core::BattleVFX;

  // Layout: two rows of four cards for each side, the enemies at the top.
  static constexpr float CardWidth = 120.0f;
  static constexpr float CardHeight = 150.0f;
  static constexpr float CardGap = 8.0f;
  static constexpr float RowsLeft = 18.0f;
  static constexpr float EnemyRowsTop = 80.0f;
  static constexpr float PlayerRowsTop = 570.0f;
  static constexpr int CardsPerRow = 4;
  // Effects show at the avatar's centre; floating texts start higher, so
  // that they rise clear of the health bar.
  static constexpr float AvatarCentreY = 50.0f;
  static constexpr float InfoLineY = 30.0f;

  static constexpr double DeathSeconds = 0.3;
  static constexpr float DeadAlpha = 0.35f;
  // An effect's own length, used when the battle gives none; missiles fly quicker.
  static constexpr double EffectSeconds = 0.5;
  static constexpr double MissileSeconds = 0.35;

  struct BattleCard {
    const CharacterSlotLogic* combatant = nullptr;  // identity only: never read after set-up
    bool isPlayerTeam = false;
    int place = 0;
    bool isBoss = false;
    Vandrel::QM::Core::ItemType itemType{};
    Vandrel::QM::Core::ItemGrade grade{};
    std::string avatarPath;
    std::string framePath;
    float x = 0.0f;  // top-left corner
    float y = 0.0f;
    float health = 1.0f;
    std::array<UISkillSlot, 2> skillSlots;  // the normal attack and the class skill
    bool isHealthBarShown = true;
    bool isDead = false;  // the dead marker
    Engine::Tween lunge;  // 0 to 1: there and back
    Engine::Tween death;  // 0 to 1: the dimming

    // Vertical offset of the lunge now: towards the other side and back.
    float LungeOffset() const;
    // Opacity of the avatar and frames now.
    float Alpha() const;
  };

  struct Effect {
    std::uint64_t serial = 0;
    BattleVFX vfx{};
    int card = 0;              // where it shows (index in cards)
    std::vector<int> targets;  // where its missiles fly
    Engine::Tween life;        // 0 to 1 over its duration
  };

  BattleScreen();
  ~BattleScreen() override;
  BattleScreen(const BattleScreen&) = delete;
  BattleScreen& operator=(const BattleScreen&) = delete;

  // Shows the screen, then sets up a battle of the mode.
  void Show(BattleMode battleMode);
  bool IsShown() const { return director.isShown; }

  // The battle's presentation hooks.
  void OnCharacterSetUp(const CharacterSlotLogic& csl) override;
  void ShowBattleVFX(const CharacterSlotLogic& csl, BattleVFX vfx, float duration,
                     const std::vector<CharacterSlotLogic*>& targets) override;
  void DoAttackTween(const CharacterSlotLogic& csl) override;
  void DoDeathTween(const CharacterSlotLogic& csl) override;
  void ShowBattleInfo(const CharacterSlotLogic& csl, const std::string& text) override;
  void SetHealthBar(const CharacterSlotLogic& csl, float fraction) override;
  void SetCDProgress(const CharacterSlotLogic& csl, int slot, float progress) override;

  // Where a side's card of a place stands (top-left corner).
  static float CardX(int place);
  static float CardY(bool isPlayerTeam, int place);

  // Nullptr for a combatant without a card.
  BattleCard* CardOf(const CharacterSlotLogic& csl);

  // The speed button: x1, x2, x3 and round again; the device remembers it.
  void OnSpeedBtnClick();
  int Speed() const;
  std::string SpeedText() const;

  UIBattleDirector director;
  std::vector<BattleCard> cards;
  std::list<Effect> effects;
  HUD hud;
  std::string victoryText, defeatText, claimText, exitText, bossText;

 private:
  void OnEnterOrExitBattle();
  int IndexOf(const CharacterSlotLogic* csl) const;

  std::uint64_t nextEffect_ = 1;
  LabelSet labels_;
  Engine::ScopedTimers timers_;
};
