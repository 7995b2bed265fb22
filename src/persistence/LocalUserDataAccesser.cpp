/*
 * Keeps each record as a file in the save folder, encrypted when isEncrypt is set. Saves pass
 * through writer_ to WriteFiles, which writes a temporary file for every record before it renames
 * the first one into place. Reads wait for the writers, then decrypt the file or fall back to its
 * own text; a file that cannot be used is renamed aside. WriteFiles only returns its log line, and
 * Logged writes it out on the thread that collects the report.
 */
#include "persistence/LocalUserDataAccesser.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/GameLog.h"
#include "persistence/FileSignUtil.h"

namespace {

// What the key check holds, encrypted with the save key.
constexpr const char* kKeyCheckText = "{\"SaveKey\":\"this folder's\"}";

// Enough for every unreadable copy one second can produce.
constexpr int kMaxKeptCopiesPerName = 1000;

// The link itself is examined, so a dangling symlink counts as existing. A path that cannot be
// examined counts as absent.
bool PathExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void CreateFolderIfNotExist(const std::string& folder) {
  if (PathExists(folder)) return;
  if (::mkdir(folder.c_str(), 0700) != 0) {
    GameLog::LogError(fmt::format("cannot create the save folder {}: {}", folder, std::strerror(errno)));
  }
}

WriteReport Failed(const std::string& error) {
  return {{false, error}, "save failed, files not replaced keep the previous save: " + error};
}

// Records are JSON objects: their text opens with '{'.
bool StartsLikeObject(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

void RemoveTemps(const std::vector<std::pair<std::string, std::string>>& temps, std::size_t from) {
  for (std::size_t i = from; i < temps.size(); ++i) ::unlink(temps[i].first.c_str());
}

}  // namespace

RecordFileText DecodeRecordFile(std::string_view content, bool isEncrypt) {
  if (isEncrypt) {
    // Fetched outside the try, so a SaveCryptoError reaches the caller instead of passing for a
    // file saved as plain text.
    const FileSignUtil::Bytes& key = FileSignUtil::aesKey();
    try {
      // An empty file throws here as well, because empty data is an argument error, and comes out
      // as empty plain text.
      const FileSignUtil::Bytes plain = FileSignUtil::DecryptBytesFromBytes_Aes(AsBytes(content), key);
      // The 1 in 4096 below is 1/16 for a length that is a multiple of 16 bytes, times about 1/256
      // for noise that ends in valid padding.
      const std::string_view text = WithoutByteOrderMark(AsText(plain));
      // A plain file may pass the padding check by chance (about 1 in 4096);
      // its decryption is then noise while the file itself is a record.
      if (StartsLikeObject(text) || !StartsLikeObject(WithoutByteOrderMark(content))) {
        return {std::string(text), true};
      }
    } catch (const std::exception&) {
      // Not ciphertext of this key: the file may have been saved as plain text.
    }
  }
  return {std::string(WithoutByteOrderMark(content)), false};
}

// The server path is built from userDataRootDirectory, which works because that member is declared
// first in the class. Server 3 gives "UserData/Server_3"; without a server ID both paths are the
// same.
LocalUserDataAccesser::LocalUserDataAccesser(std::optional<int> serverID)
    : userDataRootDirectory(Engine::Device().PersistentDataPath() + "/UserData"),
      userDataServerDirectory(serverID ? fmt::format("{0}/Server_{1}", userDataRootDirectory, *serverID)
                                       : fmt::format("{0}", userDataRootDirectory)) {
  FileSignUtil::aesKey();  // a missing key setting fails here, not as lost saves later
  GameLog::Log(userDataServerDirectory);
  CreateUserDataPathIfNotExist();
  // What a save killed half-way left: its records are whole in their files.
  for (const std::string& name : Engine::RemoveStaleTemps(userDataServerDirectory)) {
    GameLog::Log("removed the temporary file of an interrupted save: " + name);
  }
}

LocalUserDataAccesser::LocalUserDataAccesser() : LocalUserDataAccesser(std::optional<int>{}) {}

LocalUserDataAccesser::~LocalUserDataAccesser() {
  // Closing comes first so that the reports of the last saves are there to be taken.
  writer_.Close();
  // Nobody is left to hear of the last saves: their failures are only logged.
  for (WriteReport& report : writer_.TakeFinished()) static_cast<void>(Logged(std::move(report)));
}

LocalUserDataAccesser::LocalUserDataAccesser(int serverID) : LocalUserDataAccesser(std::optional<int>{serverID}) {}

void LocalUserDataAccesser::CreateUserDataPathIfNotExist() {
  // mkdir makes one level only, so the root has to come before the server folder inside it.
  CreateFolderIfNotExist(userDataRootDirectory);
  CreateFolderIfNotExist(userDataServerDirectory);
}

void LocalUserDataAccesser::DeleteAllData() {
  if (!PathExists(userDataRootDirectory)) return;
  std::error_code ec;
  // With the error code overload a failure is logged below instead of thrown. The folders are not
  // made again here.
  std::filesystem::remove_all(userDataRootDirectory, ec);
  if (ec) GameLog::LogError(fmt::format("cannot delete {}: {}", userDataRootDirectory, ec.message()));
}

std::string LocalUserDataAccesser::GetPathByKeyName(const std::string& keyName) const {
  return fmt::format("{0}/{1}.json", userDataServerDirectory, keyName);
}

RecordFile LocalUserDataAccesser::ReadRecordFile(const std::string& keyName) {
  // Without the wait, a save still in the queue would be missed and the older file read.
  SaveWriter::WaitForAllWriters();
  const std::string path = GetPathByKeyName(keyName);
  const Engine::FileRead read = Engine::ReadRegularFile(path);
  if (read.Ok()) {
    RecordFileText decoded = DecodeRecordFile(read.content, isEncrypt);
    // A file of nothing but white space is reported as Missing, the default status.
    if (decoded.Empty()) return {};
    return {RecordFile::Status::Read, std::move(decoded.text), decoded.encrypted, {}};
  }
  if (read.NotOurs()) return {RecordFile::Status::Damaged, {}, false, "it is " + read.Problem()};
  if (read.status == Engine::FileRead::Status::CannotOpen) {
    return {RecordFile::Status::CannotOpen, {}, false, read.Problem()};
  }
  return {};
}

std::optional<std::string> LocalUserDataAccesser::ReadRecordText(const std::string& keyName) {
  RecordFile file = ReadRecordFile(keyName);
  switch (file.status) {
    case RecordFile::Status::Read: return std::move(file.text);
    // The file is moved aside before nullopt is returned, since the caller then goes on without a
    // record and its next save would replace the file.
    case RecordFile::Status::Damaged: KeepUnreadable(keyName, file.problem); break;
    case RecordFile::Status::CannotOpen: KeepUnreadable(keyName, "it cannot be opened"); break;
    case RecordFile::Status::Missing: break;
  }
  return std::nullopt;
}

std::string LocalUserDataAccesser::KeyCheckPath() const { return userDataServerDirectory + "/SaveKey.check"; }

std::optional<bool> LocalUserDataAccesser::KeyMatches() {
  const Engine::FileRead read = Engine::ReadRegularFile(KeyCheckPath());
  // No readable check means unknown, which callers must tell apart from false, a check that does
  // not fit the key.
  if (!read.Ok()) return std::nullopt;
  const RecordFileText decoded = DecodeRecordFile(read.content, isEncrypt);
  // The text alone is not enough: an unencrypted copy of the check would match it without saying
  // anything about the key.
  return decoded.encrypted && decoded.text == kKeyCheckText;
}

bool LocalUserDataAccesser::WriteKeyCheck() {
  std::string error;
  // CurrentSettings is asked only while the engine runs; otherwise flushSaves_ decides alone.
  const bool flush = flushSaves_ && (!Engine::IsRunning() || Engine::CurrentSettings().flushSaves);
  if (Engine::WriteFileAtomically(KeyCheckPath(), EncodeRecord(kKeyCheckText), flush, error)) return true;
  GameLog::LogError("the save key check could not be written: " + error);
  return false;
}

void LocalUserDataAccesser::KeepUnreadable(const std::string& keyName, const std::string& reason) {
  // A save still running could put a new file at this path, and the rename would carry that one
  // off instead.
  SaveWriter::WaitForAllWriters();
  const std::string path = GetPathByKeyName(keyName);
  const std::string base = path + ".unreadable-" + DateTime::Now().ToString("yyyyMMdd-HHmmss");
  const std::string problem = fmt::format("save record \"{}\" could not be read ({})", keyName, reason);
  for (int n = 1; n <= kMaxKeptCopiesPerName; ++n) {
    const std::string name = n == 1 ? base : fmt::format("{}-{}", base, n);
    // rename replaces an existing target without a word, so taken names are skipped: the second
    // copy within one second ends in "-2". A failed rename is logged and ends the search.
    if (PathExists(name)) continue;
    if (std::rename(path.c_str(), name.c_str()) == 0) {
      GameLog::LogError(fmt::format("{}; the file is kept as {}", problem, name));
    } else {
      GameLog::LogError(fmt::format("{}; it could not be kept aside: {}", problem, std::strerror(errno)));
    }
    return;
  }
  GameLog::LogError(problem + "; it could not be kept aside: no free name");
}

std::string LocalUserDataAccesser::EncodeRecord(const std::string& text) const {
  if (!isEncrypt) return text;
  // The string carries raw cipher bytes, zeros included, so its size counts and not a terminator.
  // Empty text throws in the argument check, which WriteFiles turns into a failed save.
  return std::string(AsText(FileSignUtil::EncryptBytesToBytes_Aes(AsBytes(text), FileSignUtil::aesKey())));
}

// A facade torn down after the engine still saves, with flushing.
bool LocalUserDataAccesser::FlushNow() const {
  return flushSaves_ && (!Engine::IsRunning() || Engine::CurrentSettings().flushSaves);
}

SaveResult LocalUserDataAccesser::WriteRecordTexts(const RecordTexts& records) {
  // FlushNow is evaluated here, on the calling thread, because WriteFiles must not touch the
  // engine.
  return Logged(writer_.Wait(writer_.Submit(records, FlushNow())));
}

void LocalUserDataAccesser::QueueRecordTexts(const RecordTexts& records) { writer_.Submit(records, FlushNow()); }

std::vector<SaveResult> LocalUserDataAccesser::TakeFinishedSaves() {
  std::vector<SaveResult> results;
  for (WriteReport& report : writer_.TakeFinished()) results.push_back(Logged(std::move(report)));
  return results;
}

SaveResult LocalUserDataAccesser::Logged(WriteReport report) {
  if (!report.logLine.empty()) GameLog::LogError(report.logLine);
  return std::move(report.result);
}

WriteReport LocalUserDataAccesser::WriteFiles(const RecordTexts& records, bool flush) const {
  std::vector<std::pair<std::string, std::string>> temps;  // (temporary file, record file)
  std::string error;
  for (const auto& [keyName, text] : records) {
    const std::string path = GetPathByKeyName(keyName);
    std::optional<std::string> temp;
    try {
      temp = Engine::WriteTempBeside(path, EncodeRecord(text), flush, error);
    } catch (const std::exception& e) {
      error = fmt::format("record \"{}\": {}", keyName, e.what());
    }
    if (!temp) {
      // No record file has been touched yet, so dropping all the temporaries leaves the previous
      // save complete.
      RemoveTemps(temps, 0);
      return Failed(error);
    }
    temps.emplace_back(*temp, path);
  }
  for (std::size_t i = 0; i < temps.size(); ++i) {
    if (!Engine::RenameOver(temps[i].first, temps[i].second, error)) {
      // Files before i already hold the new save. With three files and a failure at i = 1, file 0
      // is new and only the temporary of file 2 is removed here.
      RemoveTemps(temps, i + 1);
      return Failed(error);
    }
  }
  // A rename is sure to outlast a power cut only once its directory is flushed too. On failure ok
  // is false although the new files are in place.
  if (flush && !records.empty() && !Engine::FlushDirectory(userDataServerDirectory, error)) {
    return {{false, error}, "saved, but the save folder could not be flushed to disk: " + error};
  }
  return {};
}
