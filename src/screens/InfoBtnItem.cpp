/*
 * Maps the button's InfoType to a pair of text keys and broadcasts the two localized texts,
 * leaving the display to whoever listens for the event.
 */
#include "screens/InfoBtnItem.h"

#include <string>

#include "core/EventCenter.h"
#include "support/LanguageSetting.h"
#include "support/TextKeys.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

// Holds keys rather than texts, so the strings are looked up at each click in the language set at
// that time.
struct InfoKeys {
  InfoType type;
  const char* title;
  const char* detail;
};

constexpr InfoKeys kInfoKeys[] = {
    {InfoType::Jewel, TextKey::Common_Jewel, TextKey::Jewel_Detail},
    {InfoType::Rune, TextKey::Common_Rune, TextKey::Rune_Detail},
    {InfoType::Badge, TextKey::Common_Badge, TextKey::Badge_Detail},
    {InfoType::Relic, TextKey::Common_Relic, TextKey::Relic_Detail},
    {InfoType::EliteMode, TextKey::Common_EliteModeName, TextKey::EliteMode_Detail},
    {InfoType::GuardMode, TextKey::Common_GuardModeName, TextKey::GuardMode_Detail},
    {InfoType::HeroRoadMode, TextKey::Common_HeroRoadModeName, TextKey::HeroRoadMode_Detail},
    {InfoType::AttributesIntro, TextKey::Common_AttributesIntro_Title, TextKey::Common_AttributesIntro_Detail},
};

}  // namespace

void InfoBtnItem::OnClick() const {
  for (const InfoKeys& keys : kInfoKeys) {
    // A type without a row in kInfoKeys falls out of the loop and broadcasts nothing, so a new
    // InfoType needs its row here.
    if (keys.type != infoType) continue;
    EventCenter::Broadcast(EGameEvent::eGameEvent_ShowFunctionDetail, LanguageSetting::GetString(keys.title),
                           LanguageSetting::GetString(keys.detail));
    return;
  }
}
