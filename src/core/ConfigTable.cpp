#include "core/ConfigTable.h"

#include <fmt/format.h>

#include "core/Json.h"
#include "engine/Engine.h"

namespace {

// Empty parts are left out, so a missing row 7 of table T reads: T, row "7": no such row.
std::string ErrorText(const std::string& table, const std::string& row, const std::string& column,
                      const std::string& problem) {
  std::string text = table;
  if (!row.empty()) text += fmt::format(", row \"{}\"", row);
  if (!column.empty()) text += fmt::format(", column \"{}\"", column);
  return text + ": " + problem;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes no "+" and no spaces, and ignores the locale.
  const auto [end, error] = std::from_chars(first, last, value);
  // "12a" stops at the "a" with end short of last, and a number outside T's range sets error, so
  // neither gives a value.
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

// The base class is initialised first, so the message is built before the strings are moved into
// the members.
ConfigError::ConfigError(std::string table, std::string row, std::string column, const std::string& problem)
    : std::runtime_error(ErrorText(table, row, column, problem)),
      table_(std::move(table)),
      row_(std::move(row)),
      column_(std::move(column)) {}

namespace CellText {

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Split returns at least one item, so front and back exist; for "3" they are the same item and the
// range is 3 to 3. A minus sign counts as the separator, so "-3" splits into "" and "3" and is
// refused.
std::optional<IntRange> ParseRange(std::string_view text) {
  const auto parts = Split(text, '-');
  if (parts.size() > 2) return std::nullopt;
  const auto min = ParseInt(parts.front());
  const auto max = ParseInt(parts.back());
  if (!min || !max) return std::nullopt;
  return IntRange{*min, *max};
}

// The items are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) break;
    items.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // When the text ends with a separator, start equals its size here, which substr allows, and the
  // last item is empty.
  items.push_back(text.substr(start));
  return items;
}

}  // namespace CellText

ConfigRow::ConfigRow(std::shared_ptr<const std::string> table, std::string key, std::vector<Cell> cells)
    : table_(std::move(table)), key_(std::move(key)), cells_(std::move(cells)) {}

// Gives a position rather than the cell because ReadNumber uses it for both cells_ and parsed_.
std::optional<std::size_t> ConfigRow::ColumnIndex(std::string_view column) const {
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].first == column) return i;
  }
  return std::nullopt;
}

const std::string* ConfigRow::Find(std::string_view column) const {
  const auto index = ColumnIndex(column);
  return index ? &cells_[*index].second : nullptr;
}

std::size_t ConfigRow::RequireColumn(std::string_view column) const {
  const auto index = ColumnIndex(column);
  if (!index) Fail(column, "no such column");
  return *index;
}

const std::string& ConfigRow::Text(std::string_view column) const { return cells_[RequireColumn(column)].second; }

void ConfigRow::Fail(std::string_view column, const std::string& problem) const {
  throw ConfigError(*table_, key_, std::string(column), problem);
}

void ConfigRow::FailItem(std::string_view column, std::string_view item, std::string_view kind) const {
  Fail(column, fmt::format("'{}' is not {}", item, kind));
}

ConfigTable::ConfigTable(std::string path, const Json& container)
    : path_(std::make_shared<const std::string>(std::move(path))) {
  if (!container.is_object()) throw ConfigError(*path_, "", "", "not a JSON object of rows");
  rows_.reserve(container.size());
  for (const auto& [key, row] : container.items()) {
    if (!row.is_object()) throw ConfigError(*path_, key, "", "the row is not a JSON object of cells");
    std::vector<ConfigRow::Cell> cells;
    cells.reserve(row.size());
    for (const auto& [column, cell] : row.items()) {
      if (!cell.is_string()) throw ConfigError(*path_, key, column, "the cell is not a JSON string");
      cells.emplace_back(column, cell.get<std::string>());
    }
    // rows_.size() is the place this row is about to take, so both indexes are filled before
    // emplace_back. Positions, unlike pointers, stay right when the table is copied.
    index_.emplace(key, rows_.size());
    // "07" parses as 7 but does not print back the same, so it can be found only by text and
    // cannot take the place of "7".
    if (const auto number = CellText::ParseInt(key); number && std::to_string(*number) == key) {
      numberIndex_.emplace(*number, rows_.size());
    }
    rows_.emplace_back(path_, key, std::move(cells));
  }
}

ConfigTable ConfigTable::Load(const std::string& path) {
  const auto text = Engine::Res().LoadText(path);
  if (!text) throw ConfigError(path, "", "", "resource not found under " + Engine::Res().Root());
  const auto container = ParseJson(*text);
  if (!container) throw ConfigError(path, "", "", "the resource is not valid JSON");
  return ConfigTable(path, *container);
}

const ConfigRow* ConfigTable::Find(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : &rows_[it->second];
}

// Needs no string for the search; the decimal text is made only for the error.
const ConfigRow& ConfigTable::Row(int key) const {
  const auto it = numberIndex_.find(key);
  if (it == numberIndex_.end()) throw ConfigError(*path_, std::to_string(key), "", "no such row");
  return rows_[it->second];
}

const ConfigRow& ConfigTable::Row(std::string_view key) const {
  const ConfigRow* row = Find(key);
  if (row == nullptr) throw ConfigError(*path_, std::string(key), "", "no such row");
  return *row;
}

std::vector<std::string> ConfigTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (const auto& row : rows_) keys.push_back(row.Key());
  return keys;
}
