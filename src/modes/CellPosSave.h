#pragma once
#include "core/SaveForm.h"
#include "modes/CellPos.h"

// Other members of the object are ignored.
template <>
struct SaveForm<Vandrel::QM::Core::CellPos> {
  using T = Vandrel::QM::Core::CellPos;
  static constexpr const char* what = "a cell";
  static constexpr auto fields = std::tuple{SaveField("x", &T::x), SaveField("y", &T::y)};
};
