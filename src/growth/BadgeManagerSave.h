/*
 * Describes how badges are written to and read from a saved game. A badge keeps its unlock state,
 * attribute, grade and order count, while its prices and values are left out because FillBadgeInfo
 * reads them from the table after loading.
 */
#pragma once
#include "core/SaveForm.h"
#include "growth/BadgeManager.h"

template <>
struct SaveForm<Vandrel::QM::Core::BadgeItem> {
  using T = Vandrel::QM::Core::BadgeItem;
  using Grade = Vandrel::QM::Core::ItemGrade;
  static constexpr const char* what = "a badge";
  /* The grade is bounded to B..UR because GradeEntry turns it into an index from 0 to 5. */
  static constexpr auto fields = std::tuple{
      SaveField("Unlock", &T::isUnlock),
      SaveField("BadgeType", &T::AttributeType),
      SaveField("Grade", &T::BadgeGrade, AsValue{}, InRange<Grade>{Grade::B, Grade::UR}),
      SaveField("CurOrderCount", &T::CurrentNeededOrderCount, AsValue{}, InRange<std::int32_t>{0, INT32_MAX}),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::BadgeManager> {
  using T = Vandrel::QM::Core::BadgeManager;
  using Badge = Vandrel::QM::Core::BadgeItem;
  static constexpr const char* what = "the badges";
  static constexpr auto fields = std::tuple{
      SaveField(
          "Badges", &T::Badges,
          AsEnumMapOf<Vandrel::QM::Core::BadgeMap>{[](const std::shared_ptr<Badge>& badge) { return Json(*badge); },
                                                   [](const Json& value) -> std::optional<std::shared_ptr<Badge>> {
                                                     /* A null entry yields no badge instead of an empty
                                                        pointer, since the manager dereferences the
                                                        pointers in Badges without a check. */
                                                     if (value.is_null()) return std::nullopt;
                                                     auto badge = std::make_shared<Badge>();
                                                     RequireObject(value, "a badge").get_to(*badge);
                                                     return badge;
                                                   }}),
  };
};
