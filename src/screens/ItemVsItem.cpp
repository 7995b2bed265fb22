/*
 * Fills an item card with ready-to-show texts, picture paths and comparison arrows. The
 * one-argument SetItem writes the whole card, and the two-argument one calls it first and then
 * replaces the arrows. Base values and arrows share the index order of kBaseAttributes, so index 1
 * is Attack in both.
 */
#include "screens/ItemVsItem.h"

#include "core/EnumNames.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::ContrastType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;
using Vandrel::QM::Core::Item;
using Vandrel::QM::Core::ItemGrade;
using Vandrel::QM::Core::ItemType;

namespace {

constexpr std::array<AttributeType, 3> kBaseAttributes{AttributeType::Health, AttributeType::Attack,
                                                       AttributeType::Defense};

// An attribute the item lacks counts as 0, both in the text shown and in the comparison.
float BaseValue(const Item& item, AttributeType type) {
  const auto& all = item.itemAttributes().allAttributes;
  const auto found = all.find(type);
  return found == all.end() ? 0.0f : found->second;
}

}  // namespace

std::string ItemVsItem::GradeFramePath(ItemGrade grade) { return "Textures/UI/ItemGrade_" + EnumText(grade); }

std::string ItemVsItem::IconPath(const Item& item) {
  return "Textures/Items/" + EnumText(item.ItType()) + "/" + item.IconName();
}

std::string ItemVsItem::ClassNameKey(ItemType type) { return "ClassName_" + EnumText(type); }

std::string ItemVsItem::NameText(const Item& item) {
  const std::string name = LanguageSetting::GetString(ClassNameKey(item.ItType()));
  return item.Grade() == ItemGrade::UR ? GameUtil::GetColorfulRichText(name) : name;
}

void ItemVsItem::SetItem(const Item& item) {
  grade = item.Grade();
  nameText = NameText(item);
  nameColor = GameUtil::GetGradeColor(grade);
  lvText = FormatText(LanguageSetting::GetString(TextKey::UI_Lv), {item.Lv()});
  iconPath = IconPath(item);
  gradeFramePath = GradeFramePath(grade);
  for (std::size_t i = 0; i < kBaseAttributes.size(); ++i) {
    baseValues[i] = std::to_string(GameUtil::GetIntNum(BaseValue(item, kBaseAttributes[i])));
  }
  // Arrows and specials are reset because a card can be filled again, and the specials below are
  // appended.
  arrows.fill(ContrastType::None);
  specials.clear();
  for (const auto& [type, value] : item.itemAttributes().specialAttributes) {
    // Stops at MaxSpecials, so the map's iteration order decides which specials are shown.
    if (specials.size() == MaxSpecials) break;
    // Values are stored as fractions: 0.05 is multiplied to 5 before it is formatted and given its
    // "%".
    specials.push_back(
        {LanguageSetting::GetString("AttributeName_" + EnumText(type)), GameUtil::GetFloatStr(value * 100.0f) + "%"});
  }
}

void ItemVsItem::SetItem(const Item& item, const Item* equipped) {
  SetItem(item);
  for (std::size_t i = 0; i < kBaseAttributes.size(); ++i) {
    // Compares the raw floats, not the rounded texts in baseValues. This must follow
    // SetItem(item), which sets the arrows to None.
    arrows[i] =
        equipped ? GameUtil::ItemVsType(BaseValue(item, kBaseAttributes[i]), BaseValue(*equipped, kBaseAttributes[i]))
                 : ContrastType::Up;
  }
}
