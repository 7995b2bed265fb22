#pragma once
#include "core/Enums.h"

// One buff of a guard-mode offer: its rarity (D to A), attribute and value.
class GuardBuffInfo {
 public:
  bool operator==(const GuardBuffInfo&) const = default;

  Vandrel::QM::Core::ItemGrade ItemGradeType{};
  Vandrel::QM::Core::AttributeType AttributeType{};
  float AttributeNum = 0.0f;
};
