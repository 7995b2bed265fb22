#pragma once
#include <string>
#include <vector>

#include "core/Attributes.h"

// The attribute summary opened by the home screen: one row per attribute of a
// given map, of the guard mode's bonuses or of the hero road's bonuses. The
// close button and the background destroy it.
class CommonAttributesShowUIControl {
 public:
  struct Row {
    std::string name;
    std::string value;
  };

  void ShowAttributes(const Vandrel::QM::Core::AttributeMap& attributes);
  // The guard mode's basic attributes, then its special ones.
  void ShowGuardAttributes();
  // The current hero-road run's attribute modifiers.
  void ShowHeroRoadAttributes();
  void OnCloseClick() { destroyed = true; }

  std::vector<Row> rows;
  bool destroyed = false;

 private:
  void AddPercentRows(const Vandrel::QM::Core::AttributeMap& attributes);
};
