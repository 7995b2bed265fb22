#pragma once
#include <string>

// The detail panel of a function: a title, a text and a close button.
class FunctionDetailPanel {
 public:
  FunctionDetailPanel(std::string title, std::string detail) : title(std::move(title)), detail(std::move(detail)) {}

  void OnCloseClick() { destroyed = true; }

  std::string title;
  std::string detail;
  bool destroyed = false;
};
