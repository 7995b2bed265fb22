// One simulated hour of play with the default policy, from a new player, on
// the real facade, screens and battles: under 100 ms of the process's CPU
// time (the save writer's thread included) and under 200 ms of wall time,
// the saves written to the machine's own disk unflushed, as the simulator
// writes them.
#include <benchmark/benchmark.h>

#include <optional>

#include "BenchSupport.h"
#include "sim/SimClock.h"
#include "sim/SimPolicy.h"
#include "sim/Simulator.h"

namespace {

constexpr double Hours = 1.0;

void SimulatedHour(benchmark::State& state) {
  int playerLevel = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Bench::TempDir> dataDir(std::in_place);
    std::optional<Bench::EngineScope> engine(std::in_place, dataDir->Path());
    state.ResumeTiming();
    {
      Sim::SimClock clock(Bench::LateGameUnixMicros());  // before the facade: its step runs first
      Sim::Simulator sim(clock, Sim::MakePolicy(Sim::DefaultPolicyName), Sim::ScheduleKind::Nonstop, Hours);
      sim.Run();
      playerLevel = static_cast<int>(sim.Rows().back().playerLevel);
      state.PauseTiming();
    }
    engine.reset();
    dataDir.reset();
    state.ResumeTiming();
  }
  state.counters["player_level"] = playerLevel;
  Bench::BudgetCpuTime(state, 0.1);
  Bench::BudgetAtMost(state, "real_time", 0.2);
  state.SetLabel("budget: under 100 ms of CPU and 200 ms of wall time");
}
BENCHMARK(SimulatedHour)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

}  // namespace
