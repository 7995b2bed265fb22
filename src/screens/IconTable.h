#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ConfigTable.h"
#include "core/Enums.h"
#include "core/GameUtil.h"

// What picture a resource path stands for: an icon of the icon set and its
// tint. A row keyed by a path serves that path; a row keyed "prefix*" serves
// every path that starts with the prefix (an exact row wins, then the longest
// prefix). Frames and backgrounds the client draws as shapes name the icon "drawn".
class IconTable {
 public:
  static constexpr const char* Path = "Config/Icons/GameResources_Icons";
  static constexpr const char* Drawn = "drawn";
  static constexpr const char* GradeTint = "grade";

  struct Picture {
    std::string icon;
    // The grade colour of the path when the row's tint is "grade".
    std::optional<Vandrel::QM::Core::Color> tint;
    std::optional<Vandrel::QM::Core::ItemGrade> grade;
    bool drawn() const { return icon == Drawn; }
  };

  // Reads every row; a row without an icon or with a tint that is neither
  // "#rrggbb" nor "grade" throws ConfigError naming it.
  explicit IconTable(const ConfigTable& table);
  // The table of the engine's resources.
  static IconTable Load();

  // Also refuses a "grade" row for a path that names no grade.
  std::optional<Picture> Find(std::string_view path) const;
  // The icon-set names the table uses, sorted, each once ("drawn" left out),
  // with a row that names each.
  struct Use {
    std::string icon;
    std::string rowKey;
  };
  std::vector<Use> Icons() const;
  const std::string& TablePath() const { return tablePath_; }

 private:
  struct Row {
    std::string key;  // without the '*' of a prefix row
    bool prefix = false;
    std::string icon;
    std::optional<Vandrel::QM::Core::Color> tint;  // none: "grade"
  };
  const Row* Match(std::string_view path) const;

  std::string tablePath_;
  std::vector<Row> rows_;
};

// The grade a resource path names: a grade's member name standing between
// '_' or '/' and the path's ends (the longest wins, so SSR before S).
std::optional<Vandrel::QM::Core::ItemGrade> GradeInPath(std::string_view path);
