#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace Engine {
namespace {

// The pid the holder wrote into the lock file; 0 when it has not written it yet.
long HolderPid(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  long pid = 0;
  if (n > 0) std::from_chars(text, text + n, pid);
  return pid;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const std::string path = (std::filesystem::path(dataDir) / kLockFileName).string();
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd_ < 0) {
    throw std::runtime_error(fmt::format("cannot lock the data folder {}: {}", dataDir, std::strerror(errno)));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const long holder = error == EWOULDBLOCK ? HolderPid(fd_) : 0;
    ::close(fd_);
    if (error != EWOULDBLOCK) {
      throw std::runtime_error(fmt::format("cannot lock the data folder {}: {}", dataDir, std::strerror(error)));
    }
    const std::string who = holder > 0 ? fmt::format("another process (pid {})", holder) : "another process";
    throw DataFolderInUse(
        fmt::format("the data folder {} is in use by {}; close it first, or use another data folder", dataDir, who));
  }
  const std::string pid = std::to_string(::getpid());
  // Only a hint for a second process's message; a full disk leaves it empty.
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ < 0) return;
  // Still held: no other process can have written its pid yet.
  [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
  ::close(fd_);
}

}  // namespace Engine
