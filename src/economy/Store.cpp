#include "economy/Store.h"

#include <string_view>
#include <vector>

#include "core/ConfigLoader.h"
#include "core/Saturating.h"
#include "engine/Engine.h"

namespace Vandrel::QM::Core {

namespace {

// The row whose weight interval holds r: a row becomes the candidate while r
// lies above the weights summed so far. r = 0 keeps the first row, and
// weights summing to less than 1 leave the rest to the last candidate.
const ConfigRow& DrawRow(const ConfigTable& table, float r) {
  if (table.size() == 0) throw ConfigError(table.Path(), "", "", "the store needs at least one good");
  const ConfigRow* candidate = &*table.begin();
  float s = 0.0f;
  for (const ConfigRow& row : table) {
    if (r > s) {
      candidate = &row;
      s += row.Float("itemWeight");
    }
  }
  return *candidate;
}

// Entry k of the list is the chance of k x 10 percent off.
float DrawDiscountWeight(const std::vector<float>& discount, float q) {
  float factor = 10.0f;
  float t = 0.0f;
  for (const float chance : discount) {
    if (q > t) {
      factor -= 1.0f;
      t += chance;
    }
  }
  return factor / 10.0f;
}

// The row key names the material; a key of no sold material sells coins.
// Jewels, runes and relics are items, not counters a purchase could add, so
// the store table must not offer them.
MaterialItemType GoodMaterial(const ConfigRow& row) {
  for (const auto& entry : EnumMembers<MaterialItemType>()) {
    if (entry.name != row.Key()) continue;
    if (entry.value >= MaterialItemType::Jewel && entry.value <= MaterialItemType::Relic) {
      row.Fail("", "the store sells only counted materials, not " + row.Key());
    }
    if (entry.value >= MaterialItemType::Chest && entry.value <= MaterialItemType::SecretStoneSS) return entry.value;
  }
  return MaterialItemType::Coin;
}

}  // namespace

bool IsStoreMaterial(MaterialItemType type) {
  return type >= MaterialItemType::Coin && type <= MaterialItemType::SecretStoneSS;
}

Store Store::NewStore() {
  Store store;
  store.Init();
  return store;
}

void Store::Init() {
  const ConfigRow& row = DrawRow(ConfigLoader::storeDailyDict(), Engine::Rng().Value());
  materialItemType = GoodMaterial(row);
  itemNum = row.Int("itemNum");
  itemValue = row.Int("itemValue");
  discountWeight = DrawDiscountWeight(row.ReadList<float>("discount"), Engine::Rng().Value());
  isBuy = false;
}

std::int32_t Store::Price() const { return Saturating::FloatToInt32(discountWeight * static_cast<float>(itemValue)); }

}  // namespace Vandrel::QM::Core
