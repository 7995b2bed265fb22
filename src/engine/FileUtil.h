#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reads; nullopt when the file does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes to "<path>.tmp-<pid>" in the same folder (mode 0600), optionally
// flushes it to disk, then renames it over path. On failure the old file is
// untouched, the temporary file is removed and error says why.
bool WriteFileAtomically(const std::string& path, std::string_view content, bool flush, std::string& error);

// Writes a temporary file beside path without renaming it; returns its name.
std::optional<std::string> WriteTempBeside(const std::string& path, std::string_view content, bool flush,
                                           std::string& error);
bool RenameOver(const std::string& from, const std::string& to, std::string& error);
// Removes the temporary files that processes no longer running left in dir
// (a save killed half-way); returns their names.
std::vector<std::string> RemoveStaleTemps(const std::string& dir);
bool FlushDirectory(const std::string& dir, std::string& error);

}  // namespace Engine
