/*
 * Turns attribute maps into rows of a translated name and a formatted value. Each Show method
 * clears the rows first, so the last call decides what is seen.
 */
#include "screens/CommonAttributesShowUIControl.h"

#include "core/GameUtil.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"

using Vandrel::QM::Core::AttributeMap;
using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;

namespace {

// The language key is the fixed prefix followed by the enum's text, so each attribute shown needs
// an entry under that key.
std::string NameOf(AttributeType type) { return LanguageSetting::GetString("AttributeName_" + EnumText(type)); }

}  // namespace

void CommonAttributesShowUIControl::ShowAttributes(const AttributeMap& attributes) {
  rows.clear();
  for (const auto& [type, value] : attributes)
    rows.push_back({NameOf(type), GameUtil::GetAttributesString(type, value)});
}

void CommonAttributesShowUIControl::ShowGuardAttributes() {
  rows.clear();
  const PlayerManager& pm = *PlayerManager::Instance();
  // The helper only appends, so an attribute found in both maps gets two rows rather than one sum.
  AddPercentRows(pm.GetGuardModeBasicAllAttributes());
  AddPercentRows(pm.GetGuardModeSpecialAllAttributes());
}

void CommonAttributesShowUIControl::ShowHeroRoadAttributes() {
  rows.clear();
  AddPercentRows(PlayerManager::Instance()->HeroRoadAttributesModify());
}

// Takes the values as fractions: 0.15 becomes 15 with a percent sign, whatever the attribute's
// type. ShowAttributes instead lets the type choose the format.
void CommonAttributesShowUIControl::AddPercentRows(const AttributeMap& attributes) {
  for (const auto& [type, value] : attributes)
    rows.push_back({NameOf(type), GameUtil::GetFloatStr(value * 100.0f) + "%"});
}
