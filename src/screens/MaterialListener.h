#pragma once
#include <string>

#include "core/Enums.h"

// A counter label of one material: its number when it starts and after every
// eGameEvent_MaterialItemNumberChanged.
class MaterialListener {
 public:
  explicit MaterialListener(Vandrel::QM::Core::MaterialItemType type);
  ~MaterialListener();
  MaterialListener(const MaterialListener&) = delete;
  MaterialListener& operator=(const MaterialListener&) = delete;

  void Refresh();

  Vandrel::QM::Core::MaterialItemType type;
  std::string text;
};
