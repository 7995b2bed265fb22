#pragma once
#include "core/Enums.h"
#include "core/Json.h"

// One buff of a guard-mode offer: its rarity (D to A), attribute and value.
class GuardBuffInfo {
 public:
  bool operator==(const GuardBuffInfo&) const = default;

  Vandrel::QM::Core::ItemGrade ItemGradeType{};
  Vandrel::QM::Core::AttributeType AttributeType{};
  float AttributeNum = 0.0f;
};

// Written with all three fields under their own names.
void to_json(Json& json, const GuardBuffInfo& info);
void from_json(const Json& json, GuardBuffInfo& info);
