#pragma once
// What one fuzz input does, shared by the fuzz targets (fuzz/*.cpp) and the
// regression test that replays every input a fuzzer ever crashed on.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "battle/HeadlessBattle.h"
#include "core/ConfigTable.h"
#include "core/Enums.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "persistence/IUserDataAccess.h"
#include "persistence/LocalUserDataAccesser.h"
#include "player/PlayerManager.h"
#include "player/PlayerRecords.h"
#include "screens/BadgeUIManager.h"
#include "screens/BattleScreen.h"
#include "screens/ExploreUIControl.h"
#include "screens/GuardModeUIControl.h"
#include "screens/HeroRoadUIControl.h"
#include "screens/HomeUIControl.h"
#include "screens/JewelPanel.h"
#include "screens/PVPPanel.h"
#include "screens/RelicPanel.h"
#include "screens/RunesUIControl.h"
#include "screens/SceneLoader.h"
#include "screens/TipsUIControl.h"
#include "screens/UIChapterModeEntry.h"
#include "screens/UIEliteModeEntry.h"
#include "screens/UIModeUnlockChecker.h"
#include "screens/UIPopups.h"
#include "screens/UIStore.h"
#include "screens/guide/GuidePanel.h"
#include "screens/sound/SoundsManager.h"
#include "sim/SimClock.h"
#include "sim/SimInvariants.h"
#include "sim/SimPolicy.h"
#include "sim/Simulator.h"
#include "support/LanguageSetting.h"
#include "support/TextFormat.h"

namespace fuzz {

// A fault the sanitizers cannot see (a record that does not read back as
// itself) stops the fuzzer like a crash.
[[noreturn]] inline void Finding(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

// The engine, once per process: the build's data as resources, a scratch data
// folder (in memory where the machine has one) and a frozen clock.
class Workspace {
 public:
  static Workspace& Get() {
    static Workspace workspace;
    workspace.StartEngine();
    return workspace;
  }
  const std::string& DataDir() const { return dataDir_; }
  // A copy of the build's data that inputs may overwrite.
  const std::string& ResourcesDir() const { return resourcesDir_; }
  LocalUserDataAccesser& Store() { return *store_; }

  void WriteFile(const std::string& path, std::string_view bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Leaves the save folder empty for the next input.
  void ClearSaves() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(store_->userDataServerDirectory, ec)) {
      std::filesystem::remove_all(entry.path(), ec);
    }
  }

 private:
  Workspace() {
    namespace fs = std::filesystem;
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "chestbound-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Finding("no scratch folder");
    root_ = pattern;
    dataDir_ = root_ + "/data";
    resourcesDir_ = root_ + "/resources";
    fs::create_directories(dataDir_);
    fs::copy(CHESTBOUND_SOURCE_DATA_DIR, resourcesDir_, fs::copy_options::recursive);
    // A plain copy: the handler runs after the workspace itself is gone.
    static char root[4096];
    std::snprintf(root, sizeof root, "%s", root_.c_str());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    });
  }

  // Again whenever a host (a test) has started the engine on something else.
  void StartEngine() {
    if (Engine::IsRunning() && Engine::CurrentSettings().dataDir == dataDir_) return;
    Engine::Settings settings;
    settings.resourcesDir = resourcesDir_;
    settings.dataDir = dataDir_;
    settings.flushSaves = false;
    Engine::Start(settings);
    Engine::WallClock().SetFixed(1767600000LL * 1'000'000);  // 2026-01-05
    store_ = std::make_unique<LocalUserDataAccesser>(1);
  }

  std::string root_;
  std::string dataDir_;
  std::string resourcesDir_;
  std::unique_ptr<LocalUserDataAccesser> store_;
};

// A few seconds of frames, as the client steps them between taps.
inline void StepFrames(double seconds) {
  Engine::Scheduler& frames = Engine::Frames();
  for (double t = 0.0; t < seconds; t += 0.1) frames.Tick(HeadlessBattle::FrameTicks);
}

// The logic of every screen the client registers, on the game started from
// the saved record (the others new), as the client holds it: the main
// scene's shared widgets, then each screen opened, its frames stepped, its
// tabs tapped and closed; then a chapter battle on the battle screen. The
// facade's teardown saves what changed.
inline void OpenEveryScreen() {
  using Vandrel::QM::Core::BattleMode;
  SoundsManager sounds;
  PlayerManager player;
  if (!player.IsLive()) Finding("the facade did not start");
  TipsUIControl tips;
  UIPopups popups;
  GuidePanel guide;
  {
    SceneLoader boot;
    boot.Start();
    boot.Update();
  }
  HomeUIControl home;
  for (const auto& button : home.tapBottons) {
    button->OnClick();
    StepFrames(0.5);
  }
  for (const auto& tile : home.featureTiles) tile->OnClick();
  home.treasureUpgrade.ClickPage();
  StepFrames(1.0);
  home.treasureUpgrade.OnCloseBtnClick();
  {
    UIStore store;
    for (const UIStore::Tab tab : {UIStore::goldItem, UIStore::diamondItem, UIStore::dailyItem}) store.OnTabClick(tab);
    PVPPanel arena;
    ExploreUIControl explore;
    explore.Update();
    UIChapterModeEntry chapter;
    UIEliteModeEntry elite;
    for (const BattleMode mode :
         {BattleMode::ChapterMode, BattleMode::EliteMode, BattleMode::GuardMode, BattleMode::HeroRoadElite}) {
      UIModeUnlockChecker(mode).Initialize();
    }
    StepFrames(1.0);
  }
  {
    BadgeUIManager badges;
    badges.OnBadgeFunctionClick();
    RelicPanel relics;
    relics.OpenWindow();
    JewelPanel jewels;
    jewels.OpenWindow();
    RunesUIControl runes;
    runes.OnUpgradeTabClick();
    runes.OnBreakTabClick();
    runes.OnExploreTabClick();
    GuardModeUIControl guard;
    guard.OnOpenBtnClick();
    HeroRoadUIControl heroRoad;
    heroRoad.OnOpenBtnClick();
    StepFrames(1.0);
    relics.CloseWindow();
    jewels.CloseWindow();
  }
  BattleScreen battle;
  HeadlessBattle::Run(battle.director, BattleMode::ChapterMode, 600.0);
  StepFrames(1.0);
}

// The game started on the saved record (the others new) plays five simulated
// minutes with its default policy: screens' rules, battles, autosaves. A
// player the rules could not have made (each value in range, the values
// together not) stops the simulator's checks, which is no fault here.
inline void PlaySavedRecord() {
  Sim::SimClock clock(Engine::WallClock().NowUnixMicros());
  Sim::Simulator sim(clock, Sim::MakePolicy(Sim::DefaultPolicyName), Sim::ScheduleKind::Nonstop, 5.0 / 60.0);
  try {
    sim.Run();
  } catch (const Sim::InvariantViolation&) {
  }
}

// A record's key on the first line, then the bytes of its file; record or no
// record out, through the save store. What reads must save and read back as
// the same record.
inline void ReadRecordInput(std::string_view input) {
  const std::size_t newline = input.find('\n');
  if (newline == std::string_view::npos) return;
  const PlayerRecord* record = FindPlayerRecord(input.substr(0, newline));
  if (record == nullptr) return;
  Workspace& workspace = Workspace::Get();
  LocalUserDataAccesser& store = workspace.Store();
  workspace.WriteFile(store.GetPathByKeyName(record->key), input.substr(newline + 1));
  const std::optional<std::string> stored = store.ReadRecordText(record->key);
  if (const std::optional<std::string> text = stored ? record->reread(*stored) : std::nullopt) {
    if (!store.WriteRecordTexts({{record->key, *text}})) Finding("a record that read does not save");
    const std::optional<std::string> saved = store.ReadRecordText(record->key);
    if (!saved) Finding("a saved record does not read");
    if (record->reread(*saved) != text) Finding("a record does not read back as itself");
    OpenEveryScreen();
    PlaySavedRecord();
  }
  workspace.ClearSaves();
}

// A configuration table: the container, then every cell through each typed reader.
inline void ReadConfigTableInput(std::string_view bytes) {
  const auto json = ParseJson(bytes);
  if (!json) return;
  try {
    const ConfigTable table("Config/Fuzz", *json);
    for (const ConfigRow& row : table) {
      table.Find(row.Key());
      for (const auto& cell : row.Cells()) {
        const std::string& column = cell.first;
        const auto attempt = [&row, &column](auto read) {
          try {
            read(row, column);
          } catch (const ConfigError&) {
          }
        };
        attempt([](const ConfigRow& r, const std::string& c) { r.Int(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.Float(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.Read<IntRange>(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.Read<Vandrel::QM::Core::AttributeType>(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.ReadList<int>(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.ReadList<float>(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.ReadMinMax<float>(c); });
        attempt([](const ConfigRow& r, const std::string& c) { r.ReadPair<std::string, int>(c); });
        attempt([](const ConfigRow& r, const std::string& c) {
          r.ReadPairs<Vandrel::QM::Core::MaterialItemType, int>(c, ConfigRow::EmptyItems::Skip);
        });
      }
    }
  } catch (const ConfigError&) {
  }
}

// A localization table as the English table of the build; then every text is
// filled the way the screens fill them.
inline void ReadLocalizationInput(std::string_view bytes) {
  Workspace& workspace = Workspace::Get();
  workspace.WriteFile(Engine::Res().FilePath(LanguageSetting::TablePath(Localize::English)), bytes);
  LanguageSetting::Reset();
  LanguageSetting::SetLanguageAndRefresh(Localize::English);
  const auto json = ParseJson(bytes);
  if (!json || !json->is_object()) return;
  for (const auto& [key, value] : json->items()) {
    const std::string text = LanguageSetting::GetString(key);
    FormatText(text, {});
    FormatText(text, {-1234567, 2.5f, 1e300, "text"});
  }
}

}  // namespace fuzz
