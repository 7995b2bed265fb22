#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The most a record or preferences file may hold; anything larger is not one.
inline constexpr std::size_t kMaxReadBytes = 64u << 20;

// How reading a file went. Only regular files are read, so a FIFO or a link to
// a device neither blocks nor reads for ever.
struct FileRead {
  enum class Status { Read, Missing, CannotOpen, NotARegularFile, TooLarge };
  Status status = Status::Missing;
  std::string content;  // when Read
  int error = 0;        // errno when Missing or CannotOpen

  [[nodiscard]] bool Ok() const { return status == Status::Read; }
  // A file that is there but is no file of ours (a device, a FIFO, too large).
  [[nodiscard]] bool NotOurs() const { return status == Status::NotARegularFile || status == Status::TooLarge; }
  // Why it was not read, for messages.
  std::string Problem() const;
};

[[nodiscard]] FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// Whole-file reads; nullopt when the file is missing or is not read (see ReadRegularFile).
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes to "<path>.tmp-<pid>" in the same folder (mode 0600), optionally
// flushes it to disk, then renames it over path. On failure the old file is
// untouched, the temporary file is removed and error says why.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view content, bool flush,
                                       std::string& error);

// Writes a temporary file beside path without renaming it; returns its name.
[[nodiscard]] std::optional<std::string> WriteTempBeside(const std::string& path, std::string_view content, bool flush,
                                                         std::string& error);
[[nodiscard]] bool RenameOver(const std::string& from, const std::string& to, std::string& error);
// Removes the temporary files that processes no longer running left in dir
// (a save killed half-way); returns their names.
std::vector<std::string> RemoveStaleTemps(const std::string& dir);
[[nodiscard]] bool FlushDirectory(const std::string& dir, std::string& error);

}  // namespace Engine
