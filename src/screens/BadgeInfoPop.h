#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameUtil.h"
#include "growth/BadgeManager.h"
#include "screens/AttributeUIItem.h"

class PlayerManager;

// The detail of one badge: its grade, name, progress, current and next value
// and the one action that fits its state, with the hero proofs it costs.
class BadgeInfoPop {
 public:
  enum class BadgeAction { Unlock, Upgrade, GradeUpgrade };

  // Shows the badge; onChanged runs after a purchase (the badge screen's refresh).
  void InitForBadge(const Vandrel::QM::Core::BadgeItem& item, std::function<void()> onChanged);
  void OnActionBtnClick();
  void OnCloseBtnClick() { visible = false; }

  bool visible = false;
  Vandrel::QM::Core::AttributeType badgeType{};
  std::string gradeTitlePath;  // "Textures/UI/Other/Title_{0}"
  std::string picturePath;
  std::string gradeFramePath;
  std::string gradeText;
  std::string nameText;  // multicoloured at UR
  Vandrel::QM::Core::Color nameColor;
  std::string progressText;
  AttributeUIItem currentValue;
  AttributeUIItem nextValue;
  bool nextShown = false;  // the next value and the arrow

  bool actionShown = false;
  BadgeAction action = BadgeAction::Unlock;
  Vandrel::QM::Core::MaterialItemType priceMaterial = Vandrel::QM::Core::MaterialItemType::HeroProofB;
  std::string priceIconPath;
  std::int32_t price = 0;
  std::string priceText;
  std::string actionText;

 private:
  [[nodiscard]] bool RunAction(PlayerManager& player) const;

  std::function<void()> onChanged_;
};
