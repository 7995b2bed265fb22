#pragma once
#include "screens/WidgetTypes.h"

// An info button: a click asks for the function detail of its InfoType
// (eGameEvent_ShowFunctionDetail with the localized title and detail).
class InfoBtnItem {
 public:
  explicit InfoBtnItem(InfoType type) : infoType(type) {}

  void OnClick() const;

  InfoType infoType;
};
