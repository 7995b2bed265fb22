/*
 * Follows a player facade from its first start to its end: loading or creating the record files,
 * saving on a timer, on pause and on exit, and recovering from failed writes. Most tests change
 * the coins in memory, trigger a save and then read the level record's file back from disk.
 * Explicit saves report their result at once, while autosaves are handed to a writer and their
 * result is picked up on a later frame. Only one facade is live at a time, so a test that needs
 * several ends each before it makes the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/EGameEvent.h"
#include "core/EventCenter.h"
#include "engine/FileUtil.h"
#include "persistence/FileSignUtil.h"
#include "persistence/IUserDataAccess.h"
#include "persistence/SaveWriter.h"
#include "player/BaseDataManager.h"
#include "player/ItemManager.h"
#include "player/PlayerManager.h"
#include "player/TreasureManager.h"
#include "testsupport/TestEnv.h"

namespace fs = std::filesystem;
using Vandrel::Game::Common::Callback;
using Vandrel::Game::Common::EGameEvent;
using Vandrel::Game::Common::EventCenter;

namespace {

// Events that the live facade listens to itself. Their listener counts show whether another facade
// added or removed anything.
constexpr EGameEvent kFacadeEvents[] = {EGameEvent::eGameEvent_ChapterModeLevelPassed,
                                        EGameEvent::eGameEvent_EliteModeLevelPassed,
                                        EGameEvent::eGameEvent_GuardModeLevelPassed,
                                        EGameEvent::eGameEvent_HeroModeRoomClear, EGameEvent::eGameEvent_EquipChange};

class PlayerLifecycleTest : public TestEnv {
 protected:
  // The player goes first because its end saves, which still needs the data folder and the
  // environment. The bus is then emptied, so no listener survives into the next test.
  void TearDown() override {
    player.reset();
    EventCenter::Cleanup();
    TestEnv::TearDown();
  }

  fs::path Folder() const { return fs::path(dataDir) / "UserData" / "Server_1"; }
  fs::path RecordFile(const std::string& key) const { return Folder() / (key + ".json"); }
  // Lists whatever lies in the folder, not just expected names, so comparing two sets also reveals
  // a stray file.
  std::set<std::string> FileNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder())) names.insert(entry.path().filename().string());
    return names;
  }

  // The coins as saved in the level record's file, once the saves handed over are written.
  int SavedCoins() const {
    // Without this wait the read could come before a pending write and return the old coins.
    SaveWriter::WaitForAllWriters();
    const std::string content = Engine::ReadWholeFile(RecordFile(BaseDataManager::UserDataKey).string()).value();
    const auto plain = FileSignUtil::DecryptBytesFromBytes_Aes(AsBytes(content), FileSignUtil::aesKey());
    return ParseRecordText(AsText(plain))->at("coinNum").get<int>();
  }

  // Access through the record's slot counts as a change, even when the same number is set again.
  // The save then compares the text to decide whether the file needs writing.
  void SetCoins(int coins) { player->baseDataManager->coinNum = coins; }

  // A folder where the level record's temporary file goes makes its writes fail.
  fs::path BlockLevelRecordWrite() const {
    // Must match the name the writer picks, process id included, or the write would go through.
    const fs::path blocker = RecordFile(BaseDataManager::UserDataKey).string() + ".tmp-" + std::to_string(::getpid());
    fs::create_directory(blocker);
    return blocker;
  }

  std::unique_ptr<PlayerManager> player;
};

}  // namespace

TEST_F(PlayerLifecycleTest, AFirstStartWritesADefaultFileForEveryRecord) {
  ASSERT_FALSE(fs::exists(dataDir + "/UserData"));
  player = std::make_unique<PlayerManager>();
  EXPECT_EQ(PlayerManager::Instance(), player.get());
  // Taken before any explicit save, so the comparison below can tell files made by loading from
  // files made by saving.
  const std::set<std::string> loaded = FileNames();
  for (const char* key : {BaseDataManager::UserDataKey, ItemManager::UserDataKey, TreasureManager::UserDataKey}) {
    EXPECT_TRUE(loaded.contains(key + std::string(".json"))) << key;
  }
  EXPECT_EQ(SavedCoins(), BaseDataManager::Default().coinNum);
  EXPECT_EQ(player->SaveCount(), 0) << "the defaults are written by loading, not by a save";

  ASSERT_TRUE(player->SaveData());
  EXPECT_EQ(FileNames(), loaded) << "loading wrote a file for every record that a save writes";
}

TEST_F(PlayerLifecycleTest, AnUnreadableRecordIsKeptAsideAndReplacedByTheDefault) {
  fs::create_directories(Folder());
  std::ofstream(RecordFile(BaseDataManager::UserDataKey)) << "not a save";
  player = std::make_unique<PlayerManager>();
  // The name ends in a date and time, which can be written out here only because the test clock
  // stands at a known moment.
  const fs::path kept = Folder() / "BaseDataManager.json.unreadable-20260105-090000";
  EXPECT_EQ(Engine::ReadWholeFile(kept.string()), "not a save");
  EXPECT_EQ(SavedCoins(), BaseDataManager::Default().coinNum);
  EXPECT_EQ(player->CoinNumber(), BaseDataManager::Default().coinNum);
}

TEST_F(PlayerLifecycleTest, AClockOutsideTheCalendarReadsAsItsNearestEndAndTheGamePlaysOn) {
  // In microseconds these are about 9,500 years forward and 2,200 years back.
  for (const std::int64_t micros : {std::int64_t{300'000'000'000'000'000}, std::int64_t{-70'000'000'000'000'000}}) {
    Engine::WallClock().SetFixed(micros);
    const DateTime now = DateTime::Now();
    // Adding 366 days must work at both ends: at the top the year stays 9999, and from the first
    // day of year 1 it reaches year 2.
    EXPECT_GT(now.AddDays(366).Year(), micros > 0 ? 9998 : 1);
    player = std::make_unique<PlayerManager>();
    StepFrames(1, 0.1f);
    EXPECT_TRUE(player->SaveData());
    // Ends the player while the odd clock is still set, so the exit save runs under it too. It
    // also has to be gone before the next pass, since assigning a new facade would construct it
    // while the old one is live.
    player.reset();
  }
}

TEST_F(PlayerLifecycleTest, ASecondFacadeChangesNothing) {
  player = std::make_unique<PlayerManager>();
  SetCoins(77);
  {
    // Scoped so that its destructor has run before the checks that follow.
    PlayerManager second;
    EXPECT_FALSE(second.IsLive());
    EXPECT_EQ(second.userDataAccesser, nullptr) << "it loads nothing";
    EXPECT_EQ(PlayerManager::Instance(), player.get());
  }
  EXPECT_EQ(PlayerManager::Instance(), player.get()) << "its end does not touch the instance";
  // Two listeners would mean the second facade registered itself, none that its end removed those
  // of the first.
  for (const EGameEvent event : kFacadeEvents) EXPECT_EQ(EventCenter::ListenerCount(event), 1u);
  EXPECT_EQ(player->SaveCount(), 0);
  EXPECT_NE(SavedCoins(), 77) << "neither it nor its end saved";
  EXPECT_EQ(player->CoinNumber(), 77);
}

TEST_F(PlayerLifecycleTest, TeardownClearsTheInstanceEmptiesTheBusAndSaves) {
  player = std::make_unique<PlayerManager>();
  int screenCalls = 0;
  enum class Tag { Screen };
  // The test never removes this listener itself; the end of the facade has to do it.
  EventCenter::AddListener(EGameEvent::eGameEvent_OpenChest,
                           Callback<>(&screenCalls, Tag::Screen, [&screenCalls] { ++screenCalls; }));
  SetCoins(55);
  player.reset();

  EXPECT_EQ(PlayerManager::Instance(), nullptr);
  EXPECT_TRUE(EventCenter::IsEmpty());
  EventCenter::Broadcast(EGameEvent::eGameEvent_OpenChest);
  EXPECT_EQ(screenCalls, 0);
  EXPECT_EQ(SavedCoins(), 55);

  // The old facade is gone, so 55 can only come from the files.
  player = std::make_unique<PlayerManager>();
  EXPECT_EQ(player->CoinNumber(), 55) << "a restart reads the saved records";
}

TEST_F(PlayerLifecycleTest, AutosaveRunsOnceWhenFrameTimeReaches120Seconds) {
  const struct {
    float dt;
    int framesTo120;
  } cases[] = {{0.1f, 1200}, {1.0f / 60.0f, 7200}, {0.016f, 7500}, {0.25f, 480}};
  // Each pair multiplies to 120 s, for example 0.016 x 7500. Steps such as 0.1 have no exact
  // binary form, so a timer that simply summed floats could fire a frame early or late.
  for (const auto& c : cases) {
    player = std::make_unique<PlayerManager>();
    // The frame count doubles as the coin amount. It differs in each case, so a file left by the
    // previous case cannot pass for a new save.
    SetCoins(c.framesTo120);
    StepFrames(c.framesTo120 - 1, c.dt);
    EXPECT_EQ(player->SaveCount(), 0) << c.dt;
    StepFrames(1, c.dt);
    EXPECT_EQ(player->SaveCount(), 1) << c.dt;
    EXPECT_EQ(SavedCoins(), c.framesTo120) << c.dt;
    StepFrames(c.framesTo120 - 1, c.dt);
    EXPECT_EQ(player->SaveCount(), 1) << c.dt << ": the timer restarts from 0";
    player.reset();
  }
}

TEST_F(PlayerLifecycleTest, AutosaveComesOnTheFrameAt120SecondsAtEveryCommonRate) {
  for (const int fps : {24, 25, 30, 48, 50, 60, 90, 100, 120, 144}) {
    player = std::make_unique<PlayerManager>();
    // One frame short of 120 s: at 24 fps that is 2879 frames, and the 2880th must save.
    StepExactFrames(120 * fps - 1, Engine::TicksPerFrame(fps));
    EXPECT_EQ(player->SaveCount(), 0) << fps << " fps";
    StepExactFrames(1, Engine::TicksPerFrame(fps));
    EXPECT_EQ(player->SaveCount(), 1) << fps << " fps";
    player.reset();
  }
}

TEST_F(PlayerLifecycleTest, TheAutosaveTimerDropsTheOvershoot) {
  player = std::make_unique<PlayerManager>();
  StepFrames(3, 50.0f);  // 150 s: saves, and starts again from 0
  EXPECT_EQ(player->SaveCount(), 1);
  StepFrames(2, 50.0f);  // 100 s since: an overshoot carried over would have saved
  EXPECT_EQ(player->SaveCount(), 1);
  // The timer stood at 100 s and now reaches 150. With the 30 s overshoot of the first save kept,
  // it would have fired one step earlier, at 130.
  StepFrames(1, 50.0f);
  EXPECT_EQ(player->SaveCount(), 2);
}

TEST_F(PlayerLifecycleTest, PausingSavesAndResumingDoesNot) {
  player = std::make_unique<PlayerManager>();
  SetCoins(12);
  // The resume call comes first, while the count is still 0, so a save made by it would show.
  player->OnApplicationPause(false);
  EXPECT_EQ(player->SaveCount(), 0);
  player->OnApplicationPause(true);
  EXPECT_EQ(player->SaveCount(), 1);
  EXPECT_EQ(SavedCoins(), 12);
}

TEST_F(PlayerLifecycleTest, AFailedSaveIsReportedKeepsTheOldFilesAndIsRetried) {
  player = std::make_unique<PlayerManager>();
  // Read before the blocker exists, as the value the file must still hold after the failed save.
  const int savedBefore = SavedCoins();
  SetCoins(31);
  const fs::path blocker = BlockLevelRecordWrite();

  const SaveResult result = player->SaveData();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("BaseDataManager.json"), std::string::npos) << result.error;
  EXPECT_EQ(player->FailedSaveCount(), 1);
  EXPECT_EQ(SavedCoins(), savedBefore);

  fs::remove(blocker);
  StepFrames(120, 1.0f);
  // SaveCount counts attempts, so the failed save is the first and the autosave after 120 s the
  // second. The retry needs no new change to the record.
  EXPECT_EQ(player->SaveCount(), 2);
  EXPECT_EQ(player->FailedSaveCount(), 1);
  EXPECT_EQ(SavedCoins(), 31);
}

// A save replaces only the files whose record changed; an unchanged game's
// saves (the autosave, the exit save) replace none.
TEST_F(PlayerLifecycleTest, ASaveWritesOnlyTheRecordsThatChanged) {
  // A replaced file is a new one.
  const auto fileNumbers = [this] {
    std::map<std::string, ino_t> numbers;
    for (const auto& entry : fs::directory_iterator(Folder())) {
      struct stat info {};
      ::stat(entry.path().c_str(), &info);
      // The new content goes to a temporary file while the old file still exists, so the two
      // cannot share an inode number. An unchanged number means the file was left alone.
      numbers[entry.path().filename().string()] = info.st_ino;
    }
    return numbers;
  };
  player = std::make_unique<PlayerManager>();
  ASSERT_TRUE(player->SaveData());  // the records that loading filled in from the tables
  const auto loaded = fileNumbers();
  StepFrames(120, 1.0f);
  // The save ran and was counted even though it replaced no file.
  EXPECT_EQ(player->SaveCount(), 2);
  EXPECT_EQ(fileNumbers(), loaded) << "nothing changed, nothing is written";

  SetCoins(31);
  ASSERT_TRUE(player->SaveData());
  const auto saved = fileNumbers();
  const std::string changed = BaseDataManager::UserDataKey + std::string(".json");
  EXPECT_NE(saved.at(changed), loaded.at(changed));
  EXPECT_EQ(SavedCoins(), 31);
  for (const auto& [name, number] : loaded) {
    if (name != changed) {
      EXPECT_EQ(saved.at(name), number) << name << " is not written";
    }
  }

  SetCoins(31);  // counted, but the text is the one written
  player.reset();
  EXPECT_EQ(fileNumbers(), saved) << "the exit save of an unchanged game writes nothing";
}

// A change made behind the record's slot is found by the check that the
// simulator and the facade tests run.
TEST_F(PlayerLifecycleTest, AChangeThatWasNotCountedIsFound) {
  player = std::make_unique<PlayerManager>();
  EXPECT_EQ(player->FindUnmarkedChange(), std::nullopt);
  // Unmarked gives the record without counting a change, which is the mistake that
  // FindUnmarkedChange reports by the record's key. MarkChanged below brings the count back in
  // line.
  player->baseDataManager.Unmarked().gemNum += 5;
  EXPECT_EQ(player->FindUnmarkedChange(), std::optional<std::string>(BaseDataManager::UserDataKey));
  player->baseDataManager.MarkChanged();
  EXPECT_EQ(player->FindUnmarkedChange(), std::nullopt);
}

TEST_F(PlayerLifecycleTest, AFailedAutosaveIsReportedOnTheNextFrameAndRetriedAtTheNextAutosave) {
  player = std::make_unique<PlayerManager>();
  const int savedBefore = SavedCoins();
  SetCoins(32);
  const fs::path blocker = BlockLevelRecordWrite();
  const Engine::Ticks frame = Engine::TicksPerFrame(60);

  // Sets the timer one frame short of the limit, so the next frame triggers the autosave without
  // stepping through two minutes.
  player->addTime = player->saveTime - frame;
  StepExactFrames(1, frame);  // the autosave is handed to the writer; the frame goes on
  EXPECT_EQ(player->SaveCount(), 1);
  EXPECT_EQ(player->FailedSaveCount(), 0);
  // SavedCoins also waits for the writer. The failure is therefore certain to be known when the
  // next frame looks for it; without the wait that check would depend on timing.
  EXPECT_EQ(SavedCoins(), savedBefore);
  StepExactFrames(1, frame);
  EXPECT_EQ(player->FailedSaveCount(), 1);
  EXPECT_FALSE(player->LastSaveResult().ok);
  EXPECT_NE(player->LastSaveResult().error.find("BaseDataManager.json"), std::string::npos);

  fs::remove(blocker);
  // One frame has already passed since the last autosave, so the next one falls on the 7199th of
  // these 7200 frames.
  StepExactFrames(120 * 60, frame);
  EXPECT_EQ(player->SaveCount(), 2);
  EXPECT_EQ(SavedCoins(), 32);
  // Gives the facade a frame to pick up the result of the retry, which replaces the failed one
  // while the failure count stays.
  StepExactFrames(1, frame);
  EXPECT_EQ(player->FailedSaveCount(), 1);
  EXPECT_TRUE(player->LastSaveResult().ok);
}
