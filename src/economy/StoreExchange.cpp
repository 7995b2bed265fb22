/*
 * Turns the settings resource into two lists of checked rows and keeps them for the process. Get
 * is the cached way in: it calls Load when nothing is held or the resources root has changed. Load
 * cuts the JSON into its two tables and passes each cell through a reader that throws on a bad
 * value, so half-read settings never reach the cache. The Find functions then scan the rows in
 * memory.
 */
#include "economy/StoreExchange.h"

#include <optional>
#include <string>

#include "core/ConfigTable.h"
#include "core/Json.h"
#include "economy/GemExchangeDaily.h"
#include "economy/Store.h"
#include "engine/Engine.h"

namespace Vandrel::QM::Core {

namespace {

// The settings of the resources folder they were read from.
struct Cache {
  std::string root;
  std::optional<StoreExchangeSettings> settings;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

ConfigTable Section(const Json& settings, const char* name) {
  const auto it = settings.find(name);
  if (it == settings.end()) {
    throw ConfigError(StoreExchangeSettings::Resource, "", "", std::string("no table \"") + name + "\"");
  }
  // The section name joins the path, so an error in a row points to
  // "Settings/StoreExchange/GemExchange" and not just to the resource.
  return ConfigTable(std::string(StoreExchangeSettings::Resource) + "/" + name, *it);
}

bool ReadBool(const ConfigRow& row, const char* column) {
  // The match is exact: "True", "1" or an empty cell is an error, not false.
  const std::string& text = row.Text(column);
  if (text == "true") return true;
  if (text == "false") return false;
  row.Fail(column, "'" + text + "' is not true or false");
}

std::int32_t ReadPositive(const ConfigRow& row, const char* column) {
  const int value = row.Int(column);
  if (value < 1) row.Fail(column, "must be at least 1");
  return value;
}

GemExchangeRow ReadGemExchange(const ConfigRow& row) {
  const auto material = EnumFromName<MaterialItemType>(row.Key());
  if (!material || !IsStoreMaterial(*material)) {
    // Fail must not return, because the code below dereferences material, which may be empty here.
    row.Fail("", "the row key is not a material the store sells (Coin to SecretStoneSS)");
  }
  GemExchangeRow exchange{*material, ReadPositive(row, "units"), ReadBool(row, "isLimit")};
  // A limited row needs a material that has a daily count to draw on.
  if (exchange.isLimit && !GemExchangeDaily::IsLimited(exchange.material)) {
    row.Fail("isLimit", row.Key() + " has no daily limit");
  }
  return exchange;
}

}  // namespace

const StoreExchangeSettings& StoreExchangeSettings::Get() {
  Cache& cache = TheCache();
  const std::string& root = Engine::Res().Root();
  if (!cache.settings || cache.root != root) {
    // Dropped before loading, so that a Load that throws leaves the cache empty and the next Get
    // tries again. This also ends the life of the object behind references that Get returned
    // earlier; Reset does the same.
    cache.settings.reset();
    cache.settings = Load();
    cache.root = root;
  }
  return *cache.settings;
}

StoreExchangeSettings StoreExchangeSettings::Load() {
  const auto text = Engine::Res().LoadText(Resource);
  if (!text) throw ConfigError(Resource, "", "", "resource not found under " + Engine::Res().Root());
  const auto json = ParseJson(*text);
  if (!json || !json->is_object()) throw ConfigError(Resource, "", "", "the resource is not a JSON object");
  StoreExchangeSettings settings;
  for (const ConfigRow& row : Section(*json, "GemExchange")) settings.gemExchangeRows.push_back(ReadGemExchange(row));
  for (const ConfigRow& row : Section(*json, "CoinExchange")) {
    settings.coinExchangeRows.push_back({ReadPositive(row, "gemNum")});
  }
  return settings;
}

void StoreExchangeSettings::Reset() {
  Cache& cache = TheCache();
  cache.root.clear();
  cache.settings.reset();
}

const GemExchangeRow* StoreExchangeSettings::FindGemExchange(MaterialItemType material) const {
  // The first match wins if a material is listed twice. The pointer leads into the vector and is
  // good only while these settings live unchanged.
  for (const GemExchangeRow& row : gemExchangeRows) {
    if (row.material == material) return &row;
  }
  return nullptr;
}

const CoinExchangeRow* StoreExchangeSettings::FindCoinExchange(std::int32_t gemNum) const {
  for (const CoinExchangeRow& row : coinExchangeRows) {
    if (row.gemNum == gemNum) return &row;
  }
  return nullptr;
}

}  // namespace Vandrel::QM::Core
