#include "persistence/SaveWriter.h"

#include <algorithm>
#include <exception>

namespace {

// Saves handed over and not yet done, in every writer of the process.
std::mutex allMutex;
std::condition_variable allIdle;
int busyJobs = 0;

void BeginBusy() {
  const std::lock_guard lock(allMutex);
  ++busyJobs;
}

void EndBusy() {
  const std::lock_guard lock(allMutex);
  if (--busyJobs == 0) allIdle.notify_all();
}

// Sets each newer record into base, replacing the older text of its key.
void MergeNewer(RecordTexts& base, const RecordTexts& newer) {
  for (const auto& record : newer) {
    const auto same =
        std::find_if(base.begin(), base.end(), [&record](const auto& old) { return old.first == record.first; });
    if (same != base.end()) {
      same->second = record.second;
    } else {
      base.push_back(record);
    }
  }
}

}  // namespace

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

void SaveWriter::Close() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
  stopping_ = false;
}

SaveWriter::Ticket SaveWriter::Submit(const RecordTexts& records, bool flush) {
  const std::lock_guard lock(mutex_);
  const Ticket ticket = ++submitted_;
  if (waiting_) {
    MergeNewer(waiting_->records, records);
    waiting_->flush = waiting_->flush || flush;
    waiting_->last = ticket;
  } else {
    waiting_ = Job{records, flush, ticket};
    BeginBusy();
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  changed_.notify_all();
  return ticket;
}

WriteReport SaveWriter::Wait(Ticket ticket) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return done_ >= ticket; });
  // The first save done at or after the ticket is the one that held it.
  const auto held =
      std::find_if(reports_.begin(), reports_.end(), [ticket](const auto& r) { return r.first >= ticket; });
  if (held == reports_.end()) return {};
  WriteReport report = std::move(held->second);
  reports_.erase(held);
  hasReports_ = !reports_.empty();
  return report;
}

std::vector<WriteReport> SaveWriter::TakeFinished() {
  std::vector<WriteReport> finished;
  if (!hasReports_) return finished;  // most frames: no lock taken
  const std::lock_guard lock(mutex_);
  for (auto& [ticket, report] : reports_) finished.push_back(std::move(report));
  reports_.clear();
  hasReports_ = false;
  return finished;
}

void SaveWriter::WaitForAllWriters() {
  std::unique_lock lock(allMutex);
  allIdle.wait(lock, [] { return busyJobs == 0; });
}

void SaveWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, nothing left
    const Job job = NextJob();
    lock.unlock();
    WriteReport report = Attempt(job);
    lock.lock();
    Finish(job, std::move(report));
  }
}

WriteReport SaveWriter::Attempt(const Job& job) const {
  try {
    return write_(job.records, job.flush);
  } catch (const std::exception& e) {
    const std::string error = e.what();
    return {{false, error}, "save failed: " + error};
  } catch (...) {
    // Nothing may leave the writer's thread: it would end the program with a save half done.
    return {{false, "an unknown error"}, "save failed: an unknown error"};
  }
}

// The waiting save, with the records a failed one still owes beneath it.
SaveWriter::Job SaveWriter::NextJob() {
  Job job = std::move(*waiting_);
  waiting_.reset();
  if (!owed_.empty()) {
    RecordTexts records = std::move(owed_);
    owed_.clear();
    MergeNewer(records, job.records);
    job.records = std::move(records);
    job.flush = job.flush || owedFlush_;
  }
  return job;
}

void SaveWriter::Finish(const Job& job, WriteReport report) {
  if (!report.result.ok) {
    owed_ = job.records;
    owedFlush_ = job.flush;
  }
  done_ = job.last;
  reports_.emplace_back(job.last, std::move(report));
  hasReports_ = true;
  EndBusy();
  changed_.notify_all();
}
