/*
 * Resolves a resource path to an icon name, a tint and a grade, using rows read from a config
 * table. The constructor checks and stores each row, so a malformed one throws at load and lookups
 * can rely on the stored form. Find takes its row from Match but reads the grade from the path
 * itself through GradeInPath.
 */
#include "screens/IconTable.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "core/EnumNames.h"

using Vandrel::QM::Core::Color;
using Vandrel::QM::Core::EnumMembers;
using Vandrel::QM::Core::ItemGrade;

namespace {

// The lambda takes unsigned char because std::isxdigit is undefined for the negative values a
// plain char can hold.
bool IsHexColor(std::string_view text) {
  return text.size() == 7 && text.front() == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

IconTable::IconTable(const ConfigTable& table) : tablePath_(table.Path()) {
  for (const ConfigRow& row : table) {
    Row entry;
    entry.key = row.Key();
    entry.prefix = entry.key.ends_with('*');
    if (entry.prefix) entry.key.pop_back();
    entry.icon = row.Text("icon");
    if (entry.icon.empty()) throw ConfigError(row.TablePath(), row.Key(), "icon", "names no icon");
    const std::string& tint = row.Text("tint");
    // A "grade" tint leaves entry.tint empty, which Find takes as a demand for a grade in the
    // path.
    if (tint != GradeTint) {
      if (!IsHexColor(tint)) {
        throw ConfigError(row.TablePath(), row.Key(), "tint",
                          "'" + tint + "' is neither a colour #rrggbb nor \"grade\"");
      }
      entry.tint = Color::FromHex(tint);
    }
    rows_.push_back(std::move(entry));
  }
}

IconTable IconTable::Load() { return IconTable(ConfigTable::Load(Path)); }

const IconTable::Row* IconTable::Match(std::string_view path) const {
  const Row* best = nullptr;
  for (const Row& row : rows_) {
    if (!row.prefix && row.key == path) return &row;
    // The strict > keeps the earlier of two equal keys; an exact row returns at once, even after a
    // prefix has matched.
    if (row.prefix && path.starts_with(row.key) && (best == nullptr || row.key.size() > best->key.size())) best = &row;
  }
  return best;
}

std::optional<IconTable::Picture> IconTable::Find(std::string_view path) const {
  const Row* row = Match(path);
  if (row == nullptr) return std::nullopt;
  Picture picture{row->icon, row->tint, GradeInPath(path)};
  if (!row->tint && !picture.grade) return std::nullopt;
  return picture;
}

std::vector<IconTable::Use> IconTable::Icons() const {
  std::map<std::string, std::string> icons;
  for (const Row& row : rows_) {
    // emplace keeps the first row seen for an icon, and the map's order sorts the result.
    if (row.icon != Drawn) icons.emplace(row.icon, row.key + (row.prefix ? "*" : ""));
  }
  std::vector<Use> uses;
  for (auto& [icon, key] : icons) uses.push_back({icon, key});
  return uses;
}

std::optional<ItemGrade> GradeInPath(std::string_view text) {
  std::optional<ItemGrade> best;
  std::size_t bestLength = 0;
  const auto boundary = [](char c) { return c == '_' || c == '/'; };
  for (const auto& entry : EnumMembers<ItemGrade>()) {
    // Searching on from at + 1 lets a later occurrence count: in "Items/Shield_S" the first S
    // fails because 'h' follows it, the last one passes.
    for (std::size_t at = text.find(entry.name); at != std::string_view::npos; at = text.find(entry.name, at + 1)) {
      const std::size_t end = at + entry.name.size();
      const bool starts = at == 0 || boundary(text[at - 1]);
      const bool ends = end == text.size() || boundary(text[end]);
      if (starts && ends && entry.name.size() > bestLength) {
        best = entry.value;
        bestLength = entry.name.size();
      }
    }
  }
  return best;
}
