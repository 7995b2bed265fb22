#include "screens/WelcomeBackPanel.h"

#include "core/DateTime.h"
#include "core/GameUtil.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "screens/TreasureUpgradeUIControl.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"
#include "support/TextKeys.h"
#include "support/UserDataManage.h"

using Vandrel::QM::Core::GameUtil;

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;

std::string Text(const char* key, std::initializer_list<FormatArg> args) {
  return FormatText(LanguageSetting::GetString(key), args);
}

std::string AwayText(std::int64_t awayMicros) {
  const std::int64_t minutes = awayMicros / kMicrosPerSecond / 60;
  return Text(TextKey::UI_AwayFor, {Text(TextKey::UI_HoursMinutes, {minutes / 60, minutes % 60})});
}

}  // namespace

WelcomeBackPanel::WelcomeBackPanel() {
  const std::optional<std::int64_t> exit = UserDataManage::GetLastExitTime();
  if (!exit) return;
  const std::int64_t away = Engine::WallClock().NowUnixMicros() - *exit;
  if (away < MinAwaySeconds * kMicrosPerSecond) return;
  Fill(away);
}

void WelcomeBackPanel::RememberExit() { UserDataManage::SetLastExitTime(Engine::WallClock().NowUnixMicros()); }

void WelcomeBackPanel::Fill(std::int64_t awayMicros) {
  PlayerManager& player = *PlayerManager::Instance();
  shown = true;
  titleText = LanguageSetting::GetString(TextKey::UI_WelcomeBack);
  closeText = LanguageSetting::GetString(TextKey::UI_Continue);
  awayText = AwayText(awayMicros);

  // The upgrade finishes at the facade's next once-a-second check; the panel comes first.
  const TreasureUpgradeInfo& upgrade = player.CurTreasureUpgradeInfo();
  if (upgrade.isUpgrading) {
    const int next = player.TreasureLv() + 1;
    const float left = upgrade.UpgradeTimeLeft();
    lines.push_back(left <= 0.0f
                        ? Text(TextKey::UI_WelcomeUpgradeDone, {next})
                        : Text(TextKey::UI_WelcomeUpgradeLeft, {next, TreasureUpgradeUIControl::TimeText(left)}));
  }
  if (player.IsRuneUnlocked()) {
    if (const int essence = player.CheckCurrentRuneExplore(); essence >= 1) {
      lines.push_back(Text(TextKey::UI_WelcomeEssence, {essence}));
    }
  }
  const DateTime exit = DateTime::Now() - TimeSpan(awayMicros * (TimeSpan::TicksPerSecond / kMicrosPerSecond));
  if (exit.Date() != DateTime::Today()) lines.push_back(LanguageSetting::GetString(TextKey::UI_WelcomeNewDay));
  if (exit < GameUtil::WeekStartTime()) lines.push_back(LanguageSetting::GetString(TextKey::UI_WelcomeNewWeek));
}
