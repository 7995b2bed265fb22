#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "core/Item.h"
#include "core/RewardItem.h"
#include "engine/Scheduler.h"
#include "persistence/IUserDataAccess.h"
#include "player/BaseDataManager.h"
#include "player/ItemManager.h"
#include "player/TreasureManager.h"

// The one object through which screens, battles and modes read and change the
// player's state. It owns every manager record and the save store, loads them
// at creation, autosaves every 120 seconds of play, saves on pause and at
// teardown, and forwards each operation to the manager that holds the data.
class PlayerManager {
 public:
  enum class ActionReason : std::int32_t { Success = 0, NotEnoughLevel = 1, NotEnoughResource = 2 };

  // The single live facade; nullptr before creation and after teardown.
  static PlayerManager* Instance() { return instance_; }

  // Becomes the instance and loads every record; a second facade created
  // while one exists does nothing at all (it destroys itself).
  PlayerManager();
  ~PlayerManager();
  PlayerManager(const PlayerManager&) = delete;
  PlayerManager& operator=(const PlayerManager&) = delete;

  // False for a duplicate that destroyed itself at creation.
  bool IsLive() const { return live_; }

  void LoadData();
  // Writes every record; a failure is logged and reported, the old files stay
  // and the next autosave tries again.
  SaveResult SaveData();
  // The per-frame step (the engine calls it every frame).
  void Update(float dt);
  void OnApplicationPause(bool paused);

  // Event handlers registered on the bus.
  void OnChapterModeLevelPassed();
  void OnEliteModeLevelPassed();
  void OnGuradModeLevelPassed();
  void OnHeroRoadRoomClear();
  void RefreshAttributes();

  std::unique_ptr<IUserDataAccess> userDataAccesser;

  // The manager records, in load order. Each feature adds its manager here,
  // to LoadData and SaveData in PlayerManager.cpp, and its forwards in a
  // section below with their bodies in PlayerManager<Feature>.cpp.

  std::unique_ptr<BaseDataManager> baseDataManager;
  std::unique_ptr<ItemManager> itemManager;
  std::unique_ptr<TreasureManager> treasureManager;

  // The hero team's current attributes; never saved.
  Vandrel::QM::Core::CharacterAttributes playerAttributes;

  // ---- Level, experience, currencies (PlayerManagerCurrencies.cpp)
  std::int32_t PlayerLv() const { return baseDataManager->playerLv; }
  std::int32_t PlayerExp() const { return baseDataManager->playerExp; }
  std::int32_t LevelUpExp() const { return baseDataManager->LevelUpExp(); }
  std::int32_t CoinNumber() const { return baseDataManager->coinNum; }
  std::int32_t GemNumber() const { return baseDataManager->gemNum; }
  std::int32_t ChestNumber() const { return baseDataManager->chestNum; }
  std::int32_t BoosterNumber() const { return baseDataManager->boosterNum; }
  std::int32_t JewelKeyNumber() const { return baseDataManager->jewelKeyNum; }
  std::int32_t AncientDebrisNumber() const { return baseDataManager->ancientDebrisNum; }
  std::int32_t AncientEssenceNumber() const { return baseDataManager->ancientEssenceNum; }
  std::int32_t HeroProofBNumber() const { return baseDataManager->heroProofBNum; }
  std::int32_t HeroProofSNumber() const { return baseDataManager->heroProofSNum; }
  std::int32_t HeroProofSSRNumber() const { return baseDataManager->heroProofSSRNum; }
  std::int32_t SecretStoneANumber() const { return baseDataManager->secretStoneANum; }
  std::int32_t SecretStoneSSNumber() const { return baseDataManager->secretStoneSSNum; }
  std::int32_t GetMaterialItemNumber(Vandrel::QM::Core::MaterialItemType type) const;
  void AddMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);
  // False when the counter held less than num: nothing was taken.
  bool SubMaterialItem(Vandrel::QM::Core::MaterialItemType type, std::int32_t num);
  void AddExp(std::int32_t exp);
  std::int32_t MaterialPerDollar(Vandrel::QM::Core::MaterialItemType type) const;
  std::int32_t CoinPerDollar() const;
  std::int32_t GemPerDollar() const;

  // ---- Rewards (PlayerManagerCurrencies.cpp)
  void GainReward(const Vandrel::QM::Core::RewardItemList& ril);

  // ---- Feature unlocks (modes/PlayerManagerUnlocks.cpp)
  bool IsJewelUnlocked() const;
  bool IsRuneUnlocked() const;
  bool IsBadgeUnlocked() const;
  bool IsRelicUnlocked() const;
  bool IsAdventureFunctionUnlocked() const;
  bool IsStoreFunctionUnlocked() const;
  bool IsChestUpgradeUnlocked() const;
  bool IsAutoBattleInChapterModeEnebled() const;
  bool IsAutoChestUnlocked() const;
  bool IsBattleModeUnlocked(Vandrel::QM::Core::BattleMode mode) const;

  // ---- Treasure chest (PlayerManagerTreasure.cpp)
  std::int32_t TreasureLv() const { return treasureManager->treasureLv; }
  // The live record the screens read.
  const TreasureUpgradeInfo& CurTreasureUpgradeInfo() const { return treasureManager->upgradeInfo; }
  bool CanTreasureUpgrade() const { return treasureManager->CanTreasureUpgrade(); }
  // nullptr, with a tip, when no chest is left.
  std::shared_ptr<Vandrel::QM::Core::Item> OpenChest();
  bool PurchaseTreasureOrder();
  bool UpgradeTreasure();
  void SpeedUpUpgradeTime(std::int32_t costBooster);
  std::int32_t GetNeedMaxBooster() const { return treasureManager->GetNeedMaxBooster(); }

  // ---- Equipment and attributes (PlayerManagerEquipment.cpp)
  // The presentation effect of selling (the home screen's coin particles).
  static constexpr const char* SellCoinEffect = "SellCoin";
  const Vandrel::QM::Core::CharacterAttributes& PlayerAttributes() const { return playerAttributes; }
  const EquipmentMap& EquipedItems() const { return itemManager->equipedItems; }
  // nullptr for an empty slot.
  std::shared_ptr<Vandrel::QM::Core::Item> GetPartItem(Vandrel::QM::Core::ItemType it) const;
  // Puts the item in its slot (replacing what was there); a null item is ignored.
  void EquipItem(std::shared_ptr<Vandrel::QM::Core::Item> newItem);
  // Experience and coins for an item; the equipment is not touched.
  void SellItem(const Vandrel::QM::Core::Item& item);

  // Frame time since the last autosave and the autosave period, in the
  // engine's integer ticks so that frame steps add up exactly.
  Engine::Ticks addTime = 0;
  Engine::Ticks saveTime = 120 * Engine::kTicksPerSecond;

  // How many saves ran and how many failed (for tools and tests).
  int SaveCount() const { return saveCount_; }
  int FailedSaveCount() const { return failedSaveCount_; }

 private:
  void Subscribe();
  void Unsubscribe();
  void Teardown();

  template <class Manager>
  void LoadManager(std::unique_ptr<Manager>& slot);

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
};
