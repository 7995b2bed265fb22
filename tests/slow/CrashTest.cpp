// The game saving in a tight loop is killed at random moments, and saves on a
// full disk: every record must read afterwards, as the save before or the
// save under way, never replaced by its default.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "SaveFaultFixture.h"
#include "persistence/LocalUserDataAccesser.h"

using namespace reliability;
using Vandrel::QM::Core::MaterialItemType;

namespace {

using Clock = std::chrono::steady_clock;

// One step of play that changes several records: a chest opened and its item
// equipped or sold, a coin gained.
void Play(PlayerManager& player, int step) {
  if (player.ChestNumber() == 0) player.AddMaterialItem(MaterialItemType::Chest, 1000);
  if (const auto item = player.OpenChest()) {
    if (step % 2 == 0) {
      player.EquipItem(item);
    } else {
      player.SellItem(*item);
    }
  }
  player.AddMaterialItem(MaterialItemType::Coin, 1);
}

// Waits, at most a few seconds, until the condition holds.
template <class Condition>
bool WaitFor(Condition condition) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  return true;
}

class CrashTest : public SaveFaultTest {
 protected:
  void SetUp() override {
    SaveFaultTest::SetUp();
    trace = SaveTrace::Create();
    ASSERT_NE(trace, nullptr);
    store = std::make_unique<LocalUserDataAccesser>(1);
    SyncTraceWithFiles();
    ASSERT_EQ(trace->count, kRecordCount);
  }
  void TearDown() override {
    SaveTrace::Destroy(trace);
    SaveFaultTest::TearDown();
  }

  // The files as they are now are both the old and the new state of each record.
  void SyncTraceWithFiles() {
    for (const auto& [name, content] : Files()) {
      if (!name.ends_with(".json")) continue;
      const std::string key = name.substr(0, name.size() - 5);
      const auto text = store->ReadRecordText(key);
      ASSERT_TRUE(text) << name;
      SaveTrace::Record& record = trace->Slot(key);
      record.before = record.after = Fnv1a(*text);
    }
  }

  // Runs the game in a child that plays and saves until it is killed.
  pid_t StartSavingChild() {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::alarm(30);  // never outlive the test
    GameLog::SetSink(nullptr);
    GameLog::SetEnabled(false);
    PlayerManager player;
    player.userDataAccesser = std::make_unique<TracingStore>(std::move(player.userDataAccesser), *trace);
    for (int step = 0;; ++step) {
      Play(player, step);
      static_cast<void>(player.SaveData());  // killed while saving; the parent reads what is on disk
    }
  }

  SaveTrace* trace = nullptr;
  std::unique_ptr<LocalUserDataAccesser> store;
};

}  // namespace

TEST_F(CrashTest, EveryRecordReadsAsThePreviousOrTheNewSaveAfterEachKill) {
  constexpr int kKills = 200;
  std::mt19937 rng(20260105);
  // The kill lands anywhere in a save of the late-game player (which takes
  // about a millisecond here), or between two saves.
  std::uniform_int_distribution<int> delayMicros(0, 2500);
  std::uniform_int_distribution<int> savesFirst(1, 3);
  int killedMidSave = 0;
  int recordsNew = 0;
  int recordsOld = 0;
  int tempsLeft = 0;
  const auto start = Clock::now();
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_LT(Clock::now() - start, std::chrono::seconds(150)) << "after " << kill << " kills";
    const std::uint64_t started = trace->savesStarted;
    const pid_t child = StartSavingChild();
    ASSERT_GT(child, 0);
    const std::uint64_t wanted = started + static_cast<std::uint64_t>(savesFirst(rng));
    ASSERT_TRUE(WaitFor([&] { return trace->savesStarted >= wanted; })) << "the child does not save";
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ": status " << status;
    if (trace->savesStarted != trace->savesDone) ++killedMidSave;

    // Each record file holds the text of the save before or of the save under way.
    for (const auto& [name, content] : Files()) {
      ASSERT_EQ(name.find("unreadable"), std::string::npos) << "kill " << kill;
      if (name.find(".tmp-") != std::string::npos) ++tempsLeft;
    }
    ASSERT_EQ(trace->count, kRecordCount);
    for (std::size_t i = 0; i < trace->count; ++i) {
      const SaveTrace::Record& record = trace->records[i];
      const auto text = store->ReadRecordText(record.key);
      ASSERT_TRUE(text) << "kill " << kill << ": record \"" << record.key << "\" is gone";
      const std::uint64_t hash = Fnv1a(*text);
      ASSERT_TRUE(hash == record.before || hash == record.after)
          << "kill " << kill << ": record \"" << record.key << "\" is neither the previous nor the new save";
      if (record.before != record.after) ++(hash == record.after ? recordsNew : recordsOld);
    }
    // The game starts on the folder and reads all fourteen records.
    errors.clear();
    {
      PlayerManager player;
      ASSERT_TRUE(player.IsLive());
    }
    ASSERT_EQ(errors, std::vector<std::string>{}) << "kill " << kill;
    ASSERT_EQ(StrayFiles(Files()), std::vector<std::string>{})
        << "kill " << kill << ": the game removed the temporary files";
    SyncTraceWithFiles();
  }
  // The kills must have hit saves in progress, or the test proves nothing.
  EXPECT_GT(killedMidSave, kKills / 4);
  EXPECT_GT(recordsNew, 0);
  EXPECT_GT(recordsOld, 0);
  EXPECT_GT(tempsLeft, 0);
  std::printf(
      "%d kills, %d during a save; records caught half-saved: %d already new, %d still old; %d temporary files "
      "left by killed saves, all removed at the next start\n",
      kKills, killedMidSave, recordsNew, recordsOld, tempsLeft);
}

// A full disk, simulated by a file-size limit in the child: writing a record's
// temporary file fails with EFBIG (SIGXFSZ ignored, so the write returns an
// error instead of killing the game).
TEST_F(CrashTest, ASaveOnAFullDiskFailsVisiblyAndLeavesTheOldFilesWhole) {
  std::vector<std::size_t> sizes;
  for (const auto& [name, content] : Files()) sizes.push_back(content.size());
  std::sort(sizes.begin(), sizes.end());
  // Nothing fits; the small records fit but a large one does not.
  for (const rlim_t limit : {rlim_t{0}, static_cast<rlim_t>(sizes[sizes.size() / 2])}) {
    const auto before = Files();
    trace->savesFailed = 0;
    trace->savesDone = 0;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(30);
      ::signal(SIGXFSZ, SIG_IGN);
      errors.clear();
      PlayerManager player;
      player.userDataAccesser = std::make_unique<TracingStore>(std::move(player.userDataAccesser), *trace);
      for (int step = 0; step < 20; ++step) Play(player, step);
      rlimit fileSize{};
      ::getrlimit(RLIMIT_FSIZE, &fileSize);
      const rlim_t unlimited = fileSize.rlim_cur;
      fileSize.rlim_cur = limit;
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
      const SaveResult failed = player.SaveData();
      const bool logged = !errors.empty() && errors.back().find("File too large") != std::string::npos;
      // Wait for the parent to look at the files, then save with space again.
      ++trace->savesDone;
      while (trace->savesDone < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      fileSize.rlim_cur = unlimited;
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
      const bool savedAgain = player.SaveData().ok && player.FailedSaveCount() == 1;
      ::_exit(failed.ok ? 1 : !logged ? 2 : !savedAgain ? 3 : 0);
    }
    ASSERT_TRUE(WaitFor([&] { return trace->savesDone >= 1; }));
    EXPECT_EQ(trace->savesFailed, 1u) << "limit " << limit;
    EXPECT_NE(std::string(trace->lastError).find("File too large"), std::string::npos) << trace->lastError;
    EXPECT_EQ(Files(), before) << "limit " << limit << ": every old file is whole and no temporary file is left";
    ++trace->savesDone;
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "limit " << limit << ": the failure is reported and logged, and the next save works (status " << status
        << ")";
    const auto after = Files();
    EXPECT_EQ(StrayFiles(after), std::vector<std::string>{});
    EXPECT_NE(after, before) << "the save with space wrote the new state";
    SyncTraceWithFiles();
    {
      PlayerManager player;
      EXPECT_TRUE(player.IsLive());
    }
  }
}
