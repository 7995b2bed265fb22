#pragma once
#include <string>

// The detail panel of a function: a title, a text and a close button.
class FunctionDetailPanel {
 public:
  FunctionDetailPanel(std::string titleText, std::string detailText)
      : title(std::move(titleText)), detail(std::move(detailText)) {}

  void OnCloseClick() { destroyed = true; }

  std::string title;
  std::string detail;
  bool destroyed = false;
};
