#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/Enums.h"

// The confirmation dialog, plain or with a price. It only asks: checking and
// spending the price is the on-confirm action's job. Any of its buttons first
// destroys the dialog, then runs its action.
class ComfirmUIControl {
 public:
  using Action = std::function<void()>;

  // A plain confirmation; without either action it is an acknowledgement with
  // one centred button.
  ComfirmUIControl(std::string message, Action onConfirm, Action onCancel);
  // A purchase confirmation: the price and the currency's icon on the confirm button.
  ComfirmUIControl(std::string message, Vandrel::QM::Core::MaterialItemType currency, std::int32_t price,
                   Action onConfirm, Action onCancel);

  void OnConfirmClick();
  void OnCancelClick();

  // "Textures/Items/Icon_Gold" for coins, "Textures/Items/Icon_Gem" for gems.
  static std::string CurrencyIconPath(Vandrel::QM::Core::MaterialItemType currency);

  std::string text;
  bool isPurchase = false;
  std::string priceText;     // purchase only
  std::string currencyIcon;  // purchase only
  bool cancelVisible = true;
  bool confirmCentered = false;
  std::string confirmText;
  std::string cancelText;
  bool destroyed = false;

 private:
  void Close(Action& action);

  Action onConfirm_;
  Action onCancel_;
};
