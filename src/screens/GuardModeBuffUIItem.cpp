/*
 * Shows one buff option and keeps its selection mark through a shared event. A click does not set
 * the mark directly: it broadcasts the index, and each listening item compares that with its own,
 * so choosing one unmarks the others.
 */
#include "screens/GuardModeBuffUIItem.h"

#include "core/EventCenter.h"
#include "core/GameUtil.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;
using Vandrel::QM::Core::EnumText;
using Vandrel::QM::Core::GameUtil;

GuardModeBuffUIItem::GuardModeBuffUIItem(std::int32_t buffIndex) : index(buffIndex) {
  EventCenter::AddListener(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, this,
                           &GuardModeBuffUIItem::OnChangeBuffIndex);
}

GuardModeBuffUIItem::~GuardModeBuffUIItem() {
  EventCenter::RemoveListenerIfPresent(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, this,
                                       &GuardModeBuffUIItem::OnChangeBuffIndex);
}

void GuardModeBuffUIItem::Initialize(const GuardBuffInfo& buff) {
  // The attribute's name builds both the picture path and the language key, so a renamed attribute
  // needs both to follow.
  const std::string attribute = EnumText(buff.AttributeType);
  picturePath = PicturePrefix + attribute;
  framePath = FramePrefix + EnumText(buff.ItemGradeType);
  // AttributeNum is a fraction: 0.15 is formatted as 15 before the percent sign.
  text = FormatText("{0} +{1}%", {LanguageSetting::GetString("AttributeName_" + attribute),
                                  GameUtil::GetFloatStr(buff.AttributeNum * 100.0f)});
}

void GuardModeBuffUIItem::OnClick() const {
  EventCenter::Broadcast(EGameEvent::eGameEvent_ChangeGuardModeBuffIndex, index);
}

void GuardModeBuffUIItem::OnChangeBuffIndex(std::int32_t buffIndex) { isSelected = buffIndex == index; }
