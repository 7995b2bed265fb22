// SaveData of the late-game player: fourteen records turned into JSON,
// encrypted, written beside their files and renamed over them, as the facade
// saves (one batch). With flushing off it must take under 5 ms and at most 3
// times the reference: the same JSON, read back from the saved files,
// serialised by nlohmann::json, encrypted with OpenSSL and written with plain
// temporary-file writes and renames. The flushes (fsync of every file and the
// folder) are the disk's cost and are measured on their own. The autosave of
// a player with nothing changed since the last save is the frame's whole cost
// of it, and the writer's, in process CPU time: under 20 us.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/Json.h"
#include "engine/FileUtil.h"
#include "persistence/FileSignUtil.h"
#include "persistence/LocalUserDataAccesser.h"
#include "persistence/SaveCrypto.h"
#include "persistence/SaveWriter.h"
#include "player/PlayerManager.h"

namespace {

constexpr double BudgetSeconds = 5e-3;
constexpr double BudgetRatio = 3.0;

// The plain way to save the same records: nlohmann's dump, one EVP pass,
// fopen/fwrite to a temporary file and a rename, for each record.
class ReferenceSave {
 public:
  ReferenceSave(const std::string& saveFolder, const std::string& outFolder) : crypto_(LoadSaveCryptoSettings()) {
    for (const auto& entry : std::filesystem::directory_iterator(saveFolder)) {
      const auto content = Engine::ReadWholeFile(entry.path().string());
      const auto plain = FileSignUtil::DecryptStringFromBytes_Aes(AsBytes(*content), FileSignUtil::aesKey());
      records_.push_back({outFolder + "/" + entry.path().filename().string(), nlohmann::ordered_json::parse(plain)});
    }
  }

  std::size_t RecordCount() const { return records_.size(); }

  bool Save() const {
    for (const auto& [path, json] : records_) {
      const std::string text = json.dump();
      const std::vector<unsigned char> cipher = Encrypt(text);
      const std::string temp = path + ".tmp";
      FILE* file = std::fopen(temp.c_str(), "wb");
      if (file == nullptr) return false;
      const bool written = std::fwrite(cipher.data(), 1, cipher.size(), file) == cipher.size();
      if (std::fclose(file) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) return false;
    }
    return true;
  }

 private:
  std::vector<unsigned char> Encrypt(const std::string& text) const {
    std::vector<unsigned char> out(text.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0;
    int final = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, crypto_.key.data(), crypto_.iv.data());
    EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &final);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(n + final));
    return out;
  }

  struct Record {
    std::string path;
    nlohmann::ordered_json json;
  };
  SaveCryptoSettings crypto_;
  std::vector<Record> records_;
};

std::string SaveFolder(const PlayerManager& player) {
  return static_cast<const LocalUserDataAccesser&>(*player.userDataAccesser).userDataServerDirectory;
}

void SaveData(benchmark::State& state) {
  Bench::LateGameScope scope;
  PlayerManager player;
  if (!player.SaveData()) state.SkipWithError("save failed");
  const Bench::TempDir referenceFolder;
  const ReferenceSave reference(SaveFolder(player), referenceFolder.Path());
  double saveCpu = 0.0;
  double referenceCpu = 0.0;
  for (auto _ : state) {
    const double start = Bench::ProcessCpuSeconds();
    if (!player.SaveData()) state.SkipWithError("save failed");
    const double saved = Bench::ProcessCpuSeconds();
    state.PauseTiming();
    if (!reference.Save()) state.SkipWithError("reference save failed");
    referenceCpu += Bench::ProcessCpuSeconds() - saved;
    saveCpu += saved - start;
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["records"] = static_cast<double>(reference.RecordCount());
  state.counters["reference_ms"] = referenceCpu / iterations * 1e3;
  state.counters["ratio"] = saveCpu / referenceCpu;
  Bench::BudgetCpuTime(state, BudgetSeconds);
  Bench::BudgetAtMost(state, "ratio", BudgetRatio);
  state.SetLabel("budget: under 5 ms and at most 3 x the reference");
}
BENCHMARK(SaveData)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void Autosave_Unchanged(benchmark::State& state) {
  Bench::LateGameScope scope(/*flushSaves=*/true);
  PlayerManager player;
  if (!player.SaveData()) state.SkipWithError("save failed");
  Engine::Scheduler& frames = Engine::Frames();
  const Engine::Ticks frame = Engine::TicksPerFrame(60);
  for (auto _ : state) {
    player.addTime = player.saveTime - frame;  // this frame autosaves
    frames.Tick(frame);
    SaveWriter::WaitForAllWriters();
  }
  if (player.FailedSaveCount() > 0) state.SkipWithError("an autosave failed");
  Bench::BudgetCpuTime(state, 20e-6);
  state.SetLabel("budget: under 20 us");
}
BENCHMARK(Autosave_Unchanged)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The same save with every file and the folder flushed, in real time; the
// counter flush_ms is what the flushes add to an unflushed save.
void SaveData_Flushed(benchmark::State& state) {
  Bench::LateGameScope scope(/*flushSaves=*/true);
  PlayerManager player;
  auto& store = static_cast<LocalUserDataAccesser&>(*player.userDataAccesser);
  using Clock = std::chrono::steady_clock;
  Clock::duration flushed{};
  Clock::duration unflushed{};
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!player.SaveData()) state.SkipWithError("save failed");
    const auto saved = Clock::now();
    state.PauseTiming();
    store.SetFlushSaves(false);
    const auto plainStart = Clock::now();
    if (!player.SaveData()) state.SkipWithError("save failed");
    unflushed += Clock::now() - plainStart;
    store.SetFlushSaves(true);
    flushed += saved - start;
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["flush_ms"] = std::chrono::duration<double, std::milli>(flushed - unflushed).count() / iterations;
  state.SetLabel("no budget: the flushes are the disk's cost");
}
BENCHMARK(SaveData_Flushed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
