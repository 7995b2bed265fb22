/*
 * Turns an attribute type, a value and a display mode into the texts and icon of one row, held as
 * plain members until the next call replaces them.
 */
#include "screens/AttributeUIItem.h"

#include "core/GameUtil.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;

namespace {

const char* IconOf(AttributeType type) {
  switch (type) {
    case AttributeType::Health: return "Textures/UI/BuffLogo/Buff_Health";
    case AttributeType::Attack: return "Textures/UI/BuffLogo/Buff_Attack";
    case AttributeType::Defense: return "Textures/UI/BuffLogo/Buff_Defense";
    // A null result tells SetAttribute to hide the icon.
    default: return nullptr;
  }
}

}  // namespace

void AttributeUIItem::SetAttribute(AttributeType type, float Value, ValueShowType ShowType) {
  nameText = LanguageSetting::GetString("AttributeName_" + EnumText(type));
  switch (ShowType) {
    case ValueShowType::Normal: valueText = GameUtil::GetAttributesString(type, Value); break;
    case ValueShowType::Percent: valueText.clear(); break;
    case ValueShowType::Times: valueText = FormatText("{0:N2}x", {Value}); break;
  }
  const char* icon = IconOf(type);
  iconVisible = icon != nullptr;
  // A std::string must not be built from a null pointer, so a missing icon becomes an empty path.
  iconPath = icon != nullptr ? icon : "";
}

// iconPath and iconVisible keep their last values until the next SetAttribute.
void AttributeUIItem::Clear() {
  nameText.clear();
  valueText.clear();
}
