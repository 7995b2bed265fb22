#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "growth/RuneManager.h"
#include "screens/AttributeUIItem.h"
#include "screens/LabelSet.h"
#include "screens/MaterialListener.h"

// The rune offer screen: the three runes on offer with their debris prices,
// the normal (coins) and special (gems) refreshes, and a rune's information
// with its buy button. It exists while it is open.
class RunesGetPanel {
 public:
  static constexpr std::size_t InfoLineCount = 6;

  struct OfferEntry {
    std::string iconPath;
    std::string gradeFramePath;
    std::string priceText;  // buyCost
    bool taken = false;
  };

  // Shows the offer.
  RunesGetPanel();

  void ShowOffer();
  void OnNormalRefreshClick();
  void OnSpecialRefreshClick();
  // A taken entry opens the rune's information only, another one adds the buy button.
  void OnOfferClick(std::size_t index);
  void OnBuyClick();
  void OnInfoCloseClick() { infoIndex.reset(); }

  std::vector<OfferEntry> entries;
  std::string normalPriceText;
  std::string specialPriceText;
  bool normalFreeShown = false;  // in place of the normal price while it is 0
  MaterialListener debris{Vandrel::QM::Core::MaterialItemType::AncientDebris};

  // The information of the entry at infoIndex.
  std::optional<std::size_t> infoIndex;
  std::string infoNameText;
  std::string infoIconPath;
  std::string infoFramePath;
  std::array<AttributeUIItem, InfoLineCount> infoLines;
  bool infoBuyShown = false;
  std::string infoCostText;

  std::string titleText, normalRefreshText, specialRefreshText, freeText, takenText, buyText;

 private:
  LabelSet labels_;
};
