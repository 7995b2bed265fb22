#pragma once
#include <string>

#include "growth/BadgeManager.h"

// One badge of the badge screen: its picture, lock marker, grade frame and
// order progress. A tap opens its detail.
class BadgeUIItem {
 public:
  // "Textures/Items/Badge/{0}_{1}" with the attribute's and the grade's names.
  static std::string PicturePath(const Vandrel::QM::Core::BadgeItem& badge);
  // "{0}/{1}": orders bought, orders of the grade.
  static std::string OrderProgress(const Vandrel::QM::Core::BadgeItem& badge);

  void Show(const Vandrel::QM::Core::BadgeItem& badge);
  void OnClick() const;

  Vandrel::QM::Core::AttributeType badgeType{};
  std::string picturePath;
  bool lockShown = false;
  std::string gradeFramePath;  // empty while locked
  std::string progressText;
};
