/*
 * Owns the pop-ups and decides how long each lives. Confirmation dialogs pile up in a vector,
 * while the attribute summary and the detail panel have one slot each, where a new one replaces
 * the old. A pop-up marked destroyed is freed, and stops counting as open, at the next
 * RemoveClosed.
 */
#include "screens/UIPopups.h"

#include <algorithm>

namespace {

UIPopups* gInstance = nullptr;

}  // namespace

UIPopups* UIPopups::Instance() { return gInstance; }

UIPopups::UIPopups() { gInstance = this; }

UIPopups::~UIPopups() {
  // A newer instance may have taken the pointer over, and it must stay reachable.
  if (gInstance == this) gInstance = nullptr;
}

ComfirmUIControl& UIPopups::ShowComfirm(std::string text, ComfirmUIControl::Action onConfirm,
                                        ComfirmUIControl::Action onCancel) {
  // Dialogs are held by pointer, so the returned reference survives growth of the vector; it ends
  // when RemoveClosed drops the dialog.
  dialogs.push_back(std::make_unique<ComfirmUIControl>(std::move(text), std::move(onConfirm), std::move(onCancel)));
  return *dialogs.back();
}

ComfirmUIControl& UIPopups::ShowBuyComfirm(std::string text, Vandrel::QM::Core::MaterialItemType currency,
                                           std::int32_t price, ComfirmUIControl::Action onConfirm,
                                           ComfirmUIControl::Action onCancel) {
  dialogs.push_back(
      std::make_unique<ComfirmUIControl>(std::move(text), currency, price, std::move(onConfirm), std::move(onCancel)));
  return *dialogs.back();
}

void UIPopups::ShowCommonAttributes(const Vandrel::QM::Core::AttributeMap& map) {
  attributes = std::make_unique<CommonAttributesShowUIControl>();
  attributes->ShowAttributes(map);
}

void UIPopups::ShowGuardAttributes() {
  attributes = std::make_unique<CommonAttributesShowUIControl>();
  attributes->ShowGuardAttributes();
}

void UIPopups::ShowHeroRoadAttributes() {
  attributes = std::make_unique<CommonAttributesShowUIControl>();
  attributes->ShowHeroRoadAttributes();
}

void UIPopups::ShowFunctionDetail(std::string title, std::string detail) {
  functionDetail = std::make_unique<FunctionDetailPanel>(std::move(title), std::move(detail));
}

void UIPopups::RemoveClosed() {
  std::erase_if(dialogs, [](const auto& dialog) { return dialog->destroyed; });
  if (attributes && attributes->destroyed) attributes.reset();
  if (functionDetail && functionDetail->destroyed) functionDetail.reset();
}

bool UIPopups::AnyOpen() const {
  // The reward list is a plain member that is not freed on closing, so its visible flag is asked
  // instead.
  return !dialogs.empty() || attributes != nullptr || functionDetail != nullptr || rewardList.visible;
}
