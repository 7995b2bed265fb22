#pragma once
#include <cstdint>
#include <vector>

#include "core/Enums.h"

namespace Vandrel::QM::Core {

// One row of the material exchange: units x GemPerDollar gems buy units x
// MaterialPerDollar(material); a limited row draws on the day's count.
struct GemExchangeRow {
  MaterialItemType material{};
  std::int32_t units = 1;
  bool isLimit = false;
};

// One row of the coin exchange, by its gem price.
struct CoinExchangeRow {
  std::int32_t gemNum = 0;
};

// The store's fixed exchange rows, settings of the build in
// "Settings/StoreExchange": an object with the tables "GemExchange" (rows
// keyed by material name, columns units and isLimit) and "CoinExchange"
// (columns gemNum), cells as text like the configuration tables.
class StoreExchangeSettings {
 public:
  static constexpr const char* Resource = "Settings/StoreExchange";

  // The rows of the current resources folder, read on first use.
  static const StoreExchangeSettings& Get();
  // Reads the settings anew; a missing file, row or column or a bad cell
  // throws ConfigError naming the table, the row and the column.
  static StoreExchangeSettings Load();
  // Forgets the rows read (tests that rewrite the settings).
  static void Reset();

  // The row of that material, or nullptr.
  const GemExchangeRow* FindGemExchange(MaterialItemType material) const;
  // The row of that gem price, or nullptr.
  const CoinExchangeRow* FindCoinExchange(std::int32_t gemNum) const;

  std::vector<GemExchangeRow> gemExchangeRows;
  std::vector<CoinExchangeRow> coinExchangeRows;
};

}  // namespace Vandrel::QM::Core
