#include "modes/GuardModeManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/JsonConventions.h"
#include "engine/Engine.h"
#include "modes/EnemyTeam.h"
#include "modes/ModeRewards.h"
#include "player/BaseDataManager.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using namespace Vandrel::QM::Core;

namespace {

constexpr int kOfferSize = 3;
constexpr int kRarityCount = 4;  // D, C, B, A
// Each weight row must add up to kRarityWeightTotal, which is passed to the draw as the total. A
// paid roll lowers D from 40 to 10 and raises B and A from 10 to 30 each.
constexpr std::array<int, kRarityCount> kFreeRarityWeights{40, 40, 10, 10};
constexpr std::array<int, kRarityCount> kPaidRarityWeights{10, 30, 30, 30};
constexpr int kRarityWeightTotal = 100;

using BuffValues = std::array<float, kRarityCount>;
// The value tables use the same D to A index as the weights, so a rolled index 2 means grade B and
// a basic buff of 0.12.
constexpr BuffValues kBasicValues{0.04f, 0.08f, 0.12f, 0.16f};
constexpr BuffValues kCritDamageValues{0.04f, 0.08f, 0.12f, 0.16f};
constexpr BuffValues kDamageReboundValues{0.02f, 0.04f, 0.06f, 0.08f};
constexpr BuffValues kOtherSpecialValues{0.01f, 0.02f, 0.03f, 0.04f};

const BuffValues& SpecialValues(AttributeType type) {
  if (type == AttributeType::CritDamage) return kCritDamageValues;
  if (type == AttributeType::DamageRebound) return kDamageReboundValues;
  return kOtherSpecialValues;
}

template <std::size_t N>
AttributeType PickUniform(const std::array<AttributeType, N>& types) {
  return types[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(N)))];
}

// Monday 1 to Sunday 7.
int IsoWeekday(const DateTime& time) {
  const int day = static_cast<int>(time.DayOfWeek());
  // Sunday has to count as the last day, since IsInSameWeek uses this number as the upper limit of
  // days passed.
  return day == static_cast<int>(DayOfWeek::Sunday) ? 7 : day;
}

}  // namespace

GuardModeManager GuardModeManager::Default() {
  GuardModeManager manager;
  manager.levelID = 0;
  manager.weekLevelID = 0;
  manager.isAllLevelPassed = false;
  manager.modeStartTime = GameUtil::WeekStartTime();
  manager.modeEndTime = GameUtil::NextWeekStartTime(manager.modeStartTime);
  manager.isSetStartChallengePlayerLv = false;
  manager.startChallengePlayerLv = GeneralSettings::GuardModeUnlockLv;
  manager.canRefresh = true;
  return manager;
}

std::int32_t GuardModeManager::MaxLevelID() { return ConfigLoader::GuardModeLevelCount; }

RewardItemList GuardModeManager::GetWeeklyRewards(std::int32_t id) {
  return ReadRewardList(ConfigLoader::GetGuardModeLevelsCfgDict(id), "weeklyRewards");
}

std::optional<RewardItemList> GuardModeManager::GetCurLevelRewards() const {
  // levelID is the last level beaten in this run, 0 at its start, so the level being fought is one
  // higher. After a restart its reward may already have been earned this week, and then there is
  // none to show.
  const std::int32_t next = levelID + 1;
  if (next > MaxLevelID() || IsGetLevelReward(next)) return std::nullopt;
  return GetWeeklyRewards(next);
}

bool GuardModeManager::IsGetLevelReward(std::int32_t level) const {
  return std::find(getRewardLevels.begin(), getRewardLevels.end(), level) != getRewardLevels.end();
}

std::int32_t GuardModeManager::MonsterLevel(std::int32_t playerLv) const {
  const double start = startChallengePlayerLv;
  // Monsters grow half as fast as the player after the week's first fight: with a start level of
  // 30 and a player at 41, 30 + 11 * 0.5 = 35.5 is floored to 35.
  return static_cast<std::int32_t>(std::floor(start + (playerLv - start) * 0.5));
}

std::vector<HeroAttributes> GuardModeManager::GetCurLevelMonstersAttributes(std::int32_t playerLv) {
  if (levelID >= MaxLevelID()) return {};
  // The first team generated in a week fixes the start level, so that team matches the player's
  // own level. Later calls keep it until ClearData drops the flag.
  if (!isSetStartChallengePlayerLv) {
    startChallengePlayerLv = playerLv;
    isSetStartChallengePlayerLv = true;
  }
  const std::int32_t lv = MonsterLevel(playerLv);
  const ConfigRow& row = ConfigLoader::GetGuardModeLevelsCfgDict(levelID + 1);
  const std::vector<ItemGrade> grades = EnemyTeam::ReadGrades(row);
  const float healthMultiplier = row.Float("healthMultiplier");
  const float attackMultiplier = row.Float("attackMultiplier");
  const float defenseMultiplier = row.Float("defenseMultiplier");

  std::vector<HeroAttributes> team;
  for (int i = 0; i < EnemyTeam::TeamSize; ++i) {
    const ItemType itemType = ItemHelper::RandomHeroType();
    const ItemGrade grade = grades[static_cast<std::size_t>(Engine::Rng().Range(0, static_cast<int>(grades.size())))];
    // The rolled item values already carry the grade and class; the shared
    // enemy steps apply both again, and the table is tuned for that.
    AttributeMap baseValues;
    baseValues[AttributeType::Attack] =
        attackMultiplier * ItemHelper::GetItemAttributeValueFromCfg(itemType, lv, AttributeType::Attack, grade);
    baseValues[AttributeType::Health] =
        healthMultiplier * ItemHelper::GetItemAttributeValueFromCfg(itemType, lv, AttributeType::Health, grade);
    baseValues[AttributeType::Defense] =
        defenseMultiplier * ItemHelper::GetItemAttributeValueFromCfg(itemType, lv, AttributeType::Defense, grade);
    team.push_back(EnemyTeam::MakeEnemy(itemType, grade, lv, baseValues));
  }
  EnemyTeam::ShareSpecialAttributes(team);
  return team;
}

void GuardModeManager::LoadNextLevel() {
  if (levelID < MaxLevelID()) {
    ++levelID;
    // A restarted run passes the same levels again; the check keeps each level in the list once
    // per week.
    if (!IsGetLevelReward(levelID)) getRewardLevels.push_back(levelID);
    // levelID falls back to 0 on a restart, so the week's best level is kept separately and never
    // lowered by a weaker run.
    weekLevelID = std::max(weekLevelID, levelID);
    // No offer follows the last level, because no fight is left in which a buff could help.
    if (levelID < MaxLevelID()) {
      RollOffer(OfferKind::Basic, false);
      AnnounceOffer();
    }
  } else if (levelID == MaxLevelID()) {
    isAllLevelPassed = true;
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateGuardModeInfo);
}

// ---- The week

bool GuardModeManager::IsInSameWeek(const DateTime& dtmS, const DateTime& dtmE) {
  // A calendar rule: days of local wall-clock time, so a daylight-saving
  // change does not move the week's end.
  const double d = static_cast<double>(dtmE.Ticks() - dtmS.Ticks()) / TimeSpan::TicksPerDay;
  // From a start on Monday 00:00, Wednesday noon gives d = 2.5, below 3, and is the same week. The
  // next Monday 00:00 gives d = 7, which is not below 1. The weekday limit also ends a week that
  // was started late: from Thursday 00:00 to Monday noon is only 4.5 days, but still above 1.
  return d < 7.0 && d < IsoWeekday(dtmE);
}

bool GuardModeManager::NeedCheck(TimeSpan& leftTime) {
  const DateTime now = DateTime::Now();
  AnchorWeekAtNow(now);
  if (IsInSameWeek(modeStartTime, now)) {
    leftTime = modeEndTime - now;
    return false;
  }
  CheckTime();
  leftTime = TimeSpan::Zero;
  return true;
}

void GuardModeManager::CheckTime() {
  const DateTime now = DateTime::Now();
  AnchorWeekAtNow(now);
  if (!IsInSameWeek(modeStartTime, now)) ClearData();
}

void GuardModeManager::AnchorWeekAtNow(const DateTime& now) {
  if (modeStartTime <= now) return;
  modeStartTime = GameUtil::WeekStartTime();
  modeEndTime = GameUtil::NextWeekStartTime(modeStartTime);
}

void GuardModeManager::ClearData() {
  isAllLevelPassed = false;
  // Clears the run without a broadcast of its own, so listeners are told once, at the end, when
  // the week's fields are reset too.
  ClearRun();
  modeStartTime = GameUtil::WeekStartTime();
  modeEndTime = GameUtil::NextWeekStartTime(modeStartTime);
  weekLevelID = 0;
  startChallengePlayerLv = 0;
  isSetStartChallengePlayerLv = false;
  getRewardLevels.clear();
  EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateGuardModeInfo);
}

void GuardModeManager::ReChallenge() {
  // The reward list, the week's best level and the start level survive, so a restart neither earns
  // a reward twice nor changes how monsters scale.
  ClearRun();
  EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateGuardModeInfo);
}

void GuardModeManager::ClearRun() {
  addBasicAttributes.clear();
  addSpecialAttributes.clear();
  curGuardBuffInfos.clear();
  canRefresh = true;
  levelID = 0;
}

// ---- Buff offers

std::optional<std::vector<GuardBuffInfo>> GuardModeManager::GetRandomBasicAttributes(bool useGem,
                                                                                     BaseDataManager& wallet) {
  // Payment comes before the roll, so a player short of gems keeps the current offer and
  // canRefresh unchanged.
  if (useGem && !Pay(wallet)) return std::nullopt;
  return RollOffer(OfferKind::Basic, useGem);
}

std::optional<std::vector<GuardBuffInfo>> GuardModeManager::GetRandomSpecialAttributes(bool useGem,
                                                                                       BaseDataManager& wallet) {
  if (useGem && !Pay(wallet)) return std::nullopt;
  return RollOffer(OfferKind::Special, useGem);
}

bool GuardModeManager::Pay(BaseDataManager& wallet) {
  if (wallet.GetMaterialItemNumber(MaterialItemType::Gem) < costGem) return false;
  return wallet.SubMaterialItem(MaterialItemType::Gem, costGem);
}

const std::vector<GuardBuffInfo>& GuardModeManager::RollOffer(OfferKind kind, bool paid) {
  const auto& weights = paid ? kPaidRarityWeights : kFreeRarityWeights;
  std::vector<GuardBuffInfo> offer;
  for (int i = 0; i < kOfferSize; ++i) {
    // Rarity and attribute are drawn separately for each entry, so one offer may contain the same
    // buff twice.
    const auto a = static_cast<std::size_t>(GameUtil::GetRand(weights, kRarityWeightTotal));
    GuardBuffInfo buff;
    // The index starts at 0 and the grade values at 1, so index 0 becomes the grade with value 1.
    buff.ItemGradeType = static_cast<ItemGrade>(static_cast<int>(a) + 1);
    if (kind == OfferKind::Basic) {
      buff.AttributeType = PickUniform(ItemHelper::BaseAttributeTypes);
      buff.AttributeNum = kBasicValues[a];
    } else {
      buff.AttributeType = PickUniform(ItemHelper::SpecialAttributeTypes);
      buff.AttributeNum = SpecialValues(buff.AttributeType)[a];
    }
    offer.push_back(buff);
  }
  // A free offer may be rerolled and a paid one may not, which limits each offer to one paid
  // reroll.
  canRefresh = !paid;
  curGuardBuffInfos = std::move(offer);
  // The reference points at the member, so the next roll or clear changes what it shows; the two
  // public roll methods return a copy.
  return curGuardBuffInfos;
}

void GuardModeManager::AnnounceOffer() const {
  EventCenter::Broadcast(EGameEvent::eGameEvent_GuardModeShowChangeBuff, curGuardBuffInfos);
}

bool GuardModeManager::IsSpecialOffer() const {
  // An offer is rolled entirely from one kind, so its first entry speaks for all. Attribute
  // numbers up to 3 count as basic.
  return !curGuardBuffInfos.empty() && ToInt(curGuardBuffInfos.front().AttributeType) > 3;
}

bool GuardModeManager::RefreshSpecialAttributes(BaseDataManager& wallet) {
  if (curGuardBuffInfos.empty() || !canRefresh) return false;
  // The reroll keeps the kind of the pending offer, so a special offer is replaced by another
  // special one.
  const bool rerolled = IsSpecialOffer() ? GetRandomSpecialAttributes(true, wallet).has_value()
                                         : GetRandomBasicAttributes(true, wallet).has_value();
  // Announced after a failed payment as well; listeners then receive the unchanged offer.
  AnnounceOffer();
  return rerolled;
}

bool GuardModeManager::ChangeBuff(std::int32_t buffIndex, std::int32_t changeLevel) {
  // Only the level just beaten can receive a buff, so a late or repeated call for another level
  // changes nothing.
  if (levelID < 1 || changeLevel != levelID) return false;
  if (!curGuardBuffInfos.empty()) {
    if (buffIndex < 0 || buffIndex >= static_cast<std::int32_t>(curGuardBuffInfos.size())) return false;
    const GuardBuffInfo& chosen = curGuardBuffInfos[static_cast<std::size_t>(buffIndex)];
    // Copies the values out, because chosen refers into the vector that is cleared below.
    const AttributeMap buff{{chosen.AttributeType, chosen.AttributeNum}};
    if (IsSpecialOffer()) {
      // Assignment keeps one special buff per level. The return comes before the special-offer
      // step, which would otherwise roll a new special offer after every special choice.
      addSpecialAttributes[changeLevel] = buff;
      curGuardBuffInfos.clear();
      EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateGuardModeInfo);
      return true;
    }
    addBasicAttributes[changeLevel] = buff;
  }
  curGuardBuffInfos.clear();
  // The basic choice is stored and the old offer cleared before this roll, since RollOffer fills
  // the same vector. ChangeBuff is then called a second time for the same level to take the
  // special buff.
  if (changeLevel % SpecialOfferInterval == 0 && changeLevel != MaxLevelID()) {
    RollOffer(OfferKind::Special, false);
    AnnounceOffer();
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_UpdateGuardModeInfo);
  return true;
}

AttributeMap GuardModeManager::SumBuffs(const BuffMap& buffs) {
  AttributeMap totals;
  for (const auto& [level, buff] : buffs) {
    // Buffs of the same attribute add up over the levels: 0.04 from level 1 and 0.08 from level 2
    // give 0.12.
    for (const auto& [type, value] : buff) totals[type] += value;
  }
  return totals;
}
