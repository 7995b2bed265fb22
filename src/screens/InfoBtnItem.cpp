/*
 * Turns a click into one broadcast: the button's InfoType is looked up in a constant table of
 * language keys, and the localized title and detail are sent to the listeners.
 */
#include "screens/InfoBtnItem.h"

#include <string>

#include "core/EventCenter.h"
#include "support/LanguageSetting.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

struct InfoKeys {
  InfoType type;
  const char* title;
  const char* detail;
};

// Rows are found by their type, not by position, so their order is free. A type without a row
// makes the click do nothing.
constexpr InfoKeys kInfoKeys[] = {
    {InfoType::Jewel, "Common_Jewel", "Jewel_Detail"},
    {InfoType::Rune, "Common_Rune", "Rune_Detail"},
    {InfoType::Badge, "Common_Badge", "Badge_Detail"},
    {InfoType::Relic, "Common_Relic", "Relic_Detail"},
    {InfoType::EliteMode, "Common_EliteModeName", "EliteMode_Detail"},
    {InfoType::GuardMode, "Common_GuardModeName", "GuardMode_Detail"},
    {InfoType::HeroRoadMode, "Common_HeroRoadModeName", "HeroRoadMode_Detail"},
    {InfoType::AttributesIntro, "Common_AttributesIntro_Title", "Common_AttributesIntro_Detail"},
};

}  // namespace

void InfoBtnItem::OnClick() const {
  for (const InfoKeys& keys : kInfoKeys) {
    if (keys.type != infoType) continue;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowFunctionDetail, LanguageSetting::GetString(keys.title),
                           LanguageSetting::GetString(keys.detail));
    // One row answers the click; leaving here keeps it to a single broadcast.
    return;
  }
}
