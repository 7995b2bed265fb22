#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "persistence/IUserDataAccess.h"

// What one write of records came to, and the line the main thread logs for it
// (the writer itself never logs: the log is not thread-safe).
struct WriteReport {
  SaveResult result;
  std::string logLine;
};

// The save store's one background writer. The frame hands over the texts of
// a save and goes on; encrypting, writing, flushing and renaming happen here.
// At most one save is written at a time and at most one waits: a newer save
// replaces the waiting one, taking over every record of it that it does not
// hold itself. The records of a failed save go again with the next save, or
// at the end. The game's rules never run here.
class SaveWriter {
 public:
  using Ticket = std::uint64_t;
  // Does the file work of one save; called on the writer's thread.
  using WriteFn = std::function<WriteReport(const RecordTexts& records, bool flush)>;

  explicit SaveWriter(WriteFn write);
  ~SaveWriter() { Close(); }
  // Finishes the save under way and the one waiting, then stops the thread;
  // a later save starts it again.
  void Close();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  Ticket Submit(const RecordTexts& records, bool flush);
  // Waits until the save of the ticket is done; its report is not handed out again.
  WriteReport Wait(Ticket ticket);
  // The reports of saves finished since the last call, oldest first.
  std::vector<WriteReport> TakeFinished();
  // Waits until every writer of the process is idle, so that a read sees
  // every save handed over before it.
  static void WaitForAllWriters();

 private:
  struct Job {
    RecordTexts records;
    bool flush = false;
    Ticket last = 0;  // the newest save it holds
  };

  void Run();
  Job NextJob();
  WriteReport Attempt(const Job& job) const;
  void Finish(const Job& job, WriteReport report);

  WriteFn write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> waiting_;
  bool stopping_ = false;
  RecordTexts owed_;  // of a failed save
  bool owedFlush_ = false;
  Ticket submitted_ = 0;
  Ticket done_ = 0;
  std::vector<std::pair<Ticket, WriteReport>> reports_;
  std::atomic<bool> hasReports_ = false;
  std::thread thread_;  // started by the first save
};
