#pragma once
#include <string>
#include <vector>

#include "core/Enums.h"
#include "screens/LanguageWatch.h"

// The hero team's attribute panel: the team's totals, refreshed on every
// equipment or attribute change while the panel exists, with a detailed view.
class AttributesUIControl {
 public:
  struct Row {
    Vandrel::QM::Core::AttributeType type;
    std::string name;
    std::string value;
  };

  AttributesUIControl();
  ~AttributesUIControl();
  AttributesUIControl(const AttributesUIControl&) = delete;
  AttributesUIControl& operator=(const AttributesUIControl&) = delete;

  void Refresh();
  // Every frame: the rows' names follow a change of language.
  void FollowLanguage() {
    if (language_.Changed()) Refresh();
  }
  void OnDetailOpenClick();
  void OnDetailCloseClick();

  // Health, Attack and Defense, then the eight chances and rates.
  std::vector<Row> rows;
  bool detailOpen = false;
  std::string titleText;

 private:
  void OnEquipNewItem(Vandrel::QM::Core::ItemType) { Refresh(); }

  LanguageWatch language_;
};
