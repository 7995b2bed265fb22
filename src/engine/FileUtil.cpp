/*
 * Reads whole regular files up to a size limit and replaces files so that a reader sees either the
 * old content or the new. A replacement runs in a fixed order: write a temporary file, flush it if
 * asked, rename it over the target, then flush the folder if asked. The steps can also be called
 * one by one. Temporary names carry the writer's pid, which is how leftovers of dead processes are
 * later recognized.
 */
#include "engine/FileUtil.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {

std::string FileRead::Problem() const {
  switch (status) {
    case Status::Read: return "read";
    case Status::Missing:
    case Status::CannotOpen: return std::strerror(error);
    case Status::NotARegularFile: return "not a regular file";
    case Status::TooLarge: return fmt::format("larger than {} MB", kMaxReadBytes >> 20);
  }
  return "unknown";
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  // Non-blocking, so that opening a FIFO without a writer returns at once.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    result.error = errno;
    // A file that does not exist gets its own status, so that a caller can tell a first run from a
    // file it may not open.
    result.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::CannotOpen;
    return result;
  }
  struct stat info {};
  // A failed fstat is reported as not regular too, and leaves error at 0.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.status = FileRead::Status::NotARegularFile;
    return result;
  }
  // The limit itself is allowed: with maxBytes 100, a file of 100 bytes is read and one of 101 is
  // refused before any reading.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    result.status = FileRead::Status::TooLarge;
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal arrived before any data was read; nothing is lost, so the read is repeated.
      if (errno == EINTR) continue;
      result.error = errno;
      result.status = FileRead::Status::CannotOpen;
      // Part of a file is dropped, so content is filled only when the status is Read.
      result.content.clear();
      break;
    }
    if (n == 0) {
      result.status = FileRead::Status::Read;
      break;
    }
    // It may have grown since fstat.
    if (result.content.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.status = FileRead::Status::TooLarge;
      result.content.clear();
      break;
    }
    result.content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileRead read = ReadRegularFile(path);
  if (!read.Ok()) return std::nullopt;
  // The content is a member of a local, which would be copied without the move.
  return std::move(read.content);
}

namespace {

constexpr std::string_view kTempMark = ".tmp-";

// The process that wrote a temporary file, from its name.
std::optional<pid_t> TempWriter(const std::string& name) {
  // The last mark counts, since the target's own name may contain one: "a.tmp-b.tmp-12" gives 12.
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos) return std::nullopt;
  const char* first = name.data() + mark + kTempMark.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  // The pid must be all that follows the mark, so "x.tmp-12a" is refused. It must also be
  // positive, because kill takes 0 and negative numbers as process groups.
  if (first == last || error != std::errc() || end != last || pid <= 0) return std::nullopt;
  return pid;
}

}  // namespace

std::vector<std::string> RemoveStaleTemps(const std::string& dir) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    const auto writer = TempWriter(name);
    // This process may be in the middle of writing its own temporary file.
    if (!writer || *writer == ::getpid()) continue;
    // A writer that still runs may still rename its file into place.
    if (::kill(*writer, 0) == 0 || errno != ESRCH) continue;
    if (::unlink(entry.path().c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

std::optional<std::string> WriteTempBeside(const std::string& path, std::string_view content, bool flush,
                                           std::string& error) {
  // Being in the same folder keeps the rename within one file system, where it can replace the
  // target in one step. Within one process, two writes to the same path share this name, so they
  // must not overlap.
  const std::string temp = path + std::string(kTempMark) + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = temp + ": " + std::strerror(errno);
    return std::nullopt;
  }
  const char* data = content.data();
  std::size_t left = content.size();
  // One write may take fewer bytes than asked: of 100 bytes it may take 60, and the next round
  // starts at byte 60 with 40 left.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = temp + ": " + std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return std::nullopt;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename does, or a power cut could leave the final name
  // on an incomplete file.
  if (flush && ::fsync(fd) != 0) {
    error = temp + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  // Some file systems report a failed write only at close, so this result counts as well.
  if (::close(fd) != 0) {
    error = temp + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  return temp;
}

// Takes over the file at from: it either becomes to or is deleted, so a failed rename leaves no
// temporary file behind.
bool RenameOver(const std::string& from, const std::string& to, std::string& error) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = to + ": " + std::strerror(errno);
    ::unlink(from.c_str());
    return false;
  }
  return true;
}

// A rename is a change to the folder, so the folder itself is flushed to make the new name survive
// a power cut.
bool FlushDirectory(const std::string& dir, std::string& error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = dir + ": " + std::strerror(errno);
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = dir + ": " + std::strerror(errno);
  ::close(fd);
  return ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, bool flush, std::string& error) {
  const auto temp = WriteTempBeside(path, content, flush, error);
  if (!temp || !RenameOver(*temp, path, error)) return false;
  if (flush) {
    // A bare name such as "prefs.json" has an empty parent, which stands for the current folder.
    const auto dir = std::filesystem::path(path).parent_path().string();
    return FlushDirectory(dir.empty() ? "." : dir, error);
  }
  return true;
}

}  // namespace Engine
