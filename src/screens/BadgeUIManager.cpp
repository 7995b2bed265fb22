/*
 * Copies the player's badge state into plain display fields: an entry and an attribute line for
 * each badge, the proof counts and two tier areas. Opening the screen rebuilds all of it through
 * InitBadgeInfo. The detail pop-up gets the same method as its callback, so a change made there
 * can refill the screen behind it. The fields are a snapshot and go stale until the next call.
 */
#include "screens/BadgeUIManager.h"

#include "core/EnumNames.h"
#include "player/PlayerManager.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"

using Vandrel::QM::Core::AttributeType;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::ItemGrade;

namespace {

BadgeUIManager* gInstance = nullptr;

}  // namespace

BadgeUIManager* BadgeUIManager::Instance() { return gInstance; }

BadgeUIManager::BadgeUIManager() {
  gInstance = this;
  labels_.Add(TextKey::Common_Badge, &titleText);
  labels_.Add(TextKey::UI_HeroProofs, &proofsLabel);
}

BadgeUIManager::~BadgeUIManager() {
  // A screen built later has already taken the pointer over; the test keeps an older one's end
  // from clearing it.
  if (gInstance == this) gInstance = nullptr;
}

void BadgeUIManager::OnBadgeFunctionClick() {
  InitBadgeInfo();
  isOpen = true;
}

void BadgeUIManager::InitBadgeInfo() {
  const PlayerManager& player = *PlayerManager::Instance();
  heroProofBText = std::to_string(player.HeroProofBNumber());
  heroProofSText = std::to_string(player.HeroProofSNumber());
  heroProofSSRText = std::to_string(player.HeroProofSSRNumber());

  // One pass fills both lists, so an index means the same badge in each. A locked badge keeps its
  // attribute line, only hidden, which holds the two in step.
  entries.clear();
  attributeLines.clear();
  for (const auto& [type, badge] : player.BadgeInfo()) {
    entries.emplace_back().Show(*badge);
    AttributeLine& line = attributeLines.emplace_back();
    line.row.SetAttribute(type, badge->PropertyValue(), ValueShowType::Normal);
    line.shown = badge->isUnlock;
  }

  const ItemGrade minGrade = player.MinGrade();
  // At UR the next tier is hidden and at C the last one; a lowest grade between them shows both. A
  // hidden area keeps its old texts, so its shown flag must be tested first.
  nextTier.shown = minGrade < ItemGrade::UR;
  if (nextTier.shown) {
    const auto [grade, reached, total, bonus] = player.NotGainBadgeGradeBonus();
    ShowTier(nextTier,
             FormatText(LanguageSetting::GetString(TextKey::Badge_NextGrade), {EnumText(grade), reached, total}),
             bonus);
  }
  lastTier.shown = minGrade > ItemGrade::C;
  if (lastTier.shown) {
    const auto [grade, bonus] = player.GetHasGainBadgeGradeBonus();
    ShowTier(lastTier, FormatText(LanguageSetting::GetString(TextKey::Badge_LastGrade), {EnumText(grade)}), bonus);
  }
}

void BadgeUIManager::ShowTier(TierArea& area, std::string title, float bonus) {
  area.titleText = std::move(title);
  area.lines[0].SetAttribute(AttributeType::AttackPercent, bonus, ValueShowType::Normal);
  area.lines[1].SetAttribute(AttributeType::HealthPercent, bonus, ValueShowType::Normal);
  area.lines[2].SetAttribute(AttributeType::DefensePercent, bonus, ValueShowType::Normal);
}

void BadgeUIManager::OpenDetail(AttributeType badgeType) {
  const auto& badges = PlayerManager::Instance()->BadgeInfo();
  const auto found = badges.find(badgeType);
  // A type without a badge leaves the detail as it was.
  if (found == badges.end()) return;
  detail.InitForBadge(*found->second, [this] { InitBadgeInfo(); });
}
