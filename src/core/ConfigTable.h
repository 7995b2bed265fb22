#pragma once
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/EnumNames.h"
#include "core/JsonFwd.h"

// A data fault of the build's tables: a missing resource, row or column, or a
// cell that does not parse. The message names the table, the row and the column.
class ConfigError : public std::runtime_error {
 public:
  ConfigError(std::string table, std::string row, std::string column, const std::string& problem);
  const std::string& Table() const { return table_; }
  const std::string& RowKey() const { return row_; }
  const std::string& Column() const { return column_; }

 private:
  std::string table_;
  std::string row_;
  std::string column_;
};

// A cell holding one int or two ints separated by "-" ("3" or "2-5").
struct IntRange {
  int min = 0;
  int max = 0;
  bool operator==(const IntRange&) const = default;
};

// Strict readers of one piece of cell text: the whole text must be the value,
// in the "C" notation (decimal point, no spaces, no sign "+").
namespace CellText {

[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
// Finite 32-bit floats only.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<IntRange> ParseRange(std::string_view text);
// Splits at every separator; "" gives one empty item, "a," gives "a" and "".
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace CellText

// One row of a table: column name to cell text, in file order.
class ConfigRow {
 public:
  using Cell = std::pair<std::string, std::string>;

  ConfigRow(std::shared_ptr<const std::string> table, std::string key, std::vector<Cell> cells);

  const std::string& Key() const { return key_; }
  const std::string& TablePath() const { return *table_; }
  const std::vector<Cell>& Cells() const { return cells_; }
  bool Has(std::string_view column) const { return Find(column) != nullptr; }

  // Cell text; a missing column is an error.
  const std::string& Text(std::string_view column) const;
  int Int(std::string_view column) const { return Read<int>(column); }
  float Float(std::string_view column) const { return Read<float>(column); }

  // T is int, float, std::string, IntRange or an enumeration (member name or number).
  template <class T>
  T Read(std::string_view column) const {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      return ReadNumber<T>(column);
    } else {
      return ParseItem<T>(column, Text(column));
    }
  }

  // Items separated by ","; every item must parse, so "1.5," and "" fail for numbers.
  template <class T>
  std::vector<T> ReadList(std::string_view column) const {
    std::vector<T> items;
    for (const auto item : CellText::Split(Text(column), ',')) items.push_back(ParseItem<T>(column, item));
    return items;
  }

  // Exactly two items separated by ",": minimum and maximum.
  template <class T>
  std::pair<T, T> ReadMinMax(std::string_view column) const {
    const auto items = ReadList<T>(column);
    if (items.size() != 2) Fail(column, "'" + Text(column) + "' is not two values separated by ','");
    return {items[0], items[1]};
  }

  // One pair "name:value". K is std::string or an enumeration, V as for Read.
  template <class K, class V>
  std::pair<K, V> ReadPair(std::string_view column) const {
    return ParsePair<K, V>(column, Text(column));
  }

  enum class EmptyItems { Refuse, Skip };

  // Pairs "name:value" separated by ","; an empty cell is an empty list.
  template <class K, class V>
  std::vector<std::pair<K, V>> ReadPairs(std::string_view column, EmptyItems empty = EmptyItems::Refuse) const {
    std::vector<std::pair<K, V>> pairs;
    const std::string& text = Text(column);
    if (text.empty()) return pairs;
    for (const auto item : CellText::Split(text, ',')) {
      if (item.empty() && empty == EmptyItems::Skip) continue;
      pairs.push_back(ParsePair<K, V>(column, item));
    }
    return pairs;
  }

  [[noreturn]] void Fail(std::string_view column, const std::string& problem) const;
  // "'item' is not kind"; out of line, which also keeps GCC 12 from a false
  // -Wrestrict on the inlined string concatenation at -O3.
  [[noreturn]] void FailItem(std::string_view column, std::string_view item, std::string_view kind) const;

 private:
  std::optional<std::size_t> ColumnIndex(std::string_view column) const;
  const std::string* Find(std::string_view column) const;
  // The cell's index; a missing column is an error.
  std::size_t RequireColumn(std::string_view column) const;

  // A number is parsed at its first read and kept: the tables never change
  // during a run. A cell that does not parse keeps nothing and fails at every read.
  struct ParsedNumber {
    bool hasInt = false;
    bool hasFloat = false;
    int intValue = 0;
    float floatValue = 0.0f;
  };

  template <class T>
  T ReadNumber(std::string_view column) const {
    const std::size_t index = RequireColumn(column);
    if (parsed_.empty()) parsed_.resize(cells_.size());  // most rows are never read as numbers
    ParsedNumber& parsed = parsed_[index];
    if constexpr (std::is_same_v<T, int>) {
      if (!parsed.hasInt) {
        parsed.intValue = ParseItem<int>(column, cells_[index].second);
        parsed.hasInt = true;
      }
      return parsed.intValue;
    } else {
      if (!parsed.hasFloat) {
        parsed.floatValue = ParseItem<float>(column, cells_[index].second);
        parsed.hasFloat = true;
      }
      return parsed.floatValue;
    }
  }

  template <class K, class V>
  std::pair<K, V> ParsePair(std::string_view column, std::string_view item) const {
    const auto parts = CellText::Split(item, ':');
    if (parts.size() != 2) FailItem(column, item, "a pair name:value");
    return {ParseItem<K>(column, parts[0]), ParseItem<V>(column, parts[1])};
  }

  template <class T>
  T ParseItem(std::string_view column, std::string_view item) const {
    std::optional<T> value = ParseAs<T>(item);
    if (!value) FailItem(column, item, KindName<T>());
    return *std::move(value);
  }

  template <class T>
  [[nodiscard]] static std::optional<T> ParseAs(std::string_view item) {
    if constexpr (std::is_same_v<T, int>) {
      return CellText::ParseInt(item);
    } else if constexpr (std::is_same_v<T, float>) {
      return CellText::ParseFloat(item);
    } else if constexpr (std::is_same_v<T, IntRange>) {
      return CellText::ParseRange(item);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return std::string(item);
    } else {
      static_assert(std::is_enum_v<T>, "unsupported cell type");
      return Vandrel::QM::Core::EnumFromName<T>(item);
    }
  }

  template <class T>
  static const char* KindName() {
    if constexpr (std::is_same_v<T, int>) return "an int";
    else if constexpr (std::is_same_v<T, float>) return "a float";
    else if constexpr (std::is_same_v<T, IntRange>) return "an int or a range min-max";
    else if constexpr (std::is_same_v<T, std::string>) return "text";
    else return "a member name of the enumeration";
  }

  std::shared_ptr<const std::string> table_;
  std::string key_;
  std::vector<Cell> cells_;
  mutable std::vector<ParsedNumber> parsed_;  // one per cell once a number is read
};

// A table: rows by key, iterated in file order.
class ConfigTable {
 public:
  // Builds the table from the container (an object of rows, each an object of
  // string cells); anything else is an error naming the table.
  ConfigTable(std::string path, const Json& container);
  // Loads the text resource at path through the engine.
  static ConfigTable Load(const std::string& path);

  const std::string& Path() const { return *path_; }
  const ConfigRow& Row(std::string_view key) const;
  // The row keyed by the decimal text of key.
  const ConfigRow& Row(int key) const;
  const ConfigRow* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  std::vector<std::string> Keys() const;

  std::size_t size() const { return rows_.size(); }
  std::vector<ConfigRow>::const_iterator begin() const { return rows_.begin(); }
  std::vector<ConfigRow>::const_iterator end() const { return rows_.end(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  std::shared_ptr<const std::string> path_;
  std::vector<ConfigRow> rows_;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
  // Rows keyed by the decimal text of a number (levels, ids), found by the number.
  std::unordered_map<int, std::size_t> numberIndex_;
};
