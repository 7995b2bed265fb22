// chestbound-cli sim: plays a player headless on the real rules, faster than
// real time, and reports how it progresses.
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Commands.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "player/PlayerManager.h"
#include "sim/SimClock.h"
#include "sim/SimInvariants.h"
#include "sim/SimReport.h"
#include "sim/Simulator.h"

namespace {

constexpr int BarWidth = 30;
constexpr double ProgressEverySeconds = 0.25;

struct SimOptions {
  std::string dataDir;
  double hours = 0.0;
  std::uint64_t seed = Engine::Settings{}.seed;
  std::optional<std::string> start;
  std::string policy = Sim::DefaultPolicyName;
  std::optional<std::string> csvPath;
  std::optional<std::string> plotPath;
  bool quiet = false;
};

// "yyyy-MM-ddTHH:mm:ss" (or with a space) in local time to the engine
// clock's microseconds; none for other text.
std::optional<std::int64_t> ParseStart(std::string text) {
  // Index 10 is the place just after the ten characters of yyyy-MM-dd; the size test keeps the
  // access in range for shorter text.
  if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
  return Engine::Clock::ParseLocalTime(text);
}

// By default the run ends now, so that the client opens the folder with consistent times.
std::int64_t DefaultStart(double hours) {
  using namespace std::chrono;
  const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // For 2 hours this steps back 2 x 3600 x 1,000,000 = 7,200,000,000 microseconds, more than 32
  // bits hold.
  return now - static_cast<std::int64_t>(hours * 3600.0 * 1'000'000.0);
}

// The progress bar on stderr, redrawn at most every ProgressEverySeconds of wall time.
class ProgressBar {
 public:
  void Show(const Sim::Simulator::Progress& progress) {
    const auto now = std::chrono::steady_clock::now();
    // The second condition lets the final update through however soon it comes, so that the bar
    // ends full.
    if (now - lastShown_ < std::chrono::duration<double>(ProgressEverySeconds) && progress.hours < progress.runHours) {
      return;
    }
    lastShown_ = now;
    const double wall = std::chrono::duration<double>(now - started_).count();
    // Truncates: 12 of 48 hours give 30 x 12 / 48 = 7.5, so 7 cells are filled. runHours must not
    // be zero, which the positive-number check on --hours ensures.
    const int filled = static_cast<int>(BarWidth * progress.hours / progress.runHours);
    // An empty string padded to a width draws each part of the bar, with # for the hours done and
    // - for the rest. The leading carriage return goes back to the line's start to overdraw the
    // previous bar. The speed is simulated seconds per wall second, or 0 while no wall time has
    // passed.
    std::cerr << fmt::format("\r[{:#<{}}{:-<{}}] {:.1f}/{:g} h  level {}  chapter {}  {:.0f}x ", "", filled, "",
                             BarWidth - filled, progress.hours, progress.runHours, progress.snapshot.playerLevel,
                             progress.snapshot.chapter, wall > 0 ? progress.hours * 3600.0 / wall : 0.0)
              << std::flush;
  }
  void Finish() const { std::cerr << '\n'; }

 private:
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
};

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before the test flushes the buffer, so an error that shows only then, such as a full
  // disk, also counts.
  out.close();
  if (out) return true;
  std::cerr << "chestbound-cli: sim: cannot write " << path << '\n';
  return false;
}

void PrintSummary(const Sim::Simulator& sim, const SimOptions& options, std::int64_t start) {
  const auto seconds = static_cast<std::time_t>(start / 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::ostringstream from;
  from << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  std::cout << fmt::format("Simulated {:g} hours with the {} policy, seed {}, from {}\n\n", options.hours,
                           options.policy, options.seed, from.str())
            << Sim::SummaryTable(sim.Checkpoints()) << '\n'
            << Sim::FeatureTable(sim.GetSession().features, sim.RunHours()) << '\n'
            << Sim::BattleTable(sim.GetSession().battles);
}

// Writes what was recorded, also after a broken invariant; false when a file failed.
bool WriteOutputs(const Sim::Simulator& sim, const SimOptions& options) {
  bool ok = true;
  // WriteFile stands left of && so that it runs whatever ok holds: a failed CSV does not keep the
  // plot from being written.
  if (options.csvPath) ok = WriteFile(*options.csvPath, Sim::CsvText(sim.Rows())) && ok;
  if (options.plotPath) {
    const std::string title = fmt::format("{} policy, seed {}: progress over {:g} simulated hours", options.policy,
                                          options.seed, options.hours);
    ok = WriteFile(*options.plotPath, Sim::SvgPlot(sim.Rows(), title)) && ok;
  }
  return ok;
}

// Plays one run and returns 0, or 1 when the play, an output file or the save failed. The inner
// try block ends a broken play yet lets the summary, the files and the save follow; the outer one
// reports what goes wrong in the setup or in those later steps.
int RunSim(const CliContext& context, const SimOptions& options, std::int64_t start) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  settings.dataDir = options.dataDir;
  settings.seed = options.seed;
  settings.flushSaves = false;  // the saves are still written whole and renamed over the old ones
  Engine::Start(settings);
  int exitCode = 0;
  // The scope of this block also destroys the simulator, the player and the clock before
  // Engine::Shutdown is called below.
  try {
    Sim::SimClock clock(start);  // before the facade: its step runs first in every frame
    PlayerManager player;
    Sim::Simulator sim(player, clock, Sim::MakePolicy(options.policy), options.hours);
    ProgressBar bar;
    if (!options.quiet) sim.onProgress = [&bar](const Sim::Simulator::Progress& p) { bar.Show(p); };
    // Ends the bar's line first, so that the message starts on a line of its own. It also sets
    // exitCode, which keeps the success path below from ending the line a second time.
    const auto stop = [&](const char* what, const std::exception& e) {
      if (!options.quiet) bar.Finish();
      std::cerr << fmt::format("chestbound-cli: sim: {} after {:.3f} hours: {}\n", what,
                               sim.GetSession().Elapsed() / 3600.0, e.what());
      exitCode = 1;
    };
    try {
      sim.Run();
    } catch (const Sim::InvariantViolation& e) {
      // This handler must stand before the one for std::exception, the base class that would
      // otherwise take the violation too.
      stop("invariant broken", e);
    } catch (const std::exception& e) {
      stop("an exception escaped", e);
    }
    if (exitCode == 0 && !options.quiet) bar.Finish();
    PrintSummary(sim, options, start);
    if (!WriteOutputs(sim, options)) exitCode = 1;
    // Runs after a stopped play as well, so the player is then saved as it was at the stop.
    const SaveResult saved = player.SaveData();
    if (!saved.ok) {
      std::cerr << "chestbound-cli: sim: saving the player failed: " << saved.error << '\n';
      exitCode = 1;
    }
  } catch (const std::exception& e) {  // unreadable tables or settings
    std::cerr << "chestbound-cli: sim: " << e.what() << '\n';
    exitCode = 1;
  }
  Engine::Shutdown();
  return exitCode;
}

}  // namespace

void RegisterSimCommands(CLI::App& app, CliContext& context) {
  // The callback holds a copy of this pointer, as the options are filled and read after this
  // function has returned.
  auto options = std::make_shared<SimOptions>();
  CLI::App* sim = app.add_subcommand(
      "sim", "Play a player headless on the real rules for some hours and report the progress");
  sim->add_option("--data-dir", options->dataDir,
                  "Data folder with the player's saves (created if empty; an existing player is continued)")
      ->required();
  sim->add_option("--hours", options->hours, "Simulated hours of play")
      ->required()
      ->check(CLI::PositiveNumber);
  sim->add_option("--seed", options->seed, "Seed of the random generator (the same seed and start, the same run)");
  sim->add_option("--start", options->start,
                  "Local date and time the play starts, yyyy-MM-ddTHH:mm:ss (default: the hours before now)");
  std::string policies;
  // Puts the separator before every name but the first, as in "a, b, c".
  for (const auto& name : Sim::PolicyNames()) policies += (policies.empty() ? "" : ", ") + name;
  sim->add_option("--policy", options->policy, "How the player plays: " + policies)
      ->check(CLI::IsMember(Sim::PolicyNames()));
  sim->add_option("--csv", options->csvPath, "Write one CSV row per simulated 10 minutes to this file");
  sim->add_option("--plot", options->plotPath, "Write an SVG chart of the progress to this file");
  sim->add_flag("--quiet", options->quiet, "No progress bar on stderr");
  sim->callback([&context, options, sim] {
    // Worked out here and not at registration, because the hours are known only once the arguments
    // are parsed. A --start that does not parse replaces this default with none, so a typing error
    // never falls back to it.
    std::optional<std::int64_t> start = DefaultStart(options->hours);
    if (options->start) start = ParseStart(*options->start);
    if (!start) {
      std::cerr << "chestbound-cli: sim: --start is not a date and time yyyy-MM-ddTHH:mm:ss: " << *options->start
                << '\n'
                << sim->help();
      // 2 marks a wrong argument, while RunSim returns 1 for a run that failed.
      context.exitCode = 2;
      return;
    }
    context.exitCode = RunSim(context, *options, *start);
  });
}
