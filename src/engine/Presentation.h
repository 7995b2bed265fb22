#pragma once
#include <string>

namespace Engine {

// How game rules ask for something to be shown without knowing the screens.
// The screens layer implements it; headless runs use the silent default and
// tests record the requests.
class IPresentation {
 public:
  virtual ~IPresentation() = default;
  // A transient tip line (already localized text).
  virtual void ShowTip(const std::string& text) = 0;
  // A named visual effect (for example the coin particles of selling).
  virtual void PlayEffect(const std::string& name) = 0;
};

class SilentPresentation final : public IPresentation {
 public:
  void ShowTip(const std::string&) override {}
  void PlayEffect(const std::string&) override {}
};

}  // namespace Engine
