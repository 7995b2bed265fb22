/*
 * Turns a reward into the texts, icon, frame and effect flag its widget shows, replacing whatever
 * was shown before.
 */
#include "battle/UIRewardItem.h"

#include "support/CountText.h"

using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::RewardItem;

void UIRewardItem::Initialize(const RewardItem& rewardItem, bool isEffectEnabled) {
  numberText = ShortCount(rewardItem.number);
  exactText = ExactCount(rewardItem.number);
  iconPath = rewardItem.GetIconPath();
  hintType = rewardItem.rewardItemType;
  // Only special rewards get a frame by grade; for others the grade is not read.
  backgroundPath = rewardItem.isSpecial ? GradeFramePrefix + EnumText(rewardItem.specialItemGrade) : PlainFrame;
  isEffectShown = isEffectEnabled;
}

void UIRewardItem::Initialize(const std::vector<RewardItem>& rewardItems, bool isEffectEnabled) {
  for (const RewardItem& rewardItem : rewardItems) Initialize(rewardItem, isEffectEnabled);
}
