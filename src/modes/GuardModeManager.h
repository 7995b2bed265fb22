#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/Attributes.h"
#include "core/DateTime.h"
#include "core/GeneralSettings.h"
#include "core/RewardItem.h"
#include "modes/GuardBuffInfo.h"

class BaseDataManager;

// The weekly guard tower: 50 levels from Monday 00:00 local time to the next
// Monday. Each level pays its weekly reward once a week and offers a basic
// buff for the rest of the run (a special one too after every fifth level).
// The enemy team is generated for every battle, scaled by the player's level
// when the week's run began and now.
class GuardModeManager {
 public:
  // Chosen buffs, keyed by the level after which each was chosen.
  using BuffMap = std::map<std::int32_t, Vandrel::QM::Core::AttributeMap>;

  static constexpr const char* UserDataKey = "GuardModeManager";
  static constexpr std::int32_t costGem = 10;
  // Every fifth level won also offers a special buff.
  static constexpr std::int32_t SpecialOfferInterval = 5;

  static GuardModeManager Default();

  static std::int32_t MaxLevelID();
  static Vandrel::QM::Core::RewardItemList GetWeeklyRewards(std::int32_t id);
  // The rewards of the level to fight; none when it was paid this week or
  // there is no level left.
  std::optional<Vandrel::QM::Core::RewardItemList> GetCurLevelRewards() const;
  [[nodiscard]] bool IsGetLevelReward(std::int32_t level) const;
  // A new team for the level to fight; the first call of the week takes
  // playerLv as the starting level. Empty once every level is won.
  std::vector<Vandrel::QM::Core::HeroAttributes> GetCurLevelMonstersAttributes(std::int32_t playerLv);
  // The monster level: halfway from the week's starting level to playerLv.
  std::int32_t MonsterLevel(std::int32_t playerLv) const;

  void LoadNextLevel();

  // The week.
  [[nodiscard]] static bool IsInSameWeek(const DateTime& dtmS, const DateTime& dtmE);
  // False with the time left while the recorded week lasts; otherwise starts
  // the new week and is true.
  [[nodiscard]] bool NeedCheck(TimeSpan& leftTime);
  void CheckTime();
  void ClearData();
  // A week saved as starting later than now (the clock was moved back) is
  // taken as this week, keeping its progress, so it ends and renews on time.
  void AnchorWeekAtNow(const DateTime& now);
  // A new run within the week: rewards already paid stay paid.
  void ReChallenge();

  // Buff offers. A paid roll takes costGem gems from the wallet, or returns
  // none and changes nothing when it cannot.
  [[nodiscard]] std::optional<std::vector<GuardBuffInfo>> GetRandomBasicAttributes(bool useGem,
                                                                                   BaseDataManager& wallet);
  [[nodiscard]] std::optional<std::vector<GuardBuffInfo>> GetRandomSpecialAttributes(bool useGem,
                                                                                     BaseDataManager& wallet);
  // The paid re-roll of the pending offer, once per offer, announced even
  // when the gems are short. False when nothing was re-rolled; with no offer
  // pending or its re-roll used nothing happens at all.
  [[nodiscard]] bool RefreshSpecialAttributes(BaseDataManager& wallet);
  // Keeps the chosen buff of the pending offer under changeLevel, the level
  // just won; false, changing nothing, for an index outside the pending offer
  // or another level.
  [[nodiscard]] bool ChangeBuff(std::int32_t buffIndex, std::int32_t changeLevel);

  Vandrel::QM::Core::AttributeMap GetBasicAllAttributes() const { return SumBuffs(addBasicAttributes); }
  Vandrel::QM::Core::AttributeMap GetSpecialAllAttributes() const { return SumBuffs(addSpecialAttributes); }

  std::int32_t levelID = 0;
  std::int32_t weekLevelID = 0;
  BuffMap addBasicAttributes;
  BuffMap addSpecialAttributes;
  bool isAllLevelPassed = false;
  DateTime modeStartTime;
  DateTime modeEndTime;
  bool canRefresh = true;
  // The pending offer of three buffs; empty when no choice is pending.
  std::vector<GuardBuffInfo> curGuardBuffInfos;
  std::vector<std::int32_t> getRewardLevels;
  std::int32_t startChallengePlayerLv = Vandrel::QM::Core::GeneralSettings::GuardModeUnlockLv;
  bool isSetStartChallengePlayerLv = false;

 private:
  enum class OfferKind { Basic, Special };

  [[nodiscard]] bool IsSpecialOffer() const;
  [[nodiscard]] static bool Pay(BaseDataManager& wallet);
  // Rolls three buffs as the pending offer; only a free offer may be re-rolled.
  const std::vector<GuardBuffInfo>& RollOffer(OfferKind kind, bool paid);
  void AnnounceOffer() const;
  void ClearRun();
  static Vandrel::QM::Core::AttributeMap SumBuffs(const BuffMap& buffs);
};
