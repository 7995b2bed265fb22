// chestbound-cli sim: plays a player headless on the real rules, faster than
// real time, and reports how it progresses.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Commands.h"
#include "NumberChecks.h"
#include "engine/DataFolderLock.h"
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
constexpr double HoursPerDay = 24.0;
constexpr double MaxRunDays = 3650.0;  // ten years of play
// Local time of every run, whatever the machine's zone, so that a schedule's
// sittings and the game's renewals fall alike on every machine.
constexpr const char* SimTimeZone = "UTC";

// Exactly one of hours and days is set once the command's callback has checked them; RunHours
// relies on that.
struct SimOptions {
  std::string dataDir;
  std::optional<double> hours;
  std::optional<double> days;
  std::string schedule = Sim::NonstopScheduleName;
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
  // The date part "yyyy-MM-dd" takes ten characters, so the separator stands at index 10. The
  // result depends on the process time zone, which must be set before this is called.
  if (text.size() > 10 && text[10] == 'T') text[10] = ' ';
  return Engine::Clock::ParseLocalTime(text);
}

// By default the run ends now, so that the client opens the folder with consistent times.
std::int64_t DefaultStart(double hours) {
  using namespace std::chrono;
  // The clock counts microseconds: a run of 24 hours starts 86,400,000,000 of them before now.
  const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return now - static_cast<std::int64_t>(hours * 3600.0 * 1'000'000.0);
}

// The progress bar on stderr, redrawn at most every ProgressEverySeconds of wall time.
class ProgressBar {
 public:
  // Progress arrives in hours; dividing by the unit shows 36 hours as 1.5 d, or as 36.0 h when the
  // bar counts hours.
  explicit ProgressBar(bool inDays) : unit_(inDays ? HoursPerDay : 1.0), unitName_(inDays ? "d" : "h") {}

  void Show(const Sim::Simulator::Progress& progress) {
    const auto now = std::chrono::steady_clock::now();
    // A report at the full run length passes whatever the interval, so the bar can end complete.
    if (now - lastShown_ < std::chrono::duration<double>(ProgressEverySeconds) && progress.hours < progress.runHours) {
      return;
    }
    lastShown_ = now;
    const double wall = std::chrono::duration<double>(now - started_).count();
    // Truncated to whole characters: 6 of 24 hours give 30 * 6 / 24 = 7.5, so 7 are filled and 23
    // are left.
    const int filled = static_cast<int>(BarWidth * progress.hours / progress.runHours);
    // The carriage return redraws the same line. Both parts of the bar are empty strings padded to
    // a width with their fill character. The last number is the speed: 2 active hours in 36
    // seconds of wall time show as 200x.
    std::cerr << fmt::format("\r[{:#<{}}{:-<{}}] {:.1f}/{:g} {}  level {}  chapter {}  {:.0f}x ", "", filled, "",
                             BarWidth - filled, progress.hours / unit_, progress.runHours / unit_, unitName_,
                             progress.snapshot.playerLevel, progress.snapshot.chapter,
                             wall > 0 ? progress.snapshot.activeHours * 3600.0 / wall : 0.0)
              << std::flush;
  }
  // Ends the line that Show leaves open, so that the next message does not run into the bar.
  void Finish() const { std::cerr << '\n'; }

 private:
  double unit_;
  const char* unitName_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastShown_{};
};

// Closing before the test matters: buffered text may reach the disk only then, and a failure there
// sets the stream's state. A file that could not be opened ends in the same message.
bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::cerr << "chestbound-cli: sim: cannot write " << path << '\n';
  return false;
}

// At least one of the two options must be set, since an empty optional must not be dereferenced. 2
// days give 48 hours.
double RunHours(const SimOptions& options) { return options.hours ? *options.hours : *options.days * HoursPerDay; }

// Chooses the unit of the bar, the summary and the chart. A nonstop run is told in hours even when
// its length was given with --days.
bool InDays(const Sim::Simulator& sim) { return sim.Schedule() != Sim::ScheduleKind::Nonstop; }

std::string RunLength(const Sim::Simulator& sim) {
  return InDays(sim) ? fmt::format("{:g} days", sim.RunHours() / HoursPerDay)
                     : fmt::format("{:g} hours", sim.RunHours());
}

void PrintSummary(const Sim::Simulator& sim, const SimOptions& options, std::int64_t start) {
  const auto seconds = static_cast<std::time_t>(start / 1'000'000);
  std::tm local{};
  // Local time is UTC by now, because the command's callback set the zone; the summary prints the
  // zone's name next to it.
  localtime_r(&seconds, &local);
  std::ostringstream from;
  from << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  // Time spent in the game, which is less than the run's length when the schedule closes the game
  // in between.
  const double played = sim.GetSession().Elapsed() / 3600.0;
  std::cout << fmt::format(
                   "Simulated {} on the {} schedule ({:.1f} hours of play) with the {} policy, seed {}, "
                   "from {} {}\n\n",
                   RunLength(sim), options.schedule, played, options.policy, options.seed, from.str(), SimTimeZone)
            << Sim::SummaryTable(sim.Checkpoints(), InDays(sim)) << '\n'
            << Sim::FeatureTable(sim.GetSession().features, played) << '\n'
            << Sim::BattleTable(sim.GetSession().battles);
}

// Writes what was recorded, also after a broken invariant; false when a file failed.
bool WriteOutputs(const Sim::Simulator& sim, const SimOptions& options) {
  // The write stands before "&& ok" in both cases, so a failed CSV file does not keep the chart
  // from being tried.
  bool ok = true;
  if (options.csvPath) ok = WriteFile(*options.csvPath, Sim::CsvText(sim.Rows())) && ok;
  if (options.plotPath) {
    const std::string title = fmt::format("{} policy, {} schedule, seed {}: progress over {}", options.policy,
                                          options.schedule, options.seed, RunLength(sim));
    ok = WriteFile(*options.plotPath, Sim::SvgPlot(sim.Rows(), title, InDays(sim))) && ok;
  }
  return ok;
}

// Runs one simulation and returns 1 for a failed start, a broken invariant, an escaped exception
// or an output file that could not be written. What was recorded before a failure is still
// reported.
int RunSim(const CliContext& context, const SimOptions& options, std::int64_t start) {
  Engine::Settings settings;
  settings.resourcesDir = Engine::ResolveResourcesDir(context.resourcesDir);
  settings.dataDir = options.dataDir;
  settings.seed = options.seed;
  settings.flushSaves = false;  // the saves are still written whole and renamed over the old ones
  Engine::Start(settings);
  int exitCode = 0;
  // The lock, the clock, the simulator and the bar live inside this block, so they are destroyed,
  // in reverse order, before the engine shuts down below.
  try {
    const Engine::DataFolderLock lock(options.dataDir);  // for the whole run, whatever its sessions
    Sim::SimClock clock(start);                          // before the facade: its step runs first in every frame
    // ParseSchedule's result is dereferenced without a test; the option's check has already
    // limited the name to the known schedules.
    Sim::Simulator sim(clock, Sim::MakePolicy(options.policy), *Sim::ParseSchedule(options.schedule),
                       RunHours(options));
    ProgressBar bar(InDays(sim));
    if (!options.quiet) sim.onProgress = [&bar](const Sim::Simulator::Progress& p) { bar.Show(p); };
    // Reports a run that broke off and sets the exit code, but does not leave: the summary and the
    // files below still follow.
    const auto stop = [&](const char* what, const std::exception& e) {
      if (!options.quiet) bar.Finish();
      std::cerr << fmt::format("chestbound-cli: sim: {} after {:.3f} hours: {}\n", what,
                               sim.GetSession().Elapsed() / 3600.0, e.what());
      exitCode = 1;
    };
    try {
      sim.Run();
    } catch (const Sim::InvariantViolation& e) {
      stop("invariant broken", e);
    } catch (const std::exception& e) {
      // With no row recorded there is nothing to summarise, so the outer handler reports the error
      // alone.
      if (sim.Rows().empty()) throw;  // the game did not start: a wrong key, a table error
      stop("an exception escaped", e);
    }
    // After a failure the stop helper has already ended the bar's line.
    if (exitCode == 0 && !options.quiet) bar.Finish();
    if (!sim.Rows().empty()) PrintSummary(sim, options, start);
    if (!WriteOutputs(sim, options)) exitCode = 1;
  } catch (const std::exception& e) {  // unreadable tables, settings or saves, a data folder in use
    std::cerr << "chestbound-cli: sim: " << e.what() << '\n';
    exitCode = 1;
  }
  Engine::Shutdown();
  return exitCode;
}

}  // namespace

void RegisterSimCommands(CLI::App& app, CliContext& context) {
  // The callback keeps a share of the options, because parsing fills and reads them after this
  // function has returned.
  auto options = std::make_shared<SimOptions>();
  CLI::App* sim =
      app.add_subcommand("sim", "Play a player headless on the real rules for some hours and report the progress");
  sim->add_option("--data-dir", options->dataDir,
                  "Data folder with the player's saves (created if empty; an existing player is continued)")
      ->required();
  std::string schedules;
  for (const auto& name : Sim::ScheduleNames()) schedules += (schedules.empty() ? "" : ", ") + name;
  sim->add_option("--schedule", options->schedule,
                  "When the player plays: " + schedules +
                      " (daily: 08:00-08:20, 12:30-12:50 and 20:00-21:20; casual: 12:30-12:45 and 20:00-20:15; "
                      "the game is closed in between)")
      ->check(CLI::IsMember(Sim::ScheduleNames()));
  auto* hours = sim->add_option("--hours", options->hours, "Simulated hours of play, without a break (nonstop only)")
                    ->check(NumberChecks::AboveZeroUpTo(MaxRunDays * HoursPerDay));
  auto* days = sim->add_option("--days", options->days, "Calendar days to simulate")
                   ->check(NumberChecks::AboveZeroUpTo(MaxRunDays));
  // Giving both lengths is a parsing error, so the callback has to test only for neither.
  hours->excludes(days);
  days->excludes(hours);
  sim->add_option("--seed", options->seed, "Seed of the random generator (the same seed and start, the same run)");
  sim->add_option("--start", options->start,
                  fmt::format("Date and time the run starts, yyyy-MM-ddTHH:mm:ss; the run's local time is {} "
                              "(default: the run's length before now)",
                              SimTimeZone));
  std::string policies;
  for (const auto& name : Sim::PolicyNames()) policies += (policies.empty() ? "" : ", ") + name;
  sim->add_option("--policy", options->policy, "How the player plays: " + policies)
      ->check(CLI::IsMember(Sim::PolicyNames()));
  sim->add_option("--csv", options->csvPath, "Write one CSV row per simulated 10 minutes to this file");
  sim->add_option("--plot", options->plotPath, "Write an SVG chart of the progress to this file");
  sim->add_flag("--quiet", options->quiet, "No progress bar on stderr");
  sim->callback([&context, options, sim] {
    // Misuse prints the help and exits with 2, which tells it apart from a run that failed with 1.
    const auto usage = [&](const std::string& error) {
      std::cerr << "chestbound-cli: sim: " << error << '\n' << sim->help();
      context.exitCode = 2;
    };
    if (!options->hours && !options->days) return usage("give --hours or --days");
    if (options->hours && options->schedule != Sim::NonstopScheduleName) {
      return usage("--hours goes with the nonstop schedule only; give --days");
    }
    // The zone must be in force before --start is parsed and before the run reads local time;
    // tzset makes the C library take the new value.
    setenv("TZ", SimTimeZone, 1);
    tzset();
    // RunHours may be called here because a missing length has returned above. A given --start
    // replaces this default, and text that does not parse leaves start empty for the next check.
    std::optional<std::int64_t> start = DefaultStart(RunHours(*options));
    if (options->start) start = ParseStart(*options->start);
    if (!start) return usage("--start is not a date and time yyyy-MM-ddTHH:mm:ss: " + *options->start);
    context.exitCode = RunSim(context, *options, *start);
  });
}
