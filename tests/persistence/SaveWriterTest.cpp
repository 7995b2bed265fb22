/*
 * Tests the queue between callers that hand over saves and the writer that puts them on disk.
 * FakeDisk takes the place of the disk: it can hold the first write so that later saves pile up
 * behind it, and it can fail a given number of writes. A test submits records, waits for the
 * writer and then compares the list of writes with what should have been merged. The last test
 * uses a real store to check the hand-over at teardown.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "persistence/LocalUserDataAccesser.h"
#include "persistence/SaveWriter.h"
#include "testsupport/TestEnv.h"

namespace {

// A write function that records what it was given, can hold the first write
// until it is let go, and fails the writes it is told to.
class FakeDisk {
 public:
  // The returned function keeps a pointer to this object, so the disk has to outlive the writer;
  // the tests declare it first for that reason. While a write is held, the wait gives up the lock,
  // which is what lets WaitUntilStarted and LetGo proceed.
  SaveWriter::WriteFn Writer() {
    return [this](const RecordTexts& records, bool) {
      std::unique_lock lock(mutex_);
      writes.push_back(records);
      started_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !holdFirst_; });
      holdFirst_ = false;
      // The first failuresLeft writes fail and later ones succeed. Failed writes are recorded in
      // writes too.
      const bool fail = failuresLeft > 0;
      failuresLeft -= fail ? 1 : 0;
      return fail ? WriteReport{{false, "disk full"}, "save failed: disk full"} : WriteReport{};
    };
  }
  // Takes no lock, so call it before a writer is given this disk.
  void HoldFirstWrite() { holdFirst_ = true; }
  // started_ stays true once set, so this also returns when the write began before the call.
  void WaitUntilStarted() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void LetGo() {
    const std::lock_guard lock(mutex_);
    holdFirst_ = false;
    changed_.notify_all();
  }

  // Read this only once the writer has reported its last save, when no write is adding to it.
  std::vector<RecordTexts> writes;
  int failuresLeft = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool holdFirst_ = false;
};

}  // namespace

TEST(SaveWriterTest, ANewerSaveReplacesTheWaitingOneAndKeepsTheRecordsItDoesNotHold) {
  FakeDisk disk;
  disk.HoldFirstWrite();
  SaveWriter writer(disk.Writer());
  writer.Submit({{"A", "1"}}, false);
  disk.WaitUntilStarted();  // the first save is under way: the next two wait
  writer.Submit({{"A", "2"}, {"B", "2"}}, false);
  // The waiting save holds A=2 and B=2. This one overwrites A and leaves B, so a single write of
  // A=3 and B=2 follows: three submits, two writes.
  const SaveWriter::Ticket last = writer.Submit({{"A", "3"}}, false);
  disk.LetGo();
  EXPECT_TRUE(writer.Wait(last).result.ok);
  ASSERT_EQ(disk.writes.size(), 2u);
  EXPECT_EQ(disk.writes[0], (RecordTexts{{"A", "1"}}));
  EXPECT_EQ(disk.writes[1], (RecordTexts{{"A", "3"}, {"B", "2"}}));
  EXPECT_EQ(writer.TakeFinished().size(), 1u) << "the first save's report; the waited one is not handed out again";
}

TEST(SaveWriterTest, AFailedSaveIsReportedOnceAndItsRecordsGoWithTheNextSave) {
  FakeDisk disk;
  disk.failuresLeft = 1;
  SaveWriter writer(disk.Writer());
  writer.Submit({{"A", "1"}, {"B", "1"}}, false);
  // Waits without asking for a ticket, so the report stays with the writer for TakeFinished to
  // collect.
  SaveWriter::WaitForAllWriters();
  const std::vector<WriteReport> reports = writer.TakeFinished();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].result.ok);
  EXPECT_EQ(reports[0].result.error, "disk full");
  EXPECT_TRUE(writer.TakeFinished().empty());

  // The failed save still owes A=1 and B=1. The new B=2 wins over the old one, and A=1 goes along.
  EXPECT_TRUE(writer.Wait(writer.Submit({{"B", "2"}}, false)).result.ok);
  ASSERT_EQ(disk.writes.size(), 2u);
  EXPECT_EQ(disk.writes[1], (RecordTexts{{"A", "1"}, {"B", "2"}}));
  // Submitting no records makes anything still owed visible in the next write.
  writer.Wait(writer.Submit({}, false));
  EXPECT_EQ(disk.writes.back(), RecordTexts{}) << "a save that went through owes nothing";
}

class SaveStoreTeardownTest : public TestEnv {};

// What the last frame before teardown handed over is on disk after it, and a
// read in the meantime sees it.
TEST_F(SaveStoreTeardownTest, ASaveHandedOverJustBeforeTheEndIsOnDiskAfterIt) {
  auto store = std::make_unique<LocalUserDataAccesser>(1);
  store->QueueRecordTexts({{"A", R"({"value":1})"}});
  // A second store on the same folder has to see the queued text, whether or not it has reached
  // the disk yet.
  EXPECT_EQ(LocalUserDataAccesser(1).ReadRecordText("A"), R"({"value":1})");
  store->QueueRecordTexts({{"A", R"({"value":2})"}, {"B", R"({"value":2})"}});
  // Destroying the store has to finish the queued save first; otherwise the reads below could find
  // the old A or no B.
  store.reset();
  LocalUserDataAccesser reread(1);
  EXPECT_EQ(reread.ReadRecordText("A"), R"({"value":2})");
  EXPECT_EQ(reread.ReadRecordText("B"), R"({"value":2})");
}
