// The automatic player: plays a level on the rules alone and writes the
// moves of a win as a script that `woolbix-tool run` replays.
//
// It prints a line a try, "clock MS won|lost|unfinished eaten E needed N
// ticks T retreats R quota Q" (unfinished: still running when the player
// gave up; Q the tick at which the sheep needed were eaten, or -), with
// " table full" after it when the level ended on a full sheep table, and
// with several tries "win rate W/N (P%)" and "ticks median M longest L after
// quota median A" (the median over the games that reached the quota). With
// --view the player sees only what the game's view has shown. With --script FILE the
// quickest win goes to FILE and "script FILE clock MS" tells the clock to
// replay it at. Exit status: 0 when some try won; 1 when none did, the level
// cannot be loaded or the script not written; 2 for bad arguments.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "platform/SafeWrite.h"
#include "tools/solver/Evaluation.h"
#include "tools/solver/Script.h"
#include "tools/solver/Solver.h"
#include "tools/solver/ViewPlayer.h"
#include "tools/woolbix-tool/Commands.h"

namespace tool {

namespace {

struct SolveArguments {
  std::string levelFile;
  std::uint32_t clock = 0;
  int tries = 1;
  std::optional<std::string> scriptFile;
  bool trace = false;
  bool view = false;
  int threads = 0;
  solver::SolveOptions options;
};

std::optional<long> Number(std::string_view text, long lowest, long highest) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

int Usage(std::ostream& err) {
  err << "usage: woolbix-tool solve LEVELFILE [--clock MS] [--tries N] [--script FILE] [--view]\n"
         "                          [--horizon TICKS] [--max-ticks TICKS] [--retreats N] [--threads N] [--trace]\n";
  return 2;
}

std::optional<SolveArguments> Parse(Arguments args) {
  SolveArguments parsed;
  bool haveLevel = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue = a == "--clock" || a == "--tries" || a == "--script" || a == "--horizon" ||
                            a == "--max-ticks" || a == "--retreats" || a == "--threads";
    if (takesValue && i + 1 == args.size()) return std::nullopt;
    std::optional<long> n;
    if (a == "--clock") {
      if (!(n = Number(args[++i], 0, platform::kMillisecondsPerDay - 1))) return std::nullopt;
      parsed.clock = static_cast<std::uint32_t>(*n);
    } else if (a == "--tries") {
      if (!(n = Number(args[++i], 1, 100'000))) return std::nullopt;
      parsed.tries = static_cast<int>(*n);
    } else if (a == "--horizon") {
      if (!(n = Number(args[++i], 1, 1000))) return std::nullopt;
      parsed.options.planner.horizon = static_cast<int>(*n);
    } else if (a == "--max-ticks") {
      if (!(n = Number(args[++i], 1, 10'000'000))) return std::nullopt;
      parsed.options.maxTicks = static_cast<int>(*n);
    } else if (a == "--retreats") {
      if (!(n = Number(args[++i], 0, 100'000))) return std::nullopt;
      parsed.options.retreats = static_cast<int>(*n);
    } else if (a == "--threads") {
      if (!(n = Number(args[++i], 1, 1024))) return std::nullopt;
      parsed.threads = static_cast<int>(*n);
    } else if (a == "--view") {
      parsed.view = true;
    } else if (a == "--trace") {
      parsed.trace = true;
    } else if (a == "--script") {
      parsed.scriptFile = args[++i];
    } else if (!haveLevel && !a.starts_with("--")) {
      parsed.levelFile = a;
      haveLevel = true;
    } else {
      return std::nullopt;
    }
  }
  if (!haveLevel) return std::nullopt;
  return parsed;
}

void PrintResult(std::ostream& out, const solver::SolveResult& r) {
  const char* outcome = !r.over ? "unfinished" : r.won ? "won" : "lost";
  out << "clock " << r.clock << ' ' << outcome << " eaten " << r.eaten << " needed " << r.needed << " ticks " << r.ticks
      << " retreats " << r.retreats << " quota ";
  if (r.quotaTick < 0)
    out << '-';
  else
    out << r.quotaTick;
  if (r.tableFull) out << " table full";
  out << '\n';
}

int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintFigures(std::ostream& out, const std::vector<solver::SolveResult>& results) {
  std::vector<int> ticks;
  std::vector<int> afterQuota;
  for (const solver::SolveResult& r : results) {
    ticks.push_back(r.ticks);
    if (r.quotaTick >= 0 && r.over) afterQuota.push_back(r.ticks - r.quotaTick);
  }
  out << "ticks median " << Median(ticks) << " longest " << *std::max_element(ticks.begin(), ticks.end())
      << " after quota median ";
  if (afterQuota.empty())
    out << '-';
  else
    out << Median(afterQuota);
  out << '\n';
}

// One line a tick: what the player saw, chose and expects.
void Trace(std::ostream& err, const solver::Simulation& sim, const solver::Rollout& r) {
  const rules::GameState& s = sim.State;
  err << "tick " << sim.Ticks << " player " << int{s.PlayerX} << ',' << int{s.PlayerY} << " eaten " << int{s.SheepEaten}
      << " live " << solver::LiveSheep(s) << " plan " << solver::Describe(r.plan) << " move "
      << (r.actions.empty() ? 0 : int{r.actions.front()}) << " value " << r.value << '\n';
}

// Opened before the solving starts, so that an output that is refused is
// told at once rather than after minutes of play.
std::unique_ptr<platform::SafeWriter> OpenScriptFile(const SolveArguments& run) {
  if (!run.scriptFile) return nullptr;
  platform::WriteRules rules;
  rules.inputs = {run.levelFile};
  return std::make_unique<platform::SafeWriter>(*run.scriptFile, rules);
}

void WriteScriptFile(platform::SafeWriter& file, const solver::SolveResult& r) {
  std::ostringstream script;
  solver::WriteScript(script, r.actions);
  const std::string bytes = script.str();
  file.Write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  file.Commit();
}

}  // namespace

int SolveCommand(Arguments args, Streams io) {
  const std::optional<SolveArguments> parsed = Parse(args);
  if (!parsed) return Usage(io.err);
  SolveArguments run = *parsed;
  if (run.trace)
    run.options.onDecision = [&io](const solver::Simulation& sim, const solver::Rollout& r) { Trace(io.err, sim, r); };
  std::vector<solver::SolveResult> results;
  std::unique_ptr<platform::SafeWriter> scriptFile;
  try {
    scriptFile = OpenScriptFile(run);
  } catch (...) {
    return ReportCommandError(io.err);
  }
  try {
    results = solver::SolveAll(run.levelFile, solver::TryClocks(run.clock, run.tries), run.options,
                               run.view ? solver::SolveInView : solver::Solve, run.threads);
  } catch (const std::exception& e) {
    io.out << "error: " << e.what() << '\n';
    return 1;
  }
  // The quickest win makes the shortest script.
  const solver::SolveResult* quickest = nullptr;
  int wins = 0;
  for (const solver::SolveResult& r : results) {
    PrintResult(io.out, r);
    if (!r.won) continue;
    ++wins;
    if (quickest == nullptr || r.ticks < quickest->ticks) quickest = &r;
  }
  if (parsed->tries > 1)
    io.out << "win rate " << wins << '/' << parsed->tries << " (" << (100 * wins + parsed->tries / 2) / parsed->tries
           << "%)\n";
  if (parsed->tries > 1) PrintFigures(io.out, results);
  if (quickest == nullptr) return 1;
  if (parsed->scriptFile) {
    try {
      WriteScriptFile(*scriptFile, *quickest);
    } catch (...) {
      return ReportCommandError(io.err);
    }
    io.out << "script " << *parsed->scriptFile << " clock " << quickest->clock << '\n';
  }
  return 0;
}

}  // namespace tool
