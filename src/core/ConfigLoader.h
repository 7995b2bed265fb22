#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigTable.h"
#include "core/Enums.h"

namespace Vandrel::QM::Core {
enum class RelicType : std::int32_t;  // with the relics
}  // namespace Vandrel::QM::Core

// The balance tables of the build. Each table loads from its text resource the
// first time it is asked for and stays for the run (a different resources
// folder, or Reset(), loads afresh). Lookups return the row; a missing row
// throws ConfigError.
class ConfigLoader {
 public:
  static constexpr int MaxPlayerLv = 100;
  static constexpr int MaxTreasureLv = 30;
  static constexpr int ChapterModeLevelCount = 500;
  static constexpr int EliteModeLevelCount = 20;
  static constexpr int MissonsCount = 92;
  static constexpr int GuardModeLevelCount = 50;

  // The seventeen tables, in load order.
  enum class TableId {
    HeroBaseAttributes,
    TreasureAttributes,
    ChapterMonsters,
    EquipmentResources,
    Skills,
    HeroModifier,
    EliteLevels,
    PVPLevels,
    Missions,
    GuardLevels,
    Jewels,
    JewelTables,
    Badges,
    Store,
    Relics,
    Runes,
    HeroMode,
  };
  static constexpr int TableCount = 17;
  static const char* ResourcePath(TableId id);
  static const ConfigTable& Table(TableId id);

  static const ConfigRow& GetHeroBaseAttributesCfgDict(int lv);
  static const ConfigRow& GetTreasureAttributesCfgDict(int lv);
  static const ConfigRow& GetChapterModeMonsterAttributesCfgDict(int levelID);
  static const ConfigRow& GetItemResourcesCfgDict(std::string_view itemNameKey);
  static bool HasItemResources(std::string_view itemNameKey);
  static const ConfigRow& GetSkillsCfgDict(Vandrel::QM::Core::SkillType skillType);
  static const ConfigRow& GetHeroCfgDict(Vandrel::QM::Core::ItemType heroType);
  static const ConfigRow& GetEliteModeLevelsCfgDict(int levelID);
  static const ConfigRow& GetPVPModeLevelsCfgDict(int levelID);
  static const ConfigRow& GetMissionIDDict(int MissionId);
  static const ConfigRow& GetGuardModeLevelsCfgDict(int levelID);
  static const ConfigRow& GetJewelInfoDict(Vandrel::QM::Core::AttributeType jewelType);
  static const ConfigRow& GetJewelTableDict(std::string_view jewelTableType);
  static std::vector<std::string> GetJewelTableTypes();
  static const ConfigRow& GetSpecificBadgeInfo(Vandrel::QM::Core::AttributeType badgeType);
  static const ConfigTable& BadgeInfoDict();
  static const ConfigRow& GetStoreGoods(Vandrel::QM::Core::MaterialItemType goods);
  static const ConfigTable& storeDailyDict();
  // A template so that the relic names are looked up where RelicType is complete.
  template <class E>
  requires std::same_as<E, Vandrel::QM::Core::RelicType>
  static const ConfigRow& GetRelicInfo(E relicType) { return RelicsDict().Row(Vandrel::QM::Core::EnumText(relicType)); }
  static const ConfigTable& RelicsDict();
  static const ConfigRow& GetRunesInfo(std::string_view runeName);
  static const ConfigTable& RunesDict();
  static const ConfigRow& GetHeroModeCfgDict(int DiffIndex);
  static const ConfigTable& HeroModeDict();

  // Forgets every loaded table (tests that swap the data between runs).
  static void Reset();
};
