#include "core/ConfigLoader.h"

#include <array>
#include <optional>

#include "engine/Engine.h"

namespace {

using TableId = ConfigLoader::TableId;

// Indexed by the value of TableId, so the order must follow the enumeration: TableId::Skills is 4
// and picks the fifth path. If TableCount grew without a path added here, the last entry would be
// a null pointer.
constexpr std::array<const char*, ConfigLoader::TableCount> kResourcePaths = {
    "Config/HeroBaseAttributes/Attributes_HeroBaseAttributes",
    "Config/TreasureAttributes/Attributes_TreasureAttributes",
    "Config/MonsterAttributes/Attributes_MonsterAttributes_ChapterMode",
    "Config/EquipmentResources/GameResources_EquipmentResources",
    "Config/Skills/Attributes_Skills",
    "Config/HeroModifier/Attributes_HeroModifier",
    "Config/MonsterAttributes/Attributes_Levels_EliteMode",
    "Config/MonsterAttributes/Attributes_Levels_PVPMode",
    "Config/Missions/Attributes_Missions",
    "Config/MonsterAttributes/Attributes_Levels_GuardMode",
    "Config/Jewel/Attributes_Jewels",
    "Config/Jewel/Attributes_JewelTables",
    "Config/Badge/Attributes_Badges",
    "Config/Store/Attributes_Store",
    "Config/Relic/Attributes_Relics",
    "Config/Runes/Attributes_Runes",
    "Config/Levels/Attributes_Levels_HeroMode",
};

// Tables of the resources folder they were loaded from; a host or test that
// points the engine elsewhere gets that folder's tables.
struct Cache {
  std::string root;
  std::array<std::optional<ConfigTable>, ConfigLoader::TableCount> tables;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The tables looked up by enumeration are keyed by the text EnumText gives, so a change of that
// text needs the same change in the table.
template <class E>
std::string RowKey(E value) {
  return Vandrel::QM::Core::EnumText(value);
}

}  // namespace

const char* ConfigLoader::ResourcePath(TableId id) { return kResourcePaths[static_cast<std::size_t>(id)]; }

const ConfigTable& ConfigLoader::Table(TableId id) {
  Cache& cache = TheCache();
  const std::string& root = Engine::Res().Root();
  // Reset clears the root too, so the new root is stored after it; in the other order the next
  // call would find the roots different and drop the table just loaded.
  if (cache.root != root) {
    Reset();
    cache.root = root;
  }
  auto& table = cache.tables[static_cast<std::size_t>(id)];
  // Load runs before the slot is filled, so when it throws the slot stays empty and the next
  // request tries again.
  if (!table) table.emplace(ConfigTable::Load(ResourcePath(id)));
  return *table;
}

// Destroys the tables, and with them the rows that earlier getters returned by reference.
void ConfigLoader::Reset() {
  Cache& cache = TheCache();
  cache.root.clear();
  for (auto& table : cache.tables) table.reset();
}

const ConfigRow& ConfigLoader::GetHeroBaseAttributesCfgDict(int lv) {
  return Table(TableId::HeroBaseAttributes).Row(lv);
}
const ConfigRow& ConfigLoader::GetTreasureAttributesCfgDict(int lv) {
  return Table(TableId::TreasureAttributes).Row(lv);
}
const ConfigRow& ConfigLoader::GetChapterModeMonsterAttributesCfgDict(int levelID) {
  return Table(TableId::ChapterMonsters).Row(levelID);
}
const ConfigRow& ConfigLoader::GetItemResourcesCfgDict(std::string_view itemNameKey) {
  return Table(TableId::EquipmentResources).Row(itemNameKey);
}
bool ConfigLoader::HasItemResources(std::string_view itemNameKey) {
  return Table(TableId::EquipmentResources).Has(itemNameKey);
}
const ConfigRow& ConfigLoader::GetSkillsCfgDict(Vandrel::QM::Core::SkillType skillType) {
  return Table(TableId::Skills).Row(RowKey(skillType));
}
const ConfigRow& ConfigLoader::GetHeroCfgDict(Vandrel::QM::Core::ItemType heroType) {
  return Table(TableId::HeroModifier).Row(RowKey(heroType));
}
const ConfigRow& ConfigLoader::GetEliteModeLevelsCfgDict(int levelID) {
  return Table(TableId::EliteLevels).Row(levelID);
}
const ConfigRow& ConfigLoader::GetPVPModeLevelsCfgDict(int levelID) { return Table(TableId::PVPLevels).Row(levelID); }
const ConfigRow& ConfigLoader::GetMissionIDDict(int MissionId) { return Table(TableId::Missions).Row(MissionId); }
const ConfigRow& ConfigLoader::GetGuardModeLevelsCfgDict(int levelID) {
  return Table(TableId::GuardLevels).Row(levelID);
}
const ConfigRow& ConfigLoader::GetJewelInfoDict(Vandrel::QM::Core::AttributeType jewelType) {
  return Table(TableId::Jewels).Row(RowKey(jewelType));
}
const ConfigRow& ConfigLoader::GetJewelTableDict(std::string_view jewelTableType) {
  return Table(TableId::JewelTables).Row(jewelTableType);
}
std::vector<std::string> ConfigLoader::GetJewelTableTypes() { return Table(TableId::JewelTables).Keys(); }
const ConfigRow& ConfigLoader::GetSpecificBadgeInfo(Vandrel::QM::Core::AttributeType badgeType) {
  return BadgeInfoDict().Row(RowKey(badgeType));
}
const ConfigTable& ConfigLoader::BadgeInfoDict() { return Table(TableId::Badges); }
const ConfigRow& ConfigLoader::GetStoreGoods(Vandrel::QM::Core::MaterialItemType goods) {
  return storeDailyDict().Row(RowKey(goods));
}
const ConfigTable& ConfigLoader::storeDailyDict() { return Table(TableId::Store); }
const ConfigTable& ConfigLoader::RelicsDict() { return Table(TableId::Relics); }
const ConfigRow& ConfigLoader::GetRunesInfo(std::string_view runeName) { return RunesDict().Row(runeName); }
const ConfigTable& ConfigLoader::RunesDict() { return Table(TableId::Runes); }
const ConfigRow& ConfigLoader::GetHeroModeCfgDict(int DiffIndex) { return HeroModeDict().Row(DiffIndex); }
const ConfigTable& ConfigLoader::HeroModeDict() { return Table(TableId::HeroMode); }
