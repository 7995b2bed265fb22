#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/GameUtil.h"
#include "screens/GemExchangeUIDirector.h"
#include "screens/LabelSet.h"
#include "screens/UICoinExchangeItem.h"

// The store panel: three tabs, the coin exchange, the material exchange and
// the mystery store; the pressed tab shows its page and focus marker.
class UIStore {
 public:
  enum Tab : std::size_t { goldItem = 0, diamondItem = 1, dailyItem = 2 };
  static constexpr std::size_t TabCount = 3;
  static constexpr Vandrel::QM::Core::Color TabNormalColor{0.62f, 0.66f, 0.80f, 1.0f};
  static constexpr Vandrel::QM::Core::Color TabPressedColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Opens on the mystery store.
  UIStore();

  void OnTabClick(Tab tab);

  Tab activeTab = dailyItem;
  std::array<bool, TabCount> pageShown{};
  std::array<bool, TabCount> focusShown{};
  std::array<Vandrel::QM::Core::Color, TabCount> tabColors{};
  GemExchangeUIDirector exchange;
  std::vector<UICoinExchangeItem> coinRows;

  std::array<std::string, TabCount> tabTexts;
  std::string countdownLabel, buyText, boughtText, exchangeText, soldOutText;

 private:
  LabelSet labels_;
};
