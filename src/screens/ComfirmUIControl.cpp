/*
 * Holds the texts and button layout of a dialog and the two actions its buttons stand for. Both
 * clicks go through Close, which lets the dialog be answered once and runs at most one action.
 */
#include "screens/ComfirmUIControl.h"

#include "core/RewardItem.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::MaterialItemType;
using Vandrel::QM::Core::RewardItem;

ComfirmUIControl::ComfirmUIControl(std::string message, Action onConfirm, Action onCancel)
    : text(std::move(message)), onConfirm_(std::move(onConfirm)), onCancel_(std::move(onCancel)) {
  // One action is enough to keep both buttons: with only onConfirm given, cancel stays visible and
  // just closes the dialog.
  const bool acknowledgement = !onConfirm_ && !onCancel_;
  cancelVisible = !acknowledgement;
  confirmCentered = acknowledgement;
  confirmText = LanguageSetting::GetString(acknowledgement ? TextKey::UI_OK : TextKey::UI_Confirm);
  cancelText = LanguageSetting::GetString(TextKey::UI_Cancel);
}

ComfirmUIControl::ComfirmUIControl(std::string message, MaterialItemType currency, std::int32_t price, Action onConfirm,
                                   Action onCancel)
    : text(std::move(message)), onConfirm_(std::move(onConfirm)), onCancel_(std::move(onCancel)) {
  isPurchase = true;
  priceText = std::to_string(price);
  currencyIcon = CurrencyIconPath(currency);
  confirmText = LanguageSetting::GetString(TextKey::UI_Confirm);
  cancelText = LanguageSetting::GetString(TextKey::UI_Cancel);
}

std::string ComfirmUIControl::CurrencyIconPath(MaterialItemType currency) {
  if (currency == MaterialItemType::Coin) return "Textures/Items/Icon_Gold";
  if (currency == MaterialItemType::Gem) return "Textures/Items/Icon_Gem";
  // The amount of 0 is a filler, since just the icon path is wanted from the reward.
  return RewardItem(currency, 0).GetIconPath();
}

void ComfirmUIControl::OnConfirmClick() { Close(onConfirm_); }
void ComfirmUIControl::OnCancelClick() { Close(onCancel_); }

void ComfirmUIControl::Close(Action& action) {
  if (destroyed) return;
  // Set before the action runs, so a second click, even one made from inside the action, does
  // nothing.
  destroyed = true;
  // The action may open the next dialog; it runs on its own copy.
  const Action run = action;
  // Drops whatever both actions captured. No member is touched after the call below, so the action
  // may delete this dialog.
  onConfirm_ = nullptr;
  onCancel_ = nullptr;
  if (run) run();
}
