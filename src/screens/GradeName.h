#pragma once
#include <string>

#include "core/Enums.h"
#include "core/GameUtil.h"

// A name shown in its grade's colour: the screen colours it; at UR it is
// multicoloured text instead.
inline std::string GradeNameText(const std::string& name, Vandrel::QM::Core::ItemGrade grade) {
  return grade == Vandrel::QM::Core::ItemGrade::UR ? Vandrel::QM::Core::GameUtil::GetColorfulRichText(name) : name;
}
