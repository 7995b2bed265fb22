// Writing and reading back a whole save: fourteen records of about 20 KB of
// JSON each, as the facade saves them (one batch) and loads them (one by one).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "persistence/IUserDataAccess.h"
#include "persistence/LocalUserDataAccesser.h"

namespace {

// SaveFixture makes one key per record from this count, and the byte throughput multiplies by it,
// so both follow a change here.
constexpr int kRecords = 14;

struct Entry {
  std::int32_t id = 0;
  float value = 0.0f;
  std::string name;
};

struct BenchRecord {
  std::vector<Entry> entries;
};

// The JSON library finds these overloads by argument type; the member names must match those
// from_json reads.
void to_json(Json& json, const Entry& e) { json = Json{{"id", e.id}, {"value", e.value}, {"name", e.name}}; }
void from_json(const Json& json, Entry& e) {
  ReadMember(json, "id", e.id);
  ReadMember(json, "value", e.value);
  ReadMember(json, "name", e.name);
}
void to_json(Json& json, const BenchRecord& r) { json = Json{{"entries", r.entries}}; }
void from_json(const Json& json, BenchRecord& r) { ReadMember(json, "entries", r.entries); }

BenchRecord MakeRecord() {
  BenchRecord record;
  // Names repeat every nine entries while values keep changing: entry 10 is id 10, value about
  // 3.7, name Mage_1.
  for (int i = 0; i < 500; ++i) record.entries.push_back({i, 0.37f * static_cast<float>(i), "Mage_" + std::to_string(i % 9)});
  return record;
}

// The engine over a fresh data folder; the store of server 1 in it.
class SaveFixture {
 public:
  explicit SaveFixture(bool flush) {
    std::string pattern = (std::filesystem::temp_directory_path() / "chestbound-bench-XXXXXX").string();
    // mkdtemp fills in the X's inside pattern and returns that same buffer, so dataDir_ keeps its
    // own copy.
    dataDir_ = ::mkdtemp(pattern.data());
    Engine::Settings settings;
    settings.resourcesDir = Engine::ResolveResourcesDir(std::nullopt);
    settings.dataDir = dataDir_;
    settings.flushSaves = flush;
    Engine::Start(settings);
    store = std::make_unique<LocalUserDataAccesser>(1);
    for (int i = 0; i < kRecords; ++i) keys.push_back("Record" + std::to_string(i));
  }
  // The store is released by hand because members are destroyed only after this body, which would
  // be after the engine's shutdown. The folder goes last.
  ~SaveFixture() {
    store.reset();
    Engine::Shutdown();
    std::filesystem::remove_all(dataDir_);
  }

  // Puts the same record under every key and writes nothing back to the caller but the result of
  // the single Commit.
  SaveResult SaveAll(const BenchRecord& record) {
    SaveBatch batch = store->BeginBatch();
    for (const std::string& key : keys) batch.Add(record, key);
    return batch.Commit();
  }

  std::unique_ptr<LocalUserDataAccesser> store;
  std::vector<std::string> keys;

 private:
  std::string dataDir_;
};

void BM_SaveFourteenRecords(benchmark::State& state) {
  // The argument is the flush setting: 0 runs without flushing, 1 with it.
  SaveFixture fixture(state.range(0) != 0);
  const BenchRecord record = MakeRecord();
  for (auto _ : state) {
    if (!fixture.SaveAll(record)) state.SkipWithError("save failed");
  }
  // Counts JSON text rather than file sizes: 10 iterations count 140 texts. It runs after the
  // loop, so serialising here is not timed.
  state.SetBytesProcessed(state.iterations() * kRecords *
                          static_cast<std::int64_t>(RecordJsonText(record).size()));
  state.counters["json_bytes_per_record"] = static_cast<double>(RecordJsonText(record).size());
}
BENCHMARK(BM_SaveFourteenRecords)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadFourteenRecords(benchmark::State& state) {
  SaveFixture fixture(false);
  // Saved once before the timed loop, so only loading is measured.
  fixture.SaveAll(MakeRecord());
  for (auto _ : state) {
    for (const std::string& key : fixture.keys) {
      // A new record for each key, so no entries carry over from the previous load; building and
      // freeing it is timed too.
      BenchRecord read;
      if (!fixture.store->LoadManagerData(read, key)) state.SkipWithError("load failed");
      benchmark::DoNotOptimize(read.entries.data());
    }
  }
}
BENCHMARK(BM_LoadFourteenRecords)->Unit(benchmark::kMillisecond);

}  // namespace
