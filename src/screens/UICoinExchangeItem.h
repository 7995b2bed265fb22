#pragma once
#include <cstdint>
#include <string>

// One row of the coin exchange: gemNum gems for coins at the player level's rate.
class UICoinExchangeItem {
 public:
  explicit UICoinExchangeItem(std::int32_t gems);

  // The coins at the current player level.
  void Refresh();
  // The exchange: the tip, or the confirmation that makes it.
  void OnBuyBtnClick() const;

  std::int32_t gemNum = 0;
  std::int32_t coins = 0;
  std::string gemText;
  std::string coinText;
};
