#pragma once
#include <array>
#include <string>
#include <vector>

#include "growth/BadgeManager.h"
#include "screens/AttributeUIItem.h"
#include "screens/BadgeInfoPop.h"
#include "screens/BadgeUIItem.h"
#include "screens/LabelSet.h"

// The badge screen (one instance): every badge with its grade and orders, the
// attribute each unlocked badge gives, the hero proofs held, and the tier
// bonus reached and the next one. The rules are the badge manager's.
class BadgeUIManager {
 public:
  // A tier: its title and the attack, health and defense percentages it gives.
  struct TierArea {
    bool shown = false;
    std::string titleText;
    std::array<AttributeUIItem, 3> lines;
  };
  struct AttributeLine {
    AttributeUIItem row;
    bool shown = false;  // only for an unlocked badge
  };

  // nullptr while there is none.
  static BadgeUIManager* Instance();

  BadgeUIManager();
  ~BadgeUIManager();
  BadgeUIManager(const BadgeUIManager&) = delete;
  BadgeUIManager& operator=(const BadgeUIManager&) = delete;

  void OnBadgeFunctionClick();
  void OnCloseBtnClick() { isOpen = false; }
  void InitBadgeInfo();
  // Opens the detail of a badge.
  void OpenDetail(Vandrel::QM::Core::AttributeType badgeType);

  bool isOpen = false;
  std::string heroProofBText, heroProofSText, heroProofSSRText;
  std::vector<BadgeUIItem> entries;           // in the order of the badge map
  std::vector<AttributeLine> attributeLines;  // one per badge
  TierArea nextTier;
  TierArea lastTier;
  BadgeInfoPop detail;

  std::string titleText, proofsLabel;

 private:
  static void ShowTier(TierArea& area, std::string title, float bonus);

  LabelSet labels_;
};
