#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Attributes.h"
#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/RewardItem.h"
#include "engine/Scheduler.h"
#include "persistence/SaveResult.h"
#include "player/RecordSlot.h"

// The managers and what their forwards name; a forward's caller includes the
// manager's header when it reads what it gets.
namespace Vandrel::QM::Core {
class BadgeItem;
class BadgeManager;
struct CellPos;
class DailyHeroRoadInfo;
struct GemExchangeRow;
class GemExchangeDaily;
class HeroModeManager;
class HeroRoadContent;
enum class HeroRoadClick;
enum class HeroRoadSlotType : std::int32_t;
class Item;
class JewelItem;
class JewelManager;
class JewelTableItem;
class Mission;
class MissionManager;
class RelicManager;
class RelicObject;
enum class RelicType : std::int32_t;
class RuneInfoData;
class RuneManager;
class RuneObject;
class Store;
class StoreInfoManager;
}  // namespace Vandrel::QM::Core
class BaseDataManager;
class ChapterModeManager;
struct EliteLevelRow;
class EliteModeManager;
class FakePlayer;
struct GrowthContributions;
class GuardBuffInfo;
class GuardModeManager;
class ItemManager;
class Player;
class SimPVPManager;
class TreasureManager;
class TreasureUpgradeInfo;
class IUserDataAccess;

// The one object through which screens, battles and modes read and change the
// player's state. It owns every manager record and the save store, loads them
// at creation, autosaves every 120 seconds of play, saves on pause and at
// teardown, and forwards each operation to the manager that holds the data.
class PlayerManager {
 public:
  enum class ActionReason : std::int32_t { Success = 0, NotEnoughLevel = 1, NotEnoughResource = 2 };

  // Sizes that the forwards' arrays share with their managers (checked where
  // the forwards are defined).
  static constexpr std::int32_t RelicSlotCount = 3;
  static constexpr int HeroRoadChoiceCount = 3;
  static constexpr std::size_t RuneOfferSize = 3;

  // The single live facade; nullptr before creation and after teardown.
  static PlayerManager* Instance() { return instance_; }

  // Becomes the instance and loads every record. A second facade created
  // while one exists stays inert: it is not the instance, listens to nothing,
  // loads and saves nothing, and holds no managers; only IsLive and its
  // destruction may be used on it.
  PlayerManager();
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // False for an inert second facade.
  [[nodiscard]] bool IsLive() const { return live_; }

  void LoadData();
  // Writes the records that changed since they were last written and waits
  // for the files; a failure is logged and reported, the old files stay and
  // the next autosave tries again.
  SaveResult SaveData();
  // The key of a record that changed since it was last written although its
  // slot counted no change (a change the next save would miss).
  [[nodiscard]] std::optional<std::string> FindUnmarkedChange() const;
  // The per-frame step (the engine calls it every frame).
  void Update(Engine::Ticks dt);
  void OnApplicationPause(bool paused);

  // Event handlers registered on the bus.
  void OnChapterModeLevelPassed();
  void OnEliteModeLevelPassed();
  void OnGuradModeLevelPassed();
  void OnHeroRoadRoomClear();
  void RefreshAttributes();

  std::unique_ptr<IUserDataAccess> userDataAccesser;

  // The manager records. Each feature adds its manager here, to the records
  // of player/PlayerRecords.cpp, and its forwards in a section below with
  // their bodies in PlayerManager<Feature>.cpp.

  RecordSlot<BaseDataManager> baseDataManager;
  RecordSlot<ItemManager> itemManager;
  RecordSlot<TreasureManager> treasureManager;
  RecordSlot<ChapterModeManager> chapterModeManager;
  RecordSlot<EliteModeManager> eliteModeManager;
  RecordSlot<Vandrel::QM::Core::MissionManager> missionManager;
  RecordSlot<GuardModeManager> guardModeManager;
  RecordSlot<Vandrel::QM::Core::JewelManager> jewelManager;
  RecordSlot<Vandrel::QM::Core::BadgeManager> badgeManager;
  RecordSlot<Vandrel::QM::Core::HeroModeManager> heroModeManager;
  RecordSlot<Vandrel::QM::Core::RelicManager> relicManager;
  RecordSlot<Vandrel::QM::Core::RuneManager> runeManager;
  RecordSlot<Vandrel::QM::Core::StoreInfoManager> storeInfoManager;
  RecordSlot<SimPVPManager> simPVPManager;

  // The hero team's current attributes; never saved.
  Vandrel::QM::Core::CharacterAttributes playerAttributes;

  // ---- Level, experience, currencies (PlayerManagerCurrencies.cpp)
  std::int32_t PlayerLv() const;
  std::int32_t PlayerExp() const;
  std::int32_t LevelUpExp() const;
  std::int32_t CoinNumber() const;
  std::int32_t GemNumber() const;
  std::int32_t ChestNumber() const;
  std::int32_t BoosterNumber() const;
  std::int32_t JewelKeyNumber() const;
  std::int32_t AncientDebrisNumber() const;
  std::int32_t AncientEssenceNumber() const;
  std::int32_t HeroProofBNumber() const;
  std::int32_t HeroProofSNumber() const;
  std::int32_t HeroProofSSRNumber() const;
  std::int32_t SecretStoneANumber() const;
  std::int32_t SecretStoneSSNumber() const;
  std::int32_t GetMaterialItemNumber(Vandrel::QM::Core::MaterialItemType type) const;
  void AddMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);
  // False when the counter held less than num: nothing was taken.
  [[nodiscard]] bool SubMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);
  void AddExp(std::int32_t exp);
  std::int32_t MaterialPerDollar(Vandrel::QM::Core::MaterialItemType type) const;
  std::int32_t CoinPerDollar() const;
  std::int32_t GemPerDollar() const;

  // ---- Rewards (PlayerManagerCurrencies.cpp)
  void GainReward(const Vandrel::QM::Core::RewardItemList& ril);

  // ---- Feature unlocks (modes/PlayerManagerUnlocks.cpp)
  [[nodiscard]] bool IsJewelUnlocked() const;
  [[nodiscard]] bool IsRuneUnlocked() const;
  [[nodiscard]] bool IsBadgeUnlocked() const;
  [[nodiscard]] bool IsRelicUnlocked() const;
  [[nodiscard]] bool IsAdventureFunctionUnlocked() const;
  [[nodiscard]] bool IsStoreFunctionUnlocked() const;
  [[nodiscard]] bool IsChestUpgradeUnlocked() const;
  [[nodiscard]] bool IsAutoBattleInChapterModeEnebled() const;
  [[nodiscard]] bool IsAutoChestUnlocked() const;
  [[nodiscard]] bool IsBattleModeUnlocked(Vandrel::QM::Core::BattleMode mode) const;

  // ---- Treasure chest (PlayerManagerTreasure.cpp)
  std::int32_t TreasureLv() const;
  // The live record the screens read.
  const TreasureUpgradeInfo& CurTreasureUpgradeInfo() const;
  [[nodiscard]] bool CanTreasureUpgrade() const;
  // nullptr, with a tip, when no chest is left.
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::Item> OpenChest();
  [[nodiscard]] bool PurchaseTreasureOrder();
  [[nodiscard]] bool UpgradeTreasure();
  void SpeedUpUpgradeTime(std::int32_t costBooster);
  std::int32_t GetNeedMaxBooster() const;

  // ---- Equipment and attributes (PlayerManagerEquipment.cpp)
  // The presentation effect of selling (the home screen's coin particles).
  static constexpr const char* SellCoinEffect = "SellCoin";
  const Vandrel::QM::Core::CharacterAttributes& PlayerAttributes() const { return playerAttributes; }
  const nlohmann::ordered_map<Vandrel::QM::Core::ItemType, std::shared_ptr<Vandrel::QM::Core::Item>>& EquipedItems()
      const;
  // nullptr for an empty slot.
  std::shared_ptr<Vandrel::QM::Core::Item> GetPartItem(Vandrel::QM::Core::ItemType it) const;
  // Puts the item in its slot (replacing what was there); a null item is ignored.
  void EquipItem(std::shared_ptr<Vandrel::QM::Core::Item> newItem);
  // Experience and coins for an item; the equipment is not touched.
  void SellItem(const Vandrel::QM::Core::Item& item);

  // ---- Chapter mode (modes/PlayerManagerChapter.cpp)
  // The saved team of the current level.
  const std::vector<Vandrel::QM::Core::HeroAttributes>& ChapterLevelMonstersAttributes() const;
  Vandrel::QM::Core::RewardItemList ChapterLevelRewards() const;
  Vandrel::QM::Core::RewardItemList ChapterRewards() const;
  std::int32_t ChapterLevel() const;
  // False, changing nothing, for a level outside the campaign.
  [[nodiscard]] bool SetChapterLevel(std::int32_t toLevel);
  const std::string& ChapterLevelName() const;
  [[nodiscard]] bool IsLastLevelInChapter() const;
  [[nodiscard]] bool IsLastLevelInChapterMode() const;
  [[nodiscard]] bool IsChapterModePassed() const;

  // ---- Elite mode (modes/PlayerManagerElite.cpp)
  std::int32_t GetEliteModeUnlockLvOfLevel(std::int32_t levelID) const;
  std::int32_t EliteModeCurLevelID() const;
  std::int32_t EliteModeMaxLevelID() const;
  // A new team on every call.
  std::vector<Vandrel::QM::Core::HeroAttributes> EliteModeLevelMonstersAttributes() const;
  Vandrel::QM::Core::RewardItemList GetEliteModeFirstWinRewards(std::int32_t levelID) const;
  Vandrel::QM::Core::RewardItemList GetEliteModeQuickWinRewards(std::int32_t levelID) const;
  Vandrel::QM::Core::RewardItemList EliteModeCurLevelFirstWinRewards() const;
  std::int32_t GetEliteModeQuickWinGemCost(std::int32_t levelID) const;
  [[nodiscard]] bool IsEliteModeLevelQuickWinEnabled(std::int32_t levelID);
  std::int32_t GetEliteModeQuickWinSurplusCount() const;
  // Pays the quick win of a level that offers one; false, changing nothing,
  // when it is not offered or the gems are short.
  [[nodiscard]] bool ClaimEliteModeQuickWinRewards(std::int32_t levelID);
  // What the level list shows on the row of levelID.
  EliteLevelRow GetEliteModeLevelRow(std::int32_t levelID);

  // ---- Guard mode (modes/PlayerManagerGuard.cpp)
  std::int32_t GuardModeCurLevelID() const;
  std::int32_t GuardModeMaxLevelID() const;
  std::int32_t GuardModeCurWeekLevelID() const;
  // A new team on every call; empty once every level is won.
  std::vector<Vandrel::QM::Core::HeroAttributes> GuardModeLevelMonstersAttributes();
  Vandrel::QM::Core::RewardItemList GetGuardModeWeeklyRewards(std::int32_t levelID) const;
  // None when the level to fight was paid this week.
  std::optional<Vandrel::QM::Core::RewardItemList> GetGuardModeCurLevelRewards() const;
  Vandrel::QM::Core::AttributeMap GetGuardModeBasicAllAttributes() const;
  Vandrel::QM::Core::AttributeMap GetGuardModeSpecialAllAttributes() const;
  [[nodiscard]] bool ChooseGuardModeBuff(std::int32_t buffIndex, std::int32_t levelId);
  [[nodiscard]] bool GuardModeCanRefreshBuff() const;
  [[nodiscard]] bool RefreshGuardModeBuff();
  std::int32_t RefreshModeBuffGemCost() const;
  // The pending offer; empty when no choice is pending.
  const std::vector<GuardBuffInfo>& CurGuardModeBuffs() const;
  [[nodiscard]] bool IsGetGuardModeLevelReward(std::int32_t level) const;
  [[nodiscard]] bool GuardModeNeedCheck(TimeSpan& leftTime);
  std::int32_t GetStartChallengePlayerLv() const;
  void GuardModeReChallenge();

  // ---- Missions (economy/PlayerManagerMission.cpp)
  // The first mission in play; nullptr once the chain is done.
  std::shared_ptr<Vandrel::QM::Core::Mission> GetTopMission() const;
  // The mission in play with that Id, or nullptr.
  std::shared_ptr<Vandrel::QM::Core::Mission> GetMissionById(std::int32_t Id) const;
  // After a claim: drops the claimed mission and brings in the next one.
  void AfterGetReward(std::int32_t Id);

  // ---- Jewels (growth/PlayerManagerJewel.cpp)
  const Vandrel::QM::Core::AttributeMap& JewelAttrs() const;
  std::int32_t JewelMergeCount() const;
  const std::vector<std::shared_ptr<Vandrel::QM::Core::JewelItem>>& Jewels() const;
  const std::vector<std::shared_ptr<Vandrel::QM::Core::JewelItem>>& EquipJewels() const;
  // An empty name: no table is equipped.
  const Vandrel::QM::Core::JewelTableItem& jewelTable() const;
  const std::vector<std::string>& jewelTables() const;
  std::vector<std::string> allJewelTables() const;
  std::int32_t GetUniqueJewelId();
  // Each chest returns nullptr, with a tip, when its price is short.
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::JewelItem> OpenJewelChest();
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::JewelItem> OpenJewelChestGem();
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::JewelItem> OpenBrankJewelChestGem();
  // nullptr, adding nothing, for a type or grade that no jewel has.
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::JewelItem> GetJewel(Vandrel::QM::Core::AttributeType type,
                                                                       Vandrel::QM::Core::ItemGrade grade);
  // Each of these is false, changing nothing, when the manager refuses.
  [[nodiscard]] bool EquipJewel(std::int32_t JewelId);
  [[nodiscard]] bool DisattachJewel(std::int32_t JewelId);
  void JewelAutoEquip();
  [[nodiscard]] bool TryMergeJewel(std::int32_t JewelModel);
  [[nodiscard]] bool CheckCanMergeJewel(
      const std::tuple<Vandrel::QM::Core::AttributeType, Vandrel::QM::Core::ItemGrade, std::int32_t>& Marker) const;
  // Buys a table: false, changing nothing, for a table owned already or not
  // configured, above the player's level or dearer than the gems held.
  [[nodiscard]] bool UnlockJewelTable(const std::string& JewelTableName);
  // False, changing nothing, for a table not owned.
  [[nodiscard]] bool EquipJewelTable(const std::string& JewelTable);

  // ---- Badges (growth/PlayerManagerBadge.cpp)
  Vandrel::QM::Core::AttributeMap BadgeAttribute() const;
  const nlohmann::ordered_map<Vandrel::QM::Core::AttributeType, std::shared_ptr<Vandrel::QM::Core::BadgeItem>>&
  BadgeInfo() const;
  // Each is false, changing nothing, for a badge in another state or when
  // the hero proofs it costs are short.
  [[nodiscard]] bool UnlockBadge(Vandrel::QM::Core::AttributeType type);
  [[nodiscard]] bool UpgradeBadge(Vandrel::QM::Core::AttributeType type);
  [[nodiscard]] bool gradeUpgradeBadge(Vandrel::QM::Core::AttributeType type);
  Vandrel::QM::Core::ItemGrade MinGrade() const;
  std::pair<Vandrel::QM::Core::ItemGrade, float> GetHasGainBadgeGradeBonus() const;
  std::tuple<Vandrel::QM::Core::ItemGrade, std::int32_t, std::int32_t, float> NotGainBadgeGradeBonus() const;

  // ---- Hero road (modes/PlayerManagerHeroRoad.cpp)
  // Reads of the run give empty values without one.
  // The run in progress; nullptr without one.
  const Vandrel::QM::Core::HeroRoadContent* HeroRoadContent() const;
  [[nodiscard]] bool HeroRoadHasStart() const;
  [[nodiscard]] bool HeroRoadCanLeave() const;
  Vandrel::QM::Core::CellPos CurrentRoom() const;
  const std::map<Vandrel::QM::Core::CellPos, Vandrel::QM::Core::HeroRoadSlotType>& HeroRoadMap() const;
  std::int32_t HeroRoadDifficulty() const;
  const std::vector<Vandrel::QM::Core::CellPos>& FinishedSlot() const;
  const std::vector<Vandrel::QM::Core::CellPos>& HeroRoadSlotHasResolve() const { return FinishedSlot(); }
  [[nodiscard]] bool HeroRoadResolveCurrentRoom() const;
  // nullptr until the first CheckDailyInfo.
  const Vandrel::QM::Core::DailyHeroRoadInfo* NowDailyHeroRoadInfo() const;
  const std::array<std::int32_t, HeroRoadChoiceCount>& HeroRoadDifficultyChoices() const;
  const std::array<bool, HeroRoadChoiceCount>& HeroRoadDifficultyChoiceUse() const;
  // A new team on every read.
  std::vector<Vandrel::QM::Core::HeroAttributes> HeroRoadModeEliteAttrs() const;
  std::vector<Vandrel::QM::Core::HeroAttributes> HeroRoadModeBossAttrs() const;
  const Vandrel::QM::Core::RewardItemList& CurrentRoomReward() const;
  const Vandrel::QM::Core::AttributeMap& HeroRoadAttributesModify() const;
  void CheckDailyInfo();
  // The gem prices of a start and of a refresh of the choices; none when the
  // action is not offered.
  std::optional<std::int32_t> HeroRoadStartPrice() const;
  std::optional<std::int32_t> HeroRoadRefreshPrice() const;
  // The refresh action: takes costGem, which must be HeroRoadRefreshPrice,
  // and offers three new difficulties (paid ones by CostDifficultyWeights).
  [[nodiscard]] bool RefreshDifficulty(std::int32_t costGem);
  [[nodiscard]] bool HeroRoadCanReach(Vandrel::QM::Core::CellPos axis) const;
  // The start action: starts a run of choice DifficultyIndex (whose
  // difficulty is Difficulty) and takes HeroRoadStartPrice.
  [[nodiscard]] bool HeroRoadStart(std::int32_t Difficulty, std::int32_t DifficultyIndex);
  // Enters a room the click rules allow.
  [[nodiscard]] bool HeroRoadEnterSpace(Vandrel::QM::Core::CellPos RoomSpace);
  // The click action on a map cell; StepNeeded asks the screen to offer a
  // step for StepGemCost gems ("HeroRoad_Buy_Tips"), bought by BuyRoadCount.
  [[nodiscard]] Vandrel::QM::Core::HeroRoadClick HeroRoadClickCell(Vandrel::QM::Core::CellPos cell);
  [[nodiscard]] bool BuyRoadCount();
  void HeroRoadEnd();
  void ExitHeroRoadGame() { HeroRoadEnd(); }

  // ---- Simulated arena (modes/PlayerManagerArena.cpp)
  std::vector<std::shared_ptr<FakePlayer>> GetChallengePlayerList() const;
  std::vector<std::shared_ptr<Player>> GetTopPlayer() const;
  const std::shared_ptr<Player>& PVPMyInfo() const;
  // The opponent being challenged; nullptr outside a challenge.
  const std::shared_ptr<FakePlayer>& ChallengingPlayer() const;
  void SetChallengingPlayer(std::shared_ptr<FakePlayer> player);
  std::vector<Vandrel::QM::Core::HeroAttributes> ChallengeTargetTeam() const;
  void RefreshPVPRank();
  void RefreshChallengePlayer();
  // The challenge action on an offered opponent: takes one arena entry and
  // makes it ChallengingPlayer; the caller then starts the Challenge battle.
  // False, changing nothing, without an entry or for an opponent not offered.
  [[nodiscard]] bool StartChallenge(std::int32_t opponentId);

  // ---- Relics (growth/PlayerManagerRelic.cpp)
  const std::vector<Vandrel::QM::Core::RelicObject>& AllRelics() const;
  std::int32_t RelicRollCount() const;
  std::vector<const Vandrel::QM::Core::RelicObject*> EquippedRelics() const;
  const std::array<Vandrel::QM::Core::RelicType, RelicSlotCount>& EquipRelicTypes() const;
  std::int32_t RelicNumberLimit() const;
  [[nodiscard]] bool HasSpaceForRelicSlot() const;
  [[nodiscard]] bool HasFreeBaseRelicRoll() const { return RelicTodayFreeRoll() > 0; }
  std::int32_t RelicTodayFreeRoll() const;
  [[nodiscard]] bool CanRollJuniorRelic() const;
  [[nodiscard]] bool CanRollSeniorRelic() const;
  // nullptr for a relic the table does not have.
  const Vandrel::QM::Core::RelicObject* GetTargetRelic(Vandrel::QM::Core::RelicType type) const;
  [[nodiscard]] bool CheckUnlockRelicCondition(Vandrel::QM::Core::RelicType type) const;
  // Each is false, changing nothing, when its condition fails.
  [[nodiscard]] bool UnlockRelic(Vandrel::QM::Core::RelicType type);
  [[nodiscard]] bool CheckUngradeRelicCondition(Vandrel::QM::Core::RelicType type) const;
  [[nodiscard]] bool UpgradgeRelic(Vandrel::QM::Core::RelicType type);
  // Broadcast eGameEvent_EquipChange when the slot changed.
  void EquipRelic(Vandrel::QM::Core::RelicType type, std::int32_t Index);
  void DisAttachRelic(std::int32_t Index);
  // The level or gem price of the next slot; NotEnoughResource with 0 once
  // all three are unlocked.
  [[nodiscard]] std::pair<ActionReason, std::int32_t> CanAddRelicSlot() const;
  // Buys the next slot: checks the level and the gems, takes the gems and
  // adds the slot. False, changing nothing, when CanAddRelicSlot refuses.
  [[nodiscard]] bool UnlockRelicSlot();
  void CheckRelicDailyData();
  // Empty, rolling nothing, when the roll cannot be paid.
  [[nodiscard]] std::vector<std::tuple<Vandrel::QM::Core::RelicType, Vandrel::QM::Core::ItemGrade, std::int32_t>>
  RollJuniorRelic();
  [[nodiscard]] std::vector<std::tuple<Vandrel::QM::Core::RelicType, Vandrel::QM::Core::ItemGrade, std::int32_t>>
  RollSeniorRelic();
  // The equipped relics act on every hero of the battle's playerCharacters.
  // ApplyRelics is found by argument lookup in growth/RelicManager.h, which
  // the caller includes with the battle.
  template <class Battle>
  void RelicEffectInBattle(Battle& battle) const {
    ApplyRelics(*relicManager, battle);
  }
  float GetModifiedDodgeChanceLimit() const;

  // ---- Runes (growth/PlayerManagerRune.cpp)
  // The equipped rune's FinalAttributes; empty with none equipped.
  Vandrel::QM::Core::AttributeMap RuneAttribute() const;
  const std::vector<std::shared_ptr<Vandrel::QM::Core::RuneObject>>& AllRunes() const;
  const nlohmann::ordered_map<std::string, Vandrel::QM::Core::RuneInfoData>& RuneData() const;
  std::int32_t RuneFreeRoll() const;
  std::shared_ptr<Vandrel::QM::Core::RuneObject> EquipedRune() const;
  std::int32_t NormalRefreshCoinCost() const { return CoinPerDollar(); }
  std::int32_t SpecialRefreshGemCost() const { return GemPerDollar(); }
  std::int32_t GetRuneNormalRefreshCost() const;
  std::int32_t GetRuneSpecialRefreshCost() const { return SpecialRefreshGemCost(); }
  // None, changing nothing, when the price cannot be paid.
  [[nodiscard]] std::optional<std::vector<Vandrel::QM::Core::RuneInfoData>> RuneNormalRefresh();
  [[nodiscard]] std::optional<std::vector<Vandrel::QM::Core::RuneInfoData>> RuneSpecialRefresh();
  std::vector<Vandrel::QM::Core::RuneInfoData> RollDataInfo() const;
  const std::array<bool, RuneOfferSize>& RollResultBuyState() const;
  // nullptr for an invalid or taken entry or too little ancient debris.
  [[nodiscard]] std::shared_ptr<Vandrel::QM::Core::RuneObject> ExchangeRune(std::int32_t rollIndex);
  // False, with a tip, at the top or without enough essence.
  [[nodiscard]] bool UpgradeRune(std::int32_t RuneId);
  void BreakdownRune(std::int32_t RuneId);
  // -1 unequips; an id without a rune changes nothing.
  void EquipRune(std::int32_t RuneId);
  void DisattachRune() { EquipRune(-1); }
  std::vector<std::shared_ptr<Vandrel::QM::Core::RuneObject>> ExploringRunes() const;
  void EquipExploreRune(std::int32_t RuneId, std::int32_t Index);
  void RemoveExploreRune(std::int32_t RuneId);
  void ReplaceExploreRune(std::int32_t toRemove, std::int32_t toAdd);
  std::int32_t CheckCurrentRuneExplore();
  void GetRuneExploreBouns();
  void CheckRuneDailyState();

  // ---- Store and exchanges (economy/PlayerManagerStore.cpp)
  const std::vector<Vandrel::QM::Core::Store>& GetStores() const;
  // True with the time left until the renewal; false when the offers were just renewed.
  [[nodiscard]] bool GetStoreCheckTime(TimeSpan& timeSpan);
  const Vandrel::QM::Core::GemExchangeDaily& GetGemExchangeDaily() const;
  // Whether the material's exchange row is shown: the feature it feeds is unlocked.
  [[nodiscard]] bool IsGemExchangeUnlocked(Vandrel::QM::Core::MaterialItemType material) const;
  // What an exchange costs and gives at the player's level.
  std::int32_t GemExchangePrice(const Vandrel::QM::Core::GemExchangeRow& row) const;
  std::int32_t GemExchangeAmount(const Vandrel::QM::Core::GemExchangeRow& row) const;
  std::int32_t CoinExchangeCoins(std::int32_t gemNum) const;
  // The purchases the store screen asks for: each shows the not-enough-gems
  // tip (false), or asks for confirmation through eGameEvent_ShowBuyComfirmUI
  // (true), whose confirm action runs the Confirm operation. False, asking
  // nothing, for what is not on offer: store locked, no such good or row, a
  // bought good, a sold-out or hidden row.
  [[nodiscard]] bool BuyMysteryStoreGood(std::int32_t index);
  [[nodiscard]] bool ExchangeGemForMaterial(Vandrel::QM::Core::MaterialItemType material);
  [[nodiscard]] bool ExchangeGemForCoin(std::int32_t gemNum);
  // Each checks again and pays before it gives; false, changing nothing,
  // when the offer is gone or the gems no longer suffice.
  [[nodiscard]] bool ConfirmBuyMysteryStoreGood(std::int32_t index);
  [[nodiscard]] bool ConfirmExchangeGemForMaterial(Vandrel::QM::Core::MaterialItemType material);
  [[nodiscard]] bool ConfirmExchangeGemForCoin(std::int32_t gemNum);

  // Frame time since the last autosave and the autosave period, in the
  // engine's integer ticks so that frame steps add up exactly.
  Engine::Ticks addTime = 0;
  Engine::Ticks saveTime = 120 * Engine::kTicksPerSecond;

  // How many saves ran and how many failed (for tools and tests).
  int SaveCount() const { return saveCount_; }
  int FailedSaveCount() const { return failedSaveCount_; }
  // What became of the last save whose outcome is known.
  const SaveResult& LastSaveResult() const { return lastSaveResult_; }

 private:
  void Subscribe();
  void Unsubscribe();
  void Teardown();

  // What was last written of each record (in load order): its slot's change
  // count then and its text.
  static constexpr std::uint64_t kNeverWritten = 0;  // no slot counts 0 once it holds a record
  struct WrittenRecord {
    std::uint64_t changes = kNeverWritten;
    std::string text;
  };
  std::vector<WrittenRecord> written_;
  static constexpr std::uint64_t UnwrittenChanges = UINT64_MAX;
  SaveResult TakeChangedRecords(RecordTexts& changed);
  void SaveInBackground();
  void ReportSave(const SaveResult& result);

  // The growth seam of the team's attributes: jewels, badges and runes each
  // fill their own map of GrowthContributions (ItemManager.h) here, one line
  // per system in PlayerManagerEquipment.cpp, from that system's current
  // total (JewelManager.attributes, BadgeManager.AllAttributes,
  // RuneAttribute). A system not built yet leaves its map empty. Relics take
  // no part (they act inside battles). A system whose total changes
  // broadcasts eGameEvent_EquipChange, which runs RefreshAttributes.
  GrowthContributions CollectGrowthContributions() const;

  static PlayerManager* instance_;
  bool live_ = false;
  Engine::Scheduler::FrameListenerId frameListener_ = 0;
  int saveCount_ = 0;
  int failedSaveCount_ = 0;
  SaveResult lastSaveResult_;
};
