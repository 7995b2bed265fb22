/*
 * Checks the game's tables, its texts and its pictures, and returns what is wrong as a list of
 * ConfigError values instead of stopping at the first. CheckTables resets the loader and runs one
 * TableChecker, which loads every table, checks them one by one, and then looks up each text key
 * and picture path that the tables, enums and screens call for. Reads go through Try, which turns
 * a thrown ConfigError into an entry of the shared problem list. A table or row that failed to
 * load is reported once, and its own checks are skipped.
 */
#include "TableCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/UIRewardItem.h"
#include "core/ConfigLoader.h"
#include "core/GameUtil.h"
#include "core/ItemHelper.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "growth/BadgeManager.h"
#include "growth/RelicManager.h"
#include "growth/RuneManager.h"
#include "screens/BadgeUIItem.h"
#include "screens/ClientPictures.h"
#include "screens/ComfirmUIControl.h"
#include "screens/EliteModeUIItem.h"
#include "screens/FortunePanel.h"
#include "screens/GuardModeBuffUIItem.h"
#include "screens/HeroRoadUIItem.h"
#include "screens/IconTable.h"
#include "screens/ItemVsItem.h"
#include "screens/JewelTableIconSlot.h"
#include "screens/MysteryStoreUIItem.h"
#include "screens/PVPPlayerRankUIItem.h"
#include "screens/RelicIconSlot.h"
#include "screens/RunesUIControl.h"
#include "screens/UISkillSlot.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

namespace {

using namespace Vandrel::QM::Core;
using TableId = ConfigLoader::TableId;

// Sets both the rows wanted in the hero mode table and the difficulty names wanted in each
// language.
constexpr int kHeroRoadDifficulties = 6;
constexpr int kPvpLevels = 100;
// Bounds the missionType column and the mission names wanted in each language, so a new kind needs
// a row in both places and a look at ReachableTarget.
constexpr int kMissionKinds = 10;
// The fewest entries a badge cost list may hold.
constexpr int kBadgeGrades = 6;  // B to UR
// Jewels have a star value column for 1 to 3 stars, while pictures are also wanted for 0 stars.
constexpr int kJewelStars = 3;
constexpr const char* kStartingJewelTable = "Balance_C";
constexpr std::array<const char*, 3> kHiddenCellKinds{"randomRewards", "buff", "eliteFight"};
// The numbers have gaps; each one is joined to a prefix to make a text key, such as
// Guide_UI_Tips_10.
constexpr std::array<int, 9> kGuideSteps{1, 2, 10, 11, 12, 13, 14, 15, 20};
constexpr std::array<Localize, 3> kLanguages{Localize::Chinese, Localize::English, Localize::TraditionalChinese};

// Relic buffs whose value the battle rolls as a chance (the dodge cap is
// rolled whenever the dodge chance reaches it); the others are fractions.
constexpr auto kChanceRelicBuffs = std::to_array<BattleBuff>({
    BattleBuff::Relic_ForestRibirth,
    BattleBuff::Relic_CritWarmBlood,
    BattleBuff::Relic_CritDoubleCritDamage,
    BattleBuff::Relic_KillLowBloodEmeny,
    BattleBuff::Relic_UnlockDodgeLimit,
    BattleBuff::Relic_CritAttackSpeed,
    BattleBuff::Relic_DodgeImmute,
    BattleBuff::Relic_IgnoreCrit,
    BattleBuff::Relic_IgnoreStun,
    BattleBuff::Relic_IgnoreDefend,
});

// What the hint buttons explain; each has a title and a content text.
constexpr auto kHintTypes = std::to_array<std::string_view>({
    "Coin",
    "Gem",
    "Chest",
    "Booster",
    "JewelKey",
    "AncientDebris",
    "AncientEssence",
    "HeroProofB",
    "HeroProofS",
    "HeroProofSSR",
    "SecretStoneA",
    "SecretStoneSS",
    "Jewel",
    "Rune",
    "Relic",
    "HeroRoadRoll",
    "RelicDebris",
    "NormalAttack",
    "WarroirClassSkill",
    "PriestClassSkill",
    "MageClassSkill",
    "RogueClassSkill",
    "PaladinClassSkill",
    "ShamanClassSkill",
    "WarlockClassSkill",
    "HunterClassSkill",
});

template <class E>
std::string Name(E value) {
  return EnumText(value);
}

template <class E, class Range>
bool Contains(const Range& range, E value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

// A chance (or an odds value) becomes steps of 1/1000 through a single-precision
// product truncated toward zero, as the rolls compute it.
int ChanceSteps(float chance) { return static_cast<int>(chance * 1000.0f); }

// The smallest float from the chance up that keeps the wanted steps.
float KeepingSteps(float chance, int steps) {
  while (ChanceSteps(chance) < steps) chance = std::nextafter(chance, 2.0f);
  return chance;
}

// The steps that the written decimal means, when it is a whole number of them.
std::optional<int> WrittenSteps(double written) {
  // Works in double, where the error of a written decimal is far below the tolerance. 0.125 gives
  // 125 steps, while 0.0125 gives 12.5 and so none.
  const double steps = written * 1000.0;
  const double whole = std::round(steps);
  if (std::abs(steps - whole) > 1e-6) return std::nullopt;
  return static_cast<int>(whole);
}

// The whole text must be a number: an empty cell or trailing characters give none, and the callers
// then fall back on the float already read.
std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Meant for one run per object, since Run moves the collected problems out.
class TableChecker {
 public:
  std::vector<ConfigError> Run() {
    // All tables are loaded before the first check, because some checks look into other tables:
    // missions into jewel tables and badges, texts and pictures into several.
    for (std::size_t i = 0; i < tables_.size(); ++i) tables_[i] = Load(static_cast<TableId>(i));
    ForTable(TableId::HeroBaseAttributes, &TableChecker::CheckHeroBaseAttributes);
    ForTable(TableId::TreasureAttributes, &TableChecker::CheckTreasure);
    ForTable(TableId::ChapterMonsters, &TableChecker::CheckChapterMonsters);
    ForTable(TableId::EquipmentResources, &TableChecker::CheckEquipmentResources);
    ForTable(TableId::Skills, &TableChecker::CheckSkills);
    ForTable(TableId::HeroModifier, &TableChecker::CheckHeroModifiers);
    ForTable(TableId::EliteLevels, &TableChecker::CheckEliteLevels);
    ForTable(TableId::PVPLevels, &TableChecker::CheckPvpLevels);
    ForTable(TableId::Missions, &TableChecker::CheckMissions);
    ForTable(TableId::GuardLevels, &TableChecker::CheckGuardLevels);
    ForTable(TableId::Jewels, &TableChecker::CheckJewels);
    ForTable(TableId::JewelTables, &TableChecker::CheckJewelTables);
    ForTable(TableId::Badges, &TableChecker::CheckBadges);
    ForTable(TableId::Store, &TableChecker::CheckStore);
    ForTable(TableId::Relics, &TableChecker::CheckRelics);
    ForTable(TableId::Runes, &TableChecker::CheckRunes);
    ForTable(TableId::HeroMode, &TableChecker::CheckHeroMode);
    // Texts and pictures are checked even when a table failed to load; that table then simply adds
    // no keys or paths.
    CheckLocalizations();
    CheckPictures();
    return std::move(problems_);
  }

 private:
  // ---- recording helpers: a data error becomes a problem and the check goes on

  void Problem(const ConfigRow& row, std::string_view column, const std::string& what) {
    // Builds the same error type that the table reads throw, so found and thrown problems share
    // one list.
    problems_.emplace_back(row.TablePath(), row.Key(), std::string(column), what);
  }
  void Problem(const ConfigTable& table, std::string_view column, const std::string& what) {
    problems_.emplace_back(table.Path(), "", std::string(column), what);
  }

  // Only ConfigError is caught; any other exception leaves the checker. The result type is
  // decayed, so a returned reference becomes a copy, which is why the table and row helpers return
  // addresses.
  template <class F>
  auto Try(F&& read) -> std::optional<std::decay_t<std::invoke_result_t<F>>> {
    try {
      return read();
    } catch (const ConfigError& e) {
      problems_.push_back(e);
      return std::nullopt;
    }
  }

  const ConfigTable* Load(TableId id) {
    const auto table = Try([id] { return &ConfigLoader::Table(id); });
    return table ? *table : nullptr;
  }

  // Null means that the load failed and has been recorded, so callers pass over it without a
  // second report.
  const ConfigTable* Loaded(TableId id) const { return tables_[static_cast<std::size_t>(id)]; }

  void ForTable(TableId id, void (TableChecker::*check)(const ConfigTable&)) {
    if (const ConfigTable* table = Loaded(id)) (this->*check)(*table);
  }

  // A missing row is recorded here, so callers only skip it.
  const ConfigRow* Row(const ConfigTable& table, const std::string& key) {
    const auto row = Try([&] { return &table.Row(key); });
    return row ? *row : nullptr;
  }

  // Rows "1" to "count" of a table keyed by number.
  template <class F>
  void ForNumberedRows(const ConfigTable& table, int count, F&& check) {
    // Keys count from 1 to count inclusive. A missing row is recorded and the rest still run, and
    // rows past the count are not looked at.
    for (int key = 1; key <= count; ++key) {
      if (const ConfigRow* row = Row(table, std::to_string(key))) check(*row);
    }
  }

  // Many callers drop the result: the read is made for the problem it records when the cell is
  // missing or malformed.
  template <class T>
  std::optional<T> Read(const ConfigRow& row, std::string_view column) {
    return Try([&] { return row.Read<T>(column); });
  }
  template <class T>
  void ReadAll(const ConfigRow& row, std::initializer_list<std::string_view> columns) {
    for (const auto column : columns) Read<T>(row, column);
  }
  template <class T>
  std::optional<std::vector<T>> List(const ConfigRow& row, std::string_view column) {
    return Try([&] { return row.ReadList<T>(column); });
  }
  template <class K, class V>
  std::optional<std::vector<std::pair<K, V>>> Pairs(const ConfigRow& row, std::string_view column,
                                                    ConfigRow::EmptyItems empty = ConfigRow::EmptyItems::Refuse) {
    return Try([&] { return row.ReadPairs<K, V>(column, empty); });
  }
  template <class T>
  std::optional<std::pair<T, T>> MinMax(const ConfigRow& row, std::string_view column) {
    const auto minMax = Try([&] { return row.ReadMinMax<T>(column); });
    // The pair is returned even when it runs backwards, so the caller can still test its bounds.
    if (minMax && minMax->first > minMax->second) Problem(row, column, "the minimum is above the maximum");
    return minMax;
  }

  // A chance the rolls turn into steps of 1/1000 must not lose one to truncation.
  // context names the computed chance when it is not the cell itself.
  void CheckSteps(const ConfigRow& row, std::string_view column, double written, float value,
                  const std::string& context = "") {
    // The wanted steps come from the decimal as written, the actual ones from the float. A written
    // 0.511 becomes 510.99997 after the single-precision product and truncates to 510, not 511. A
    // decimal that is no whole number of steps is let through.
    const auto wanted = WrittenSteps(written);
    const int steps = ChanceSteps(value);
    if (!wanted || steps == *wanted) return;
    std::string what = fmt::format("{}{} x 1000 truncates to {} in single precision, not {}", context, *wanted / 1000.0,
                                   steps, *wanted);
    // The replacement is offered only when the value is the cell itself; a chance computed from
    // several cells cannot be typed into one.
    if (context.empty()) what += fmt::format(" (the float {} keeps it)", KeepingSteps(value, *wanted));
    Problem(row, column, what);
  }

  // ---- the tables, in load order

  void CheckHeroBaseAttributes(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::MaxPlayerLv, [&](const ConfigRow& row) {
      // Fetching the text finds a missing column. The loop over the cells below could not, since
      // it sees only the columns that are there.
      for (const auto type : ItemHelper::BaseAttributeTypes) Try([&] { return row.Text(Name(type)); });
      for (const auto type : ItemHelper::SpecialAttributeTypes) Try([&] { return row.Text(Name(type)); });
      // The hero road takes every column but lv as an attribute.
      for (const auto& [column, text] : row.Cells()) {
        if (column == "lv") continue;
        // An unknown column is reported but still read as a number, so one pass shows both faults.
        if (!EnumFromName<AttributeType>(column))
          Problem(row, column, "the column is not an AttributeType member name");
        Read<float>(row, column);
      }
    });
  }

  void CheckTreasure(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::MaxTreasureLv, [&](const ConfigRow& row) {
      int sumWeight = 0;
      bool oddsRead = true;
      for (const auto& grade : EnumMembers<ItemGrade>()) {
        const std::string column = fmt::format("Grade_{}", static_cast<int>(grade.value));
        const auto odds = Read<float>(row, column);
        // Remembers whether every grade could be read. With one missing the sum would fall short
        // as a mere consequence, and the check of the total below stays quiet.
        oddsRead = oddsRead && odds.has_value();
        if (!odds) continue;
        // Adds the truncated steps, as the rolls do, so an odds value that loses a step is missing
        // here too: 0.511 counts 510 and turns a total of 1000 into 999.
        sumWeight += ChanceSteps(*odds);
        // Compares against the cell's own text, because the float has already lost the decimal
        // that was written.
        CheckSteps(row, column, ParseDouble(row.Text(column)).value_or(*odds), *odds);
      }
      if (sumWeight == 0) {
        Problem(row, "Grade_1..Grade_8", "the odds give no weight, so no grade can be rolled");
      } else if (oddsRead && sumWeight != 1000) {
        Problem(row, "Grade_1..Grade_8", fmt::format("the odds sum to {} thousandths, not 1", sumWeight));
      }
      ReadAll<int>(row, {"orderCount", "orderCost"});
      Read<float>(row, "upgradeTimeCost");
    });
  }

  void CheckChapterMonsters(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::ChapterModeLevelCount, [&](const ConfigRow& row) {
      List<ItemGrade>(row, "grade");
      ReadAll<float>(row, {"Health", "Attack", "Defense"});
      Read<std::string>(row, "levelName");
    });
  }

  void CheckEquipmentResources(const ConfigTable& table) {
    for (const auto type : ItemHelper::HeroItemTypes) {
      // Every hero type needs a row for every grade, found under the combined key that NameKeyFor
      // builds.
      for (const auto& grade : EnumMembers<ItemGrade>()) {
        if (const ConfigRow* row = Row(table, Item::NameKeyFor(type, grade.value)))
          ReadAll<std::string>(*row, {"iconName", "spriteName"});
      }
    }
  }

  void CheckSkills(const ConfigTable& table) {
    for (const auto& skill : EnumMembers<SkillType>()) {
      const ConfigRow* row = Row(table, std::string(skill.name));
      if (row == nullptr) continue;
      // The number needed comes from the skill's own rules. A longer list passes, a shorter one is
      // reported.
      const std::size_t needed = Skill::ParameterCount(skill.value);
      // Written as a negated comparison so that NaN is refused along with zero and negative
      // values.
      if (const auto cdTime = Read<float>(*row, "cdTime"); cdTime && !(*cdTime > 0)) {
        Problem(*row, "cdTime", "the cool-down must be above 0");
      }
      if (const auto parameters = List<float>(*row, "parameters"); parameters && parameters->size() < needed) {
        Problem(*row, "parameters",
                fmt::format("the skill reads {} parameters, the cell holds {}", needed, parameters->size()));
      }
    }
  }

  void CheckHeroModifiers(const ConfigTable& table) {
    for (const auto type : ItemHelper::HeroItemTypes) {
      const ConfigRow* row = Row(table, Name(type));
      if (row == nullptr) continue;
      ReadAll<float>(*row, {"Health", "Attack", "Defense"});
      // The negated form also refuses NaN, as with the skills' cool-down.
      if (const auto factor = Read<float>(*row, "NormalAttackCD"); factor && !(*factor > 0)) {
        Problem(*row, "NormalAttackCD", "the cool-down factor must be above 0");
      }
    }
  }

  void CheckEliteLevels(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::EliteModeLevelCount, [&](const ConfigRow& row) {
      Read<int>(row, "unlockLv");
      Pairs<MaterialItemType, int>(row, "firstWinRewards");
      Pairs<MaterialItemType, int>(row, "quickWinRewards");
      List<int>(row, "quickWinGemCost");
      List<ItemGrade>(row, "grade");
      ReadAll<float>(row, {"Health", "Attack", "Defense"});
    });
  }

  void CheckPvpLevels(const ConfigTable& table) {
    ForNumberedRows(table, kPvpLevels, [&](const ConfigRow& row) {
      ReadAll<float>(row, {"Health", "Attack", "Defense", "GradeModify"});
      for (const auto type : ItemHelper::SpecialAttributeTypes) Read<float>(row, Name(type));
    });
  }

  // The highest progress a mission kind can show; none for counters without end.
  std::optional<int> ReachableTarget(int missionType) const {
    switch (missionType) {
      case 2: return ConfigLoader::MaxPlayerLv;
      // A target equal to the level count could not be reached, because the count of passed levels
      // ends one below it.
      case 3: return ConfigLoader::ChapterModeLevelCount - 1;  // levels passed; the last stays current
      case 4: return ConfigLoader::MaxTreasureLv;
      case 5: return ConfigLoader::EliteModeLevelCount - 1;
      // The best that one jewel table offers; none when those tables did not load, which leaves
      // the target unchecked.
      case 6: return MostJewelSlots();
      // One badge per row, so the row count is the limit. Without the table there is no limit to
      // compare with.
      case 9:
        return Loaded(TableId::Badges) ? std::optional<int>(static_cast<int>(Loaded(TableId::Badges)->size()))
                                       : std::nullopt;
      default: return std::nullopt;
    }
  }

  std::optional<int> MostJewelSlots() const {
    const ConfigTable* tables = Loaded(TableId::JewelTables);
    if (tables == nullptr) return std::nullopt;
    int most = 0;
    for (const ConfigRow& row : *tables) {
      try {
        // Adds the slots of one table and keeps the largest sum: tables with 2 + 2 + 2 and 3 + 2 +
        // 2 slots give 7. A row that cannot be read is left out of the comparison.
        most = std::max(most, row.Int("healthJewelNum") + row.Int("attackJewelNum") + row.Int("defenseJewelNum"));
      } catch (const ConfigError&) {
        // reported with the jewel tables
      }
    }
    return most;
  }

  void CheckMissions(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::MissonsCount, [&](const ConfigRow& row) {
      // All four cells are read before the first return, so each bad one is recorded even when the
      // mission's kind is unusable.
      const auto missionType = Read<int>(row, "missionType");
      const auto target = Read<int>(row, "targetValue");
      Read<MaterialItemType>(row, "rewardType");
      Read<int>(row, "rewardNum");
      if (!missionType) return;
      if (*missionType < 1 || *missionType > kMissionKinds) {
        Problem(row, "missionType", fmt::format("{} is not a mission kind 1 to {}", *missionType, kMissionKinds));
        return;
      }
      // The kind lies in range by now. Kinds without a limit give none, and their targets pass
      // whatever their size.
      const auto reachable = ReachableTarget(*missionType);
      if (target && reachable && *target > *reachable) {
        Problem(row, "targetValue", fmt::format("a mission of kind {} never gets past {}", *missionType, *reachable));
      }
    });
  }

  void CheckGuardLevels(const ConfigTable& table) {
    ForNumberedRows(table, ConfigLoader::GuardModeLevelCount, [&](const ConfigRow& row) {
      Pairs<MaterialItemType, int>(row, "weeklyRewards");
      List<ItemGrade>(row, "grade");
      ReadAll<float>(row, {"healthMultiplier", "attackMultiplier", "defenseMultiplier"});
    });
  }

  void CheckJewels(const ConfigTable& table) {
    for (const auto type : ItemHelper::BaseAttributeTypes) {
      const ConfigRow* row = Row(table, Name(type));
      if (row == nullptr) continue;
      for (const auto& grade : EnumMembers<ItemGrade>()) Read<float>(*row, fmt::format("{}_Value", grade.name));
      for (int stars = 1; stars <= kJewelStars; ++stars) {
        // The highest grade also has one cell of attribute pairs for each star count; the plain
        // grade values were read above.
        Pairs<AttributeType, float>(*row, fmt::format("{}{}Star_Value", Name(ItemGrade::UR), stars));
      }
    }
  }

  void CheckJewelTables(const ConfigTable& table) {
    // Called only for the problem it records when the starting table is missing.
    Row(table, kStartingJewelTable);
    for (const ConfigRow& row : table) {
      Read<ItemGrade>(row, "grade");
      ReadAll<int>(row, {"healthJewelNum", "attackJewelNum", "defenseJewelNum", "unlockLv", "gemCost"});
      ReadAll<float>(row, {"healthJewelMultiplier", "attackJewelMultiplier", "defenseJewelMultiplier"});
      if (const auto extras = Pairs<AttributeType, float>(row, "extraAttributes")) {
        for (const auto& [type, value] : *extras) {
          // Health, Attack and Defense have multiplier columns of their own, so they are refused
          // among the extras.
          if (Contains(ItemHelper::BaseAttributeTypes, type)) {
            Problem(row, "extraAttributes", fmt::format("a jewel table's extra attributes never name {}", Name(type)));
          }
        }
      }
    }
  }

  void CheckBadges(const ConfigTable& table) {
    for (const ConfigRow& row : table) {
      if (!EnumFromName<AttributeType>(row.Key())) Problem(row, "", "the row key is not an AttributeType member name");
      for (const auto& grade : EnumMembers<ItemGrade>()) {
        // Badges begin at grade B, so no value columns are asked for the grades below it.
        if (grade.value >= ItemGrade::B) Read<float>(row, fmt::format("{}_Value", grade.name));
      }
      for (const char* column : {"enableCost", "orderCount", "orderCost", "gradeUpgradeCost"}) {
        const auto costs = List<int>(row, column);
        if (!costs) continue;
        // Extra entries pass. The order check in the next branch runs only on a list that is long
        // enough, so stepping back one from its end is valid. It leaves out the last entry, which
        // in a list of six belongs to UR, the grade with no upgrade after it.
        if (costs->size() < kBadgeGrades) {
          Problem(
              row, column,
              fmt::format("needs {} entries, one per grade B to UR; the cell holds {}", kBadgeGrades, costs->size()));
        } else if (std::string_view(column) == "orderCount" &&
                   std::any_of(costs->begin(), costs->end() - 1, [](int count) { return count < 1; })) {
          Problem(row, column, "every grade below UR needs at least 1 order");
        }
      }
    }
  }

  void CheckStore(const ConfigTable& table) {
    if (table.size() == 0) Problem(table, "", "the store needs at least one good");
    float sumWeight = 0;
    bool weightsRead = true;
    for (const ConfigRow& row : table) {
      const auto material = EnumFromName<MaterialItemType>(row.Key());
      // Compares enum order, so the check holds only while the sellable materials stand before
      // SecretStoneSS in the enum and the others after it.
      if (!material || *material > MaterialItemType::SecretStoneSS) {
        Problem(row, "", "the row key is not a material the store can sell (Coin to SecretStoneSS)");
      }
      const auto weight = Read<float>(row, "itemWeight");
      // A weight that could not be read counts as 0 in the sum, so the total is judged only when
      // every row gave one.
      weightsRead = weightsRead && weight.has_value();
      sumWeight += weight.value_or(0);
      ReadAll<int>(row, {"itemNum", "itemValue"});
      // An empty cell gets a message of its own; otherwise the list read reports what is wrong.
      if (row.Has("discount") && row.Text("discount").empty()) {
        Problem(row, "discount", "the discount list is empty");
      } else {
        List<float>(row, "discount");
      }
    }
    // The tolerance allows for rounding while many floats are added. An empty table was reported
    // above and is not judged again for its sum of 0.
    if (weightsRead && table.size() > 0 && std::abs(sumWeight - 1.0f) > 1e-4f) {
      Problem(table, "itemWeight", fmt::format("the weights sum to {}, not 1", sumWeight));
    }
  }

  void CheckRelics(const ConfigTable& table) {
    // Gathers the grades that occur, for the check after the loop that each grade named by the
    // rolls has at least one relic.
    std::set<ItemGrade> grades;
    for (const ConfigRow& row : table) {
      const auto relicType = EnumFromName<RelicType>(row.Key());
      if (!relicType || *relicType == RelicType::None) Problem(row, "", "the row key is not a RelicType member name");
      ReadAll<int>(row, {"enableCost", "upgradeSumCost"});
      ReadAll<float>(row, {"debrisWeight"});
      Read<std::string>(row, "relicIntroducation");
      if (const auto grade = Read<ItemGrade>(row, "bossGrade")) grades.insert(*grade);
      const auto maxLevel = Read<int>(row, "maxLevel");
      const auto costs = List<int>(row, "upgradeCost");
      // Each level needs its own cost, so 3 costs for a maxLevel of 5 are reported, while spare
      // costs pass.
      if (maxLevel && costs && static_cast<int>(costs->size()) < *maxLevel) {
        Problem(row, "upgradeCost", fmt::format("holds {} costs for a maxLevel of {}", costs->size(), *maxLevel));
      }
      const auto base = Read<float>(row, "relicBaseValue");
      const auto perLevel = Read<float>(row, "relicValuePerLevel");
      // All three numbers must have been read, since the chance at each level is computed from
      // them.
      if (relicType && IsRolledAsChance(*relicType) && maxLevel && base && perLevel) {
        CheckRelicChance(row, *maxLevel, *base, *perLevel);
      }
    }
    for (const auto& rollGrades : {RelicManager::JuniorRollGrades, RelicManager::SeniorRollGrades}) {
      for (const auto grade : rollGrades) {
        if (!grades.contains(grade)) {
          Problem(table, "bossGrade", fmt::format("no relic of grade {}, which the rolls name", Name(grade)));
          grades.insert(grade);  // once is enough
        }
      }
    }
  }

  static bool IsRolledAsChance(RelicType relicType) {
    // A relic without a battle buff, or with one that acts as a plain fraction, needs no check of
    // its steps.
    const RelicBattleEffect effect = GetRelicBattleEffect(relicType);
    return effect.buff && Contains(kChanceRelicBuffs, *effect.buff);
  }

  // The battle rolls value / 100 as a chance at every level the relic can have.
  void CheckRelicChance(const ConfigRow& row, int maxLevel, float base, float perLevel) {
    // Works from the cells' decimals beside the floats; the double result shows what was meant,
    // the float what the battle gets.
    const double writtenBase = ParseDouble(row.Text("relicBaseValue")).value_or(base);
    const double writtenPerLevel = ParseDouble(row.Text("relicValuePerLevel")).value_or(perLevel);
    // Level 0 is the base value alone and maxLevel is included. A base of 5 with 0.5 per level
    // gives 6.5 at level 3, a chance of 0.065 and so 65 steps.
    for (int level = 0; level <= maxLevel; ++level) {
      const float value = base + perLevel * static_cast<float>(level);
      const double written = (writtenBase + writtenPerLevel * level) / 100.0;
      const auto wanted = WrittenSteps(written);
      // The comparison is made here as well as in CheckSteps, because the loop must know when to
      // stop: one report per relic is enough. At level 0 the base column is named, after that the
      // per-level column.
      if (wanted && ChanceSteps(value / 100.0f) != *wanted) {
        CheckSteps(row, level == 0 ? "relicBaseValue" : "relicValuePerLevel", written, value / 100.0f,
                   fmt::format("at level {} the chance ", level));
        return;
      }
    }
  }

  void CheckRunes(const ConfigTable& table) {
    // Percentages that a rune may not list again among its extra attributes.
    static constexpr std::array<AttributeType, 3> kRunePercents{
        AttributeType::HealthPercent, AttributeType::AttackPercent, AttributeType::DefensePercent};
    for (const ConfigRow& row : table) {
      const auto runeType = Read<std::string>(row, "runeType");
      const auto grade = Read<ItemGrade>(row, "grade");
      if (runeType && grade) {
        // The rune screen groups by the second part of the name split at '_'.
        const auto parts = CellText::Split(*runeType, '_');
        // In a row of grade B, "Oak_B" passes. "Oak_UR" names another grade, and "Old_Oak_B"
        // splits into three parts, so both are reported.
        if (parts.size() != 2 || parts[0].empty() || parts[1] != EnumName(*grade)) {
          Problem(row, "runeType",
                  fmt::format("'{}' is not <Name>_{} (the row's grade, no other '_')", *runeType, EnumName(*grade)));
        }
      }
      ReadAll<float>(row, {"healthPlus", "attackPlus", "defensePlus", "plusPerLevel", "breakdownOrderRefund",
                           "ancientExploreGain", "normalExploreWeight", "specialExploreWeight"});
      ReadAll<int>(row, {"buyCost", "orderCount", "orderCostStart", "orderCostEnd", "breakdownBaseGain",
                         "normalExploreLvLimit", "specialExploreLvLimit"});
      if (const auto maxLevel = Read<int>(row, "maxLevel"); maxLevel && *maxLevel < 1) {
        Problem(row, "maxLevel", "a rune needs at least one level");
      }
      // Empty items are skipped here, unlike in the other pair lists, which refuse them by
      // default.
      if (const auto extras = Pairs<AttributeType, float>(row, "extraAttributes", ConfigRow::EmptyItems::Skip)) {
        for (const auto& [type, value] : *extras) {
          if (Contains(kRunePercents, type)) {
            Problem(row, "extraAttributes", fmt::format("{} is the rune's own percentage, never an extra", Name(type)));
          }
        }
      }
    }
  }

  void CheckHeroMode(const ConfigTable& table) {
    ForNumberedRows(table, kHeroRoadDifficulties, [&](const ConfigRow& row) {
      if (const auto cellSize = Read<int>(row, "cellSize"); cellSize && *cellSize < 2) {
        Problem(row, "cellSize", "the map needs a side of at least 2");
      }
      // Kept apart from the rest of the row, because it returns early when the weights cannot be
      // read.
      CheckHiddenCellWeights(row);
      for (const char* column : {"eliteTeamAttributesMultiplier", "bossAttributesMultiplier"}) {
        const auto multipliers = Pairs<AttributeType, float>(row, column);
        if (!multipliers) continue;
        // All three base attributes must be named; further attributes are allowed. A list that
        // could not be read is skipped, as it would give three misleading reports.
        for (const auto type : ItemHelper::BaseAttributeTypes) {
          if (std::none_of(multipliers->begin(), multipliers->end(),
                           [&](const auto& pair) { return pair.first == type; })) {
            Problem(row, column, fmt::format("must name {}", Name(type)));
          }
        }
      }
      if (const auto buffs = Pairs<AttributeType, float>(row, "buffAttributesPlus")) {
        for (const auto& [type, value] : *buffs) {
          // The reverse rule of the multipliers above: nothing but the base attributes is allowed,
          // but none is required.
          if (!Contains(ItemHelper::BaseAttributeTypes, type)) {
            Problem(row, "buffAttributesPlus",
                    fmt::format("a buff room raises only Health, Attack and Defense, not {}", Name(type)));
          }
        }
      }
      // Read for the check inside MinMax that the two ends are in order.
      MinMax<int>(row, "eliteSpecialAttributesCount");
      MinMax<float>(row, "eliteSpecialAttributesValue");
      MinMax<float>(row, "bossSpecialAttributesValue");
      // Each end is tested for itself, because MinMax also hands back a pair that runs backwards.
      if (const auto count = MinMax<int>(row, "bossSpecialAttributesCount");
          count && (count->first < 0 || count->second > static_cast<int>(ItemHelper::SpecialAttributeTypes.size()))) {
        Problem(row, "bossSpecialAttributesCount",
                fmt::format("must lie within 0 and {}, the number of special attributes",
                            ItemHelper::SpecialAttributeTypes.size()));
      }
      for (const char* column : {"eliteTeamGrades", "bossGrade"}) List<ItemGrade>(row, column);
      for (const char* column : {"eliteTeamRewards", "bossRewards", "chestCellRewards"}) {
        const auto rewards = Pairs<MaterialItemType, IntRange>(row, column);
        if (!rewards) continue;
        for (const auto& [material, range] : *rewards) {
          // Reading a range accepts its ends in either order, so the order is tested here for each
          // reward.
          if (range.min > range.max)
            Problem(row, column, fmt::format("the range of {} runs backwards", Name(material)));
        }
      }
      if (const auto rewards = Pairs<MaterialItemType, int>(row, "randomRewardsInHiddenCell");
          rewards && rewards->empty()) {
        Problem(row, "randomRewardsInHiddenCell", "a random-reward room needs at least one reward");
      }
    });
  }

  void CheckHiddenCellWeights(const ConfigRow& row) {
    const auto weights = Pairs<std::string, float>(row, "hiddenCellWeights");
    if (!weights) return;
    float sum = 0;
    for (const auto& [kind, weight] : *weights) {
      if (!Contains(kHiddenCellKinds, kind)) {
        Problem(row, "hiddenCellWeights",
                fmt::format("'{}' is not a room kind (randomRewards, buff, eliteFight)", kind));
      }
      // An unknown kind still adds its weight, so a misspelt name is not also reported as a sum
      // without rooms.
      sum += weight;
    }
    // Catches an empty list, weights that are all zero or cancel out, and NaN.
    if (!(sum > 0)) Problem(row, "hiddenCellWeights", "the weights sum to no room at all");
  }

  // ---- localization

  std::vector<std::string> RequiredKeys() const {
    std::vector<std::string> keys;
    const auto addFamily = [&keys](std::string_view prefix, const auto& names) {
      // Takes names as well as numbers, since formatting joins either to the prefix. An empty
      // prefix uses the name itself as the key.
      for (const auto& name : names) keys.push_back(fmt::format("{}{}", prefix, name));
    };
    const auto memberNames = [](auto members) {
      std::vector<std::string_view> names;
      for (const auto& member : members) names.push_back(member.name);
      return names;
    };
    // A table that did not load gives no keys. Its own failure is already on the list, and each of
    // its texts would only repeat it.
    const auto rowKeys = [this](TableId id) {
      const ConfigTable* table = Loaded(id);
      return table ? table->Keys() : std::vector<std::string>{};
    };
    // Whole enums are walked, so adding a member also calls for its text in all languages.
    addFamily("AttributeName_", memberNames(EnumMembers<AttributeType>()));
    addFamily("SkillInfo_", memberNames(EnumMembers<SkillType>()));
    addFamily("BattleEffect_", memberNames(EnumMembers<TriggeredBattleAbility>()));
    addFamily("HintTitle_", kHintTypes);
    addFamily("HintContent_", kHintTypes);
    addFamily("Common_", memberNames(EnumMembers<MaterialItemType>()));
    addFamily("JewelName_", rowKeys(TableId::Jewels));
    addFamily("JewelTableName_", rowKeys(TableId::JewelTables));
    addFamily("BadgeName_", rowKeys(TableId::Badges));
    addFamily("RelicName_", rowKeys(TableId::Relics));
    addFamily("", rowKeys(TableId::Relics));  // each relic's effect text
    addFamily("RuneName_", RuneTypes());
    addFamily("Guide_UI_Tips_", kGuideSteps);
    for (int difficulty = 1; difficulty <= kHeroRoadDifficulties; ++difficulty) {
      keys.push_back(fmt::format("HeroRoadMode_Difficulty_{}", difficulty));
    }
    for (int kind = 1; kind <= kMissionKinds; ++kind) keys.push_back(fmt::format("Mission_Name_{}", kind));
    addFamily("", TextKey::kAll);  // every key the rules and screens name
    // Keeps the first of each key, in order, so a missing text is reported once per language even
    // if several families name it. The set is captured by reference because the algorithm may copy
    // the predicate.
    std::set<std::string> seen;
    std::erase_if(keys, [&seen](const std::string& key) { return !seen.insert(key).second; });
    return keys;
  }

  std::vector<std::string> RuneTypes() const {
    std::vector<std::string> names;
    if (const ConfigTable* runes = Loaded(TableId::Runes)) {
      for (const ConfigRow& row : *runes) {
        // Rows without the column are passed over, since this runs outside Try; the rune check
        // reports them.
        if (row.Has("runeType")) names.push_back(row.Text("runeType"));
      }
    }
    return names;
  }

  void CheckLocalizations() {
    const std::vector<std::string> keys = RequiredKeys();
    for (const Localize language : kLanguages) {
      const std::string path = LanguageSetting::TablePath(language);
      // Both steps can give nothing: no text when the resource is missing, no JSON when it does
      // not parse. The message below tells the two apart.
      const auto text = Engine::Res().LoadText(path);
      const auto texts = text ? ParseJson(*text) : std::nullopt;
      if (!text || !texts || !texts->is_object()) {
        problems_.emplace_back(path, "", "", text ? "not a JSON object of texts" : "resource not found");
        // Goes on with the next language, so one broken file gives one problem instead of one for
        // every key.
        continue;
      }
      // Every text in the file must be a string, whether its key is required or not. Keys that
      // nothing asks for are allowed.
      for (const auto& [key, value] : texts->items()) {
        if (!value.is_string()) problems_.emplace_back(path, key, "", "the text is not a JSON string");
      }
      for (const std::string& key : keys) {
        if (!texts->contains(key)) problems_.emplace_back(path, key, "", "no such key");
      }
    }
  }

  // ---- pictures

  // Every resource path the rules and the screens name, built as they build it.
  std::vector<std::string> PicturePaths() const {
    // Starts from the client's own list and adds the paths built from enums and tables. Repeats
    // are harmless here, as CheckPictures drops them.
    std::vector<std::string> paths = ClientPictures::All();
    const auto add = [&paths](std::string path) { paths.push_back(std::move(path)); };
    for (const auto& grade : EnumMembers<ItemGrade>()) {
      add(ItemVsItem::GradeFramePath(grade.value));
      add(fmt::format("Textures/UI/Other/Title_{}", grade.name));
    }
    for (const char* path :
         {UIRewardItem::PlainFrame, "Textures/UI/DefaultIcon", "Textures/UI/Frame_BasicFrame_Square08",
          "Textures/UI/Other/Block", "Textures/UI/Other/Bg_Unlock", "Textures/UI/Other/Lock",
          "Textures/Items/Runes/Rune", RunesUIControl::GreenButtonPath, RunesUIControl::RedButtonPath,
          RunesUIControl::DefaultIconPath, HeroRoadUIItem::ResolvedBackground, HeroRoadUIItem::HiddenBackground,
          HeroRoadUIItem::BossImage, HeroRoadUIItem::TreasureBoxImage, HeroRoadUIItem::PlayerImage}) {
      add(path);
    }
    for (const char* path : PVPPlayerRankUIItem::MedalPaths) add(path);
    // Both families of material pictures, whichever a screen takes.
    for (const auto& material : EnumMembers<MaterialItemType>()) {
      add(fmt::format("Textures/Items/Icon_{}", material.name));
      add(fmt::format("Textures/Icon/Material/Icon_{}", material.name));
      // An empty path means that the store has no picture of its own for the material, so none is
      // asked for.
      if (const std::string store = MysteryStoreUIItem::IconPath(material.value); !store.empty()) add(store);
    }
    add(ComfirmUIControl::CurrencyIconPath(MaterialItemType::Coin));
    for (const auto& type : EnumMembers<AttributeType>())
      add(GuardModeBuffUIItem::PicturePrefix + std::string(type.name));
    for (const auto& skill : EnumMembers<SkillType>()) add(UISkillSlot::PicturePrefix + std::string(skill.name));
    // Runs one past the number of elite levels, so with a count of 10 it would ask for pictures 1
    // to 11.
    for (int level = 1; level <= ConfigLoader::EliteModeLevelCount + 1; ++level) {
      add(EliteModeUIItem::PicturePrefix + std::to_string(level));
    }
    AddItemPictures(add);
    AddGrowthPictures(add);
    return paths;
  }

  template <class Add>
  void AddItemPictures(const Add& add) const {
    const ConfigTable* resources = Loaded(TableId::EquipmentResources);
    for (const auto type : ItemHelper::HeroItemTypes) {
      add(fmt::format("Textures/Items/{}/Head", Name(type)));
      add(fmt::format("Textures/Items/{}/Empty", Name(type)));
      for (const auto& grade : EnumMembers<ItemGrade>()) {
        // Find is used instead of Row because a missing row has already been recorded by the
        // equipment check, and Row would record it again.
        const ConfigRow* row = resources ? resources->Find(Item::NameKeyFor(type, grade.value)) : nullptr;
        if (row != nullptr && row->Has("iconName"))
          add(fmt::format("Textures/Items/{}/{}", Name(type), row->Text("iconName")));
      }
    }
  }

  template <class Add>
  void AddGrowthPictures(const Add& add) const {
    for (const auto type : ItemHelper::BaseAttributeTypes) {
      for (const auto& grade : EnumMembers<ItemGrade>()) {
        // Starts at 0, so a jewel without stars needs a picture as well: four per type and grade.
        for (int stars = 0; stars <= kJewelStars; ++stars)
          add(GameUtil::GetJewelIconResourcesPath(type, grade.value, stars));
      }
    }
    if (const ConfigTable* tables = Loaded(TableId::JewelTables)) {
      for (const std::string& name : tables->Keys()) add(JewelTableIconSlot::IconPath(name));
    }
    if (const ConfigTable* badges = Loaded(TableId::Badges)) {
      for (const ConfigRow& row : *badges) {
        const auto type = EnumFromName<AttributeType>(row.Key());
        if (!type) continue;  // reported with the badges
        // A stand-alone badge whose grade is changed in the loop, because the picture path is
        // worked out from a badge and not from a grade.
        BadgeItem badge(*type);
        for (const auto& grade : EnumMembers<ItemGrade>()) {
          badge.BadgeGrade = grade.value;
          // Grades below B have no badge, so no path is asked for them.
          if (grade.value >= ItemGrade::B) add(BadgeUIItem::PicturePath(badge));
        }
      }
    }
    for (const auto& relic : EnumMembers<RelicType>()) {
      // None is an enum member without a relic behind it, so it has no picture.
      if (relic.value == RelicType::None) continue;
      add(RelicIconSlot::IconPath(relic.value));
      add(RelicIconSlot::DebrisPath(relic.value));
    }
    for (const auto& slot : EnumMembers<WheelOfFortuneType>()) add(FortunePanel::SlotPicturePath(slot.value));
    for (const std::string& rune : RuneTypes()) add(RuneManager::RuneIconPath + rune);
  }

  void CheckPictures() {
    // A picture table that does not load is one problem, and without it no path can be looked up.
    const auto table = Try([] { return IconTable::Load(); });
    if (!table) return;
    std::set<std::string> seen;
    for (const std::string& path : PicturePaths()) {
      // The insert comes first, so a path named by several screens is looked up and reported only
      // once.
      if (!seen.insert(path).second || table->Find(path)) continue;
      problems_.emplace_back(table->TablePath(), path, "",
                             "no picture: no row serves the path, or its row tints by grade and the path names none");
    }
  }

  // Indexed by the number of the TableId. An entry is null until Run loads it and stays null when
  // the load fails.
  std::array<const ConfigTable*, ConfigLoader::TableCount> tables_{};
  std::vector<ConfigError> problems_;
};

}  // namespace

std::vector<ConfigError> CheckTables() {
  // The checker keeps pointers to the loader's tables, so the reset must come before it and not
  // while it runs.
  ConfigLoader::Reset();
  return TableChecker().Run();
}
