/*
 * Works out what happened between the stored exit time and now and turns it into lines of text.
 * The constructor measures the absence, Fill reads the player's state once into away_, and
 * RefreshTexts builds the texts from away_ alone. A language change can thus rebuild them without
 * reading the player again. RememberExit supplies the time that a later start compares with.
 */
#include "screens/WelcomeBackPanel.h"

#include "core/DateTime.h"
#include "core/GameUtil.h"
#include "engine/Engine.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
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
  // Whole minutes, rounded down: 7,500 s gives 125 minutes, split into 2 hours and 5 minutes.
  const std::int64_t minutes = awayMicros / kMicrosPerSecond / 60;
  return Text(TextKey::UI_AwayFor, {Text(TextKey::UI_HoursMinutes, {minutes / 60, minutes % 60})});
}

}  // namespace

WelcomeBackPanel::WelcomeBackPanel() {
  const std::optional<std::int64_t> exit = UserDataManage::GetLastExitTime();
  if (!exit) return;
  const std::int64_t away = Engine::WallClock().NowUnixMicros() - *exit;
  // A clock set back gives a negative span, which also ends here; exactly 300 s passes.
  if (away < MinAwaySeconds * kMicrosPerSecond) return;
  Fill(away);
}

void WelcomeBackPanel::RememberExit() { UserDataManage::SetLastExitTime(Engine::WallClock().NowUnixMicros()); }

void WelcomeBackPanel::Fill(std::int64_t awayMicros) {
  PlayerManager& player = *PlayerManager::Instance();
  shown = true;
  away_.micros = awayMicros;
  // The upgrade finishes at the facade's next once-a-second check; the panel comes first.
  const TreasureUpgradeInfo& upgrade = player.CurTreasureUpgradeInfo();
  if (upgrade.isUpgrading) {
    away_.upgradeLevel = player.TreasureLv() + 1;
    away_.upgradeSecondsLeft = upgrade.UpgradeTimeLeft();
  }
  if (player.IsRuneUnlocked()) away_.essence = player.CheckCurrentRuneExplore();
  const DateTime exit = DateTime::Now() - TimeSpan(awayMicros * (TimeSpan::TicksPerSecond / kMicrosPerSecond));
  // Compares calendar dates, not a span of 24 hours: closing at 23:50 and opening at 00:10 is a
  // new day.
  away_.newDay = exit.Date() != DateTime::Today();
  away_.newWeek = exit < GameUtil::WeekStartTime();
  RefreshTexts();
}

void WelcomeBackPanel::RefreshTexts() {
  titleText = LanguageSetting::GetString(TextKey::UI_WelcomeBack);
  closeText = LanguageSetting::GetString(TextKey::UI_Continue);
  awayText = AwayText(away_.micros);
  // Emptied first, or each language change would add the same lines again.
  lines.clear();
  if (away_.upgradeLevel > 0) {
    // No time left counts as done, even though the player's level may not have been raised yet.
    lines.push_back(away_.upgradeSecondsLeft <= 0.0f
                        ? Text(TextKey::UI_WelcomeUpgradeDone, {away_.upgradeLevel})
                        : Text(TextKey::UI_WelcomeUpgradeLeft,
                               {away_.upgradeLevel, TreasureUpgradeUIControl::TimeText(away_.upgradeSecondsLeft)}));
  }
  if (away_.essence >= 1) lines.push_back(Text(TextKey::UI_WelcomeEssence, {away_.essence}));
  if (away_.newDay) lines.push_back(LanguageSetting::GetString(TextKey::UI_WelcomeNewDay));
  if (away_.newWeek) lines.push_back(LanguageSetting::GetString(TextKey::UI_WelcomeNewWeek));
}
