#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Attributes.h"
#include "core/Enums.h"
#include "screens/ComfirmUIControl.h"
#include "screens/CommonAttributesShowUIControl.h"
#include "screens/FunctionDetailPanel.h"
#include "screens/RewardListUIControl.h"

// The shared pop-ups of the main scene, drawn above every screen: the
// confirmation dialogs, the attribute summary, the function detail panel and
// the reward list. The home screen opens the first three for their events.
class UIPopups {
 public:
  // nullptr while there is none.
  static UIPopups* Instance();

  UIPopups();
  ~UIPopups();
  UIPopups(const UIPopups&) = delete;
  UIPopups& operator=(const UIPopups&) = delete;

  ComfirmUIControl& ShowComfirm(std::string text, ComfirmUIControl::Action onConfirm,
                                ComfirmUIControl::Action onCancel);
  ComfirmUIControl& ShowBuyComfirm(std::string text, Vandrel::QM::Core::MaterialItemType currency, std::int32_t price,
                                   ComfirmUIControl::Action onConfirm, ComfirmUIControl::Action onCancel);
  void ShowCommonAttributes(const Vandrel::QM::Core::AttributeMap& attributes);
  void ShowGuardAttributes();
  void ShowHeroRoadAttributes();
  void ShowFunctionDetail(std::string title, std::string detail);

  // Drops the pop-ups that were closed.
  void RemoveClosed();
  bool AnyOpen() const;

  // Open dialogs, oldest first (the newest is on top).
  std::vector<std::unique_ptr<ComfirmUIControl>> dialogs;
  std::unique_ptr<CommonAttributesShowUIControl> attributes;
  std::unique_ptr<FunctionDetailPanel> functionDetail;
  RewardListUIControl rewardList;
};
