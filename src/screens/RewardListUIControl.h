#pragma once
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/RewardItem.h"
#include "screens/AttributeUIItem.h"

// The reward pop-up (one instance): a list of reward cells with a title, or the
// bonus attributes of a hero-road buff room. It listens to
// eGameEvent_ShowRewardList while it exists.
class RewardListUIControl {
 public:
  struct Cell {
    std::string iconPath;
    std::string amountText;
    Vandrel::QM::Core::RewardItem item;
  };

  // nullptr while there is none.
  static RewardListUIControl* Instance();

  RewardListUIControl();
  ~RewardListUIControl();
  RewardListUIControl(const RewardListUIControl&) = delete;
  RewardListUIControl& operator=(const RewardListUIControl&) = delete;

  void ShowRewardList(const std::vector<Vandrel::QM::Core::RewardItem>& entries, const std::string& title);
  void ShowBuffReward(const Vandrel::QM::Core::AttributeMap& attributes);
  void OnCloseClick();

  bool visible = false;
  bool showsBonus = false;  // attribute rows and the bonus caption instead of cells
  std::string titleText;
  std::string bonusCaption;
  std::string closeText;
  std::vector<Cell> cells;
  std::vector<AttributeUIItem> attributeRows;
};
