/*
 * Decrypts, encrypts and lists the record files of a player's save from the command line.
 * RegisterSaveCommands gives the three subcommands one shared SaveOptions, and RunWithEngine wraps
 * each so that the engine is started before any work that needs the save key. Decrypt, Encrypt and
 * Show return an exit code, which the wrapper stores in the context. An exception that escapes
 * them becomes a message and exit code 1 there.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "Commands.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Paths.h"
#include "persistence/FileSignUtil.h"
#include "persistence/IUserDataAccess.h"
#include "persistence/LocalUserDataAccesser.h"
#include "persistence/SaveCrypto.h"

namespace {

// One object serves all three subcommands; each fills and reads only the fields its own options
// name.
struct SaveOptions {
  std::string file;
  std::string outFile;
  std::string dir;
};

// The save key comes from the build's data, so each command starts the engine.
void StartEngine(const CliContext& context) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  Engine::Start(settings);
}

// Returns the exit code, so that a caller can report and leave in one statement.
int Fail(const std::string& message) {
  std::cerr << "chestbound-cli: " << message << '\n';
  return 1;
}

int Decrypt(const SaveOptions& options) {
  const auto content = Engine::ReadWholeFile(options.file);
  if (!content) return Fail(options.file + ": cannot be read");
  try {
    const FileSignUtil::Bytes plain =
        FileSignUtil::DecryptBytesFromBytes_Aes(AsBytes(*content), FileSignUtil::aesKey());
    // No line end is added, so redirected output holds just the decrypted text.
    std::cout << AsText(plain) << std::flush;
  } catch (const SaveCryptoError&) {
    // Goes on to RunWithEngine with its own message; the handler below would blame the file
    // instead.
    throw;
  } catch (const std::exception&) {  // bad padding or length, or an empty file
    return Fail(options.file + ": does not decrypt with the save key");
  }
  return 0;
}

int Encrypt(const SaveOptions& options) {
  const auto text = Engine::ReadWholeFile(options.file);
  if (!text) return Fail(options.file + ": cannot be read");
  // Text that is no record is refused before the output file is touched. The bytes encrypted are
  // those read, not a re-formatted copy.
  if (!ParseRecordText(*text)) return Fail(options.file + ": is not a JSON object");
  const FileSignUtil::Bytes cipher = FileSignUtil::EncryptBytesToBytes_Aes(AsBytes(*text), FileSignUtil::aesKey());
  std::string error;
  if (!Engine::WriteFileAtomically(options.outFile, AsText(cipher), /*flush=*/true, error)) return Fail(error);
  return 0;
}

// How a record file reads in the store.
std::string ReadState(const std::string& path) {
  const Engine::FileRead read = Engine::ReadRegularFile(path);
  if (read.NotOurs()) return "unreadable (" + read.Problem() + ")";
  if (!read.Ok()) return "cannot be opened";
  // The decoder takes encrypted and plain records alike and reports through its encrypted flag
  // which one it met.
  const RecordFileText decoded = DecodeRecordFile(read.content, /*isEncrypt=*/true);
  if (decoded.Empty()) return "empty (no record)";
  if (!ParseRecordText(decoded.text)) return "unreadable";
  return decoded.encrypted ? "reads (encrypted)" : "reads (plain JSON)";
}

int Show(const SaveOptions& options) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // The error_code forms do not throw: a folder that cannot be opened or read further ends the
  // loop, and ec is reported after it.
  for (fs::directory_iterator it(options.dir, ec), end; !ec && it != end; it.increment(ec)) {
    // A file named just ".json" has no extension by the path rules, so its name is compared as
    // well.
    if (it->path().extension() == ".json" || it->path().filename() == ".json") files.push_back(it->path());
  }
  if (ec) return Fail(options.dir + ": " + ec.message());
  // Directory order is unspecified; sorting gives the same listing each time.
  std::sort(files.begin(), files.end());
  int exitCode = 0;
  for (const fs::path& file : files) {
    const std::string state = ReadState(file.string());
    std::error_code sizeError;
    const auto size = fs::file_size(file, sizeError);
    std::cout << file.filename().string() << '\t' << (sizeError ? 0 : size) << " bytes\t" << state << '\n';
    // Matches the wording of ReadState, so the two must change together. An empty record is no
    // failure, and after a bad file the listing goes on.
    if (state.starts_with("unreadable") || state == "cannot be opened") exitCode = Fail(file.string() + ": " + state);
  }
  return exitCode;
}

void RunWithEngine(CLI::App* command, CliContext& context, std::function<int()> run) {
  command->callback([&context, run = std::move(run)] {
    try {
      StartEngine(context);
      context.exitCode = run();
    } catch (const std::exception& e) {  // a missing or malformed key setting
      context.exitCode = Fail(e.what());
    }
  });
}

}  // namespace

void RegisterSaveCommands(CLI::App& app, CliContext& context) {
  CLI::App* save = app.add_subcommand("save", "Save files: decrypt, encrypt, list");
  save->require_subcommand(1);
  auto options = std::make_shared<SaveOptions>();

  CLI::App* decrypt = save->add_subcommand("decrypt", "Print the JSON text of an encrypted record file");
  decrypt->add_option("FILE", options->file, "Encrypted record file")->required();
  RunWithEngine(decrypt, context, [options] { return Decrypt(*options); });

  CLI::App* encrypt = save->add_subcommand("encrypt", "Encrypt a JSON record file with the save key");
  encrypt->add_option("JSONFILE", options->file, "Record as JSON text")->required();
  encrypt->add_option("OUTFILE", options->outFile, "Encrypted file to write")->required();
  RunWithEngine(encrypt, context, [options] { return Encrypt(*options); });

  CLI::App* show = save->add_subcommand("show", "List the record files of a server folder and whether they read");
  show->add_option("DIR", options->dir, "Folder of one server's record files")->required();
  RunWithEngine(show, context, [options] { return Show(*options); });
}
