#pragma once
#include "core/Attributes.h"
#include "core/SaveForm.h"

template <>
struct SaveForm<Vandrel::QM::Core::Skill> {
  using T = Vandrel::QM::Core::Skill;
  static constexpr const char* what = "a skill";
  // A cool-down below one battle step would release the skill without end;
  // such saved values, and parameters short of what the skill reads or beyond
  // any the table gives, give way to the table's.
  static constexpr float MinCdTime = 0.1f;  // one battle step
  static constexpr float MaxCdTime = 3600.0f;
  static constexpr float MaxParameter = 1000.0f;
  static bool PlausibleCdTime(const float& cdTime, const T&) { return cdTime >= MinCdTime && cdTime <= MaxCdTime; }
  static bool PlausibleParameters(const std::vector<float>& parameters, const T& skill) {
    if (parameters.size() < T::ParameterCount(skill.skillType)) return false;
    for (const float parameter : parameters) {
      if (!(parameter >= 0.0f && parameter <= MaxParameter)) return false;
    }
    return true;
  }
  static constexpr auto fields = std::tuple{
      SaveField("skillType", &T::skillType),
      SaveField("cdTime", &T::cdTime, AsValue{}, Accepted<float, T>{PlausibleCdTime}),
      SaveField("parameters", &T::parameters, AsValue{}, Accepted<std::vector<float>, T>{PlausibleParameters}),
  };
};

template <>
struct SaveForm<Vandrel::QM::Core::Attributes> {
  using T = Vandrel::QM::Core::Attributes;
  using Skill = Vandrel::QM::Core::Skill;
  static constexpr const char* what = "attributes";
  static constexpr auto fields = std::tuple{
      SaveField("alls", &T::allAttributes, AsEnumMap<Vandrel::QM::Core::AttributeMap>{}),
      SaveField("allSkills", &T::allSkills,
                AsEnumMapOf<Vandrel::QM::Core::SkillMap>{
                    [](const std::shared_ptr<Skill>& skill) { return skill ? Json(*skill) : Json(nullptr); },
                    [](const Json& json) -> std::optional<std::shared_ptr<Skill>> {
                      std::optional<Skill> skill = Skill::FromJson(json);
                      if (!skill) return std::nullopt;
                      return std::make_shared<Skill>(std::move(*skill));
                    }}),
  };
};

// The item's own fields, then its attributes.
template <>
struct SaveForm<Vandrel::QM::Core::ItemAttributes> {
  using T = Vandrel::QM::Core::ItemAttributes;
  static constexpr const char* what = "an item's attributes";
  static constexpr auto fields = std::tuple_cat(
      std::tuple{SaveField("category", &T::category), SaveField("itemType", &T::itemType),
                 SaveField("grade", &T::grade), SaveField("lv", &T::lv),
                 SaveField("specialsDict", &T::specialAttributes, AsEnumMap<Vandrel::QM::Core::AttributeMap>{})},
      SaveForm<Vandrel::QM::Core::Attributes>::fields);
};

template <>
struct SaveForm<Vandrel::QM::Core::HeroAttributes> : SaveForm<Vandrel::QM::Core::ItemAttributes> {
  static constexpr const char* what = "a hero";
  // A hero without what a battle reads of it would stop every battle it is in.
  static void Complete(Vandrel::QM::Core::HeroAttributes& hero) {
    using Vandrel::QM::Core::EnumText;
    const auto added = hero.AddMissingBattleValues();
    for (const auto type : added.attributes) {
      ReportRepair(what, "alls", "without " + EnumText(type), "with " + EnumText(type) + " 0");
    }
    for (const auto type : added.skills) {
      ReportRepair(what, "allSkills", "without " + EnumText(type), "with the tables' " + EnumText(type));
    }
  }
};

// Read through SpecialItemAttributes::FromJson (it has no default).
template <>
struct SaveForm<Vandrel::QM::Core::SpecialItemAttributes> : SaveForm<Vandrel::QM::Core::ItemAttributes> {
  static constexpr const char* what = "a special item";
};
