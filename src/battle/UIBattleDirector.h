#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleModeRules.h"
#include "battle/BattleObserver.h"
#include "battle/CharacterSlotLogic.h"
#include "battle/UIBattleResult.h"
#include "core/Attributes.h"
#include "core/Enums.h"
#include "engine/Scheduler.h"
#include "support/TextKeys.h"

class BattleLog;

// Runs one battle at a time for every mode: builds the player's team from the
// equipped heroes and the enemy team from the mode, lets the relics act,
// starts every combatant, serves them random targets, removes the dead and
// decides the end, then hands the outcome to the result panel.
class UIBattleDirector {
 public:
  using BattleMode = Vandrel::QM::Core::BattleMode;
  using RulesSource = std::function<std::unique_ptr<BattleModeRules>(BattleMode)>;

  static constexpr double DisableGridDelay = 0.2;
  static constexpr double StartBattleDelay = 2.0;
  static constexpr double ShowResultDelay = 1.0;
  static constexpr const char* LevelLabelKey = TextKey::UI_Level;  // "Level {0}"

  // The director while one exists.
  static UIBattleDirector* Instance() { return instance_; }
  UIBattleDirector();
  ~UIBattleDirector();
  UIBattleDirector(const UIBattleDirector&) = delete;
  UIBattleDirector& operator=(const UIBattleDirector&) = delete;

  // Builds a battle of the mode and schedules its start; the caller shows
  // the battle screen first.
  void Initialize(BattleMode mode);
  void StartBattle();
  void DisableGrid();

  // isPlayerTeam is the side of the asking combatant. Members at 0 hit points
  // stay choosable until their own death check removes them.
  CharacterSlotLogic* GetRandomAttackTarget(bool isPlayerTeam);
  // Empty when the other side is; the whole side when count reaches its size;
  // else count different members, in the order drawn.
  std::vector<CharacterSlotLogic*> GetRandomAttackTargets(bool isPlayerTeam, int count);
  CharacterSlotLogic* GetRandomTeammateTarget(bool isPlayerTeam);

  // The first removal that empties a side ends the battle.
  void RemoveCharacter(CharacterSlotLogic* csl, bool isPlayerTeam);
  void OnBattleOver(bool isWin);
  void ExitBattle();
  void DestroySlotObjs();

  // Creates, sets up and lines up one combatant of a side.
  CharacterSlotLogic& AddCharacter(const Vandrel::QM::Core::HeroAttributes& ha, std::string iconName, bool isPlayerTeam,
                                   bool isBoss, int place);

  const BattleModeRules& Rules() const { return *rules_; }
  IBattleObserver& Observer() const { return observer_ != nullptr ? *observer_ : silentObserver_; }
  // False for a battle without a screen (headless).
  bool HasObserver() const { return observer_ != nullptr; }
  void SetObserver(IBattleObserver* observer) { observer_ = observer; }

  // Where each mode's rules come from; tests and tools may supply their own.
  RulesSource modeRules = &BattleModeRules::For;
  BattleLog* battleLog = nullptr;  // records the battle when set

  BattleMode battleMode{};
  std::vector<CharacterSlotLogic*> playerCharacters;
  std::vector<CharacterSlotLogic*> enemyCharacters;
  std::vector<std::unique_ptr<CharacterSlotLogic>> playTeamObjs;
  std::vector<std::unique_ptr<CharacterSlotLogic>> enemyObjs;
  UIBattleResult battleResult{*this};

  // What the battle screen shows.
  bool isShown = false;
  std::string backgroundName;
  std::string levelLabel;
  bool isGridEnabled = true;
  std::optional<bool> shownOutcome;  // the win or lose marker
  // Frame time of the fight's start and end (both the set-up time for a
  // battle that never starts), and whether it is over.
  double battleStartTime = 0.0;
  double battleOverTime = 0.0;
  bool isBattleOver = false;

 private:
  void SetUpPlayerTeam();
  void SetUpEnemyTeam();
  void ShowResult(bool isWin);
  std::vector<CharacterSlotLogic*>& Side(bool isPlayerTeam) {
    return isPlayerTeam ? playerCharacters : enemyCharacters;
  }
  CharacterSlotLogic* RandomMember(const std::vector<CharacterSlotLogic*>& side) const;

  static UIBattleDirector* instance_;
  std::unique_ptr<BattleModeRules> rules_ = std::make_unique<BattleModeRules>();
  IBattleObserver* observer_ = nullptr;
  mutable IBattleObserver silentObserver_;
  Engine::ScopedTimers timers_;
};
