#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Another process holds the data folder; the message names the folder and that process.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One process per data folder: two games saving into one folder overwrite
// each other's progress. An advisory lock on a file inside the folder, held
// while this object lives; readers that only look at the saves do not take it.
class DataFolderLock {
 public:
  // Creates the folder if needed. Throws DataFolderInUse when another process
  // holds the lock, std::runtime_error when the lock file cannot be made.
  explicit DataFolderLock(const std::string& dataDir);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

// The lock file inside the data folder; it holds the pid of the process that
// holds the lock, and is empty once the lock is let go (a killed holder's pid stays).
inline constexpr const char* kLockFileName = "chestbound.lock";

}  // namespace Engine
