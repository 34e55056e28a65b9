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

SolveArguments Parse(Arguments args) {
  SolveArguments parsed;
  parsed.levelFile = args.operands[0];
  parsed.clock = static_cast<std::uint32_t>(args.Number("--clock", 0));
  parsed.tries = static_cast<int>(args.Number("--tries", 1));
  if (args.Has("--script")) parsed.scriptFile = args.Text("--script");
  parsed.trace = args.Has("--trace");
  parsed.view = args.Has("--view");
  parsed.threads = static_cast<int>(args.Number("--threads", 0));
  solver::SolveOptions& o = parsed.options;
  o.planner.horizon = static_cast<int>(args.Number("--horizon", o.planner.horizon));
  o.maxTicks = static_cast<int>(args.Number("--max-ticks", o.maxTicks));
  o.retreats = static_cast<int>(args.Number("--retreats", o.retreats));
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
  SolveArguments run = Parse(args);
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
    io.out.flush();
    io.err << "error: " << e.what() << '\n';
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
  if (run.tries > 1)
    io.out << "win rate " << wins << '/' << run.tries << " (" << (100 * wins + run.tries / 2) / run.tries << "%)\n";
  if (run.tries > 1) PrintFigures(io.out, results);
  if (quickest == nullptr) return 1;
  if (run.scriptFile) {
    try {
      WriteScriptFile(*scriptFile, *quickest);
    } catch (...) {
      return ReportCommandError(io.err);
    }
    io.out << "script " << *run.scriptFile << " clock " << quickest->clock << '\n';
  }
  return 0;
}

}  // namespace tool
