/*
 * Holds the rules for changing the player's counters and for turning experience into levels.
 * Reads, gains and payments reach their field through the one switch in Counter, so a type without
 * a case there is refused alike by each of them. AddExp passes new experience to LevelUpCheck,
 * which spends it one level at a time against the price from LevelUpExp. Events go out after the
 * fields they concern have changed, so a listener that reads the record sees the new values.
 */
#include "player/BaseDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/ConfigLoader.h"
#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/Saturating.h"
#include "engine/GameLog.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::AudioType;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::ItemHelper;
using Vandrel::QM::Core::MaterialItemType;

namespace {

constexpr const char* kNotSupported = "AddMaterialItem Error: Not Supported Material Item!";

}  // namespace

BaseDataManager BaseDataManager::Default() {
  BaseDataManager record;
  record.playerLv = 1;
  record.chestNum = 100;
  return record;
}

std::int32_t* BaseDataManager::Counter(MaterialItemType type) {
  // Casting const away is allowed because this overload runs only on a non-const record; both
  // overloads thus share one switch.
  return const_cast<std::int32_t*>(static_cast<const BaseDataManager&>(*this).Counter(type));
}

const std::int32_t* BaseDataManager::Counter(MaterialItemType type) const {
  switch (type) {
    case MaterialItemType::Coin: return &coinNum;
    case MaterialItemType::Gem: return &gemNum;
    case MaterialItemType::Chest: return &chestNum;
    case MaterialItemType::Booster: return &boosterNum;
    case MaterialItemType::JewelKey: return &jewelKeyNum;
    case MaterialItemType::AncientDebris: return &ancientDebrisNum;
    case MaterialItemType::AncientEssence: return &ancientEssenceNum;
    case MaterialItemType::HeroProofB: return &heroProofBNum;
    case MaterialItemType::HeroProofS: return &heroProofSNum;
    case MaterialItemType::HeroProofSSR: return &heroProofSSRNum;
    case MaterialItemType::SecretStoneA: return &secretStoneANum;
    case MaterialItemType::SecretStoneSS: return &secretStoneSSNum;
    case MaterialItemType::ArenaEntry: return &arenaEntry;
    // A new counted material needs a case above. Without one, reads give 0, gains are dropped and
    // payments fail, each with a logged error.
    default: return nullptr;
  }
}

std::int32_t BaseDataManager::GetMaterialItemNumber(MaterialItemType type) const {
  const std::int32_t* counter = Counter(type);
  if (counter == nullptr) {
    GameLog::LogError(kNotSupported);
    return 0;
  }
  return *counter;
}

void BaseDataManager::AddMaterialItem(MaterialItemType type, std::int32_t num) {
  if (std::int32_t* counter = Counter(type)) {
    *counter = Saturating::Add(*counter, num);
    // The cap is applied after the addition, so entries gained above it are lost.
    if (type == MaterialItemType::ArenaEntry) arenaEntry = std::min(arenaEntry, GameUtil::maxArenaEntry);
  } else {
    GameLog::LogError(kNotSupported);
  }
  EventCenter::Broadcast(EGameEvent::eGameEvent_MaterialItemNumberChanged);
}

bool BaseDataManager::SubMaterialItem(MaterialItemType type, std::int32_t num) {
  bool taken = false;
  if (std::int32_t* counter = Counter(type)) {
    // A negative amount would be a gain disguised as a payment.
    taken = num >= 0 && *counter >= num;
    // Cannot overflow or go below zero, since 0 <= num <= *counter holds here.
    if (taken) *counter -= num;
  } else {
    GameLog::LogError(kNotSupported);
  }
  // Sent after a refusal too, so the event is no proof of payment; only the return value is.
  EventCenter::Broadcast(EGameEvent::eGameEvent_MaterialItemNumberChanged);
  return taken;
}

void BaseDataManager::AddExp(std::int32_t exp) {
  playerExp = Saturating::Add(playerExp, exp);
  static_cast<void>(LevelUpCheck());  // each level gained has told its own events
  GameLog::Log(fmt::format("Lv:{0} Exp:{1}/{2}", playerLv, playerExp, LevelUpExp()));
  EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerExpChange);
}

bool BaseDataManager::LevelUpCheck() {
  bool raised = false;
  // LevelUpExp is asked again on each pass because the price rises with playerLv. In units of
  // BaseItemExpGain, level 1 costs 10 and level 2 costs 11, so 25 units at level 1 lead to level 3
  // with 4 left over. At the highest level the loop does not run and experience keeps piling up.
  while (playerLv < ConfigLoader::MaxPlayerLv) {
    const std::int32_t need = LevelUpExp();
    if (playerExp < need) break;
    playerExp -= need;
    ++playerLv;
    raised = true;
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlayerLevelUp);
    EventCenter::Broadcast(EGameEvent::eGameEvent_PlaySound, AudioType::PlayerUpgrade);
  }
  return raised;
}

// 32-bit float arithmetic, in this order: the tables of experience were
// tuned on exactly these values.
std::int32_t BaseDataManager::LevelUpExp() const {
  const float level = static_cast<float>(playerLv);
  // The exponent stays at 2.2 up to level 70, then grows by 0.025 per level; at level 90 it is
  // 2.7.
  const float exponent = std::max((level - 70.0f) * 0.025f, 0.0f) + 2.2f;
  const float power = std::pow(level + 10.0f, exponent);
  const std::int32_t steps = Saturating::FloatToInt32(std::ceil(power * 0.02f));
  // At level 1, 11^2.2 * 0.02 is about 3.9, which rounds up to 4 steps, and adding 6 gives 10
  // times BaseItemExpGain.
  return Saturating::Mul(ItemHelper::BaseItemExpGain, Saturating::Add(steps, 6));
}

std::int32_t BaseDataManager::GetMaterialPerDollar(MaterialItemType type) const {
  switch (type) {
    // The integer division makes this grow every ten levels: 800 for levels 1 to 10, 1600 for 11
    // to 20, and 2400 at level 25.
    case MaterialItemType::Coin: return (playerLv - 1) / 10 * 800 + 800;
    case MaterialItemType::Gem: return 80;
    case MaterialItemType::Chest:
    case MaterialItemType::AncientEssence: return 100;
    case MaterialItemType::Booster:
    case MaterialItemType::SecretStoneA: return 4;
    case MaterialItemType::JewelKey:
    case MaterialItemType::SecretStoneSS: return 2;
    case MaterialItemType::AncientDebris:
    case MaterialItemType::HeroProofSSR: return 5;
    case MaterialItemType::HeroProofB: return 20;
    case MaterialItemType::HeroProofS: return 10;
    // Types without a price unit, ArenaEntry among them, give 0, so a caller must not divide by
    // the result unchecked.
    default: return 0;
  }
}

namespace {}  // namespace
