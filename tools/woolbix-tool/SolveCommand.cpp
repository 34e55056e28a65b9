// The automatic player: plays a level on the rules alone and writes the
// moves of a win as a script that `woolbix-tool run` replays.
//
// It prints a line a try, "clock MS won|lost|unfinished eaten E needed N
// ticks T retreats R quota Q" (unfinished: still running when the player
// gave up; Q the tick at which the sheep needed were eaten, or -), with
// " table full" after it when the level ended on a full sheep table, and
// with several tries "win rate W/N (P%)" and "ticks median M longest L after
// quota median A" (the median over the games that reached the quota), then
// the same in plain words and, last, the verdict against the levels'
// measure. With --view the player sees only what the game's view has shown;
// with --both each player plays every clock in turn. With --script FILE the
// quickest win goes to FILE and "script FILE clock MS" tells the clock to
// replay it at. Exit status: 0 when some try won (and, with --require W,
// every player won at least W); 1 when not, the level cannot be loaded or
// the script not written; 2 for bad arguments.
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
#include "tools/solver/Verdict.h"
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
  bool both = false;
  int require = 0;  // wins each player must reach
  bool maxTicksGiven = false;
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
  parsed.both = args.Has("--both");
  parsed.require = static_cast<int>(args.Number("--require", 0));
  parsed.maxTicksGiven = args.Has("--max-ticks");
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

void PrintFigures(std::ostream& out, const solver::Figures& f) {
  out << "ticks median " << f.medianTicks << " longest " << f.longestTicks << " after quota median ";
  if (f.medianAfterQuota < 0)
    out << '-';
  else
    out << f.medianAfterQuota;
  out << '\n';
}

// Playing both, the view-limited player stops where the levels' measure
// stops it, unless told otherwise.
constexpr int kViewMeasureTicks = 2400;

std::vector<solver::SolveResult> Play(const SolveArguments& run, solver::PlayerKind player) {
  solver::SolveOptions options = run.options;
  if (player == solver::PlayerKind::kViewLimited && run.both && !run.maxTicksGiven)
    options.maxTicks = kViewMeasureTicks;
  return solver::SolveAll(run.levelFile, solver::TryClocks(run.clock, run.tries), options,
                          player == solver::PlayerKind::kViewLimited ? solver::SolveInView : solver::Solve,
                          run.threads);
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
  std::unique_ptr<platform::SafeWriter> scriptFile;
  try {
    scriptFile = OpenScriptFile(run);
  } catch (...) {
    return ReportCommandError(io.err);
  }
  std::vector<solver::PlayerKind> players;
  if (run.both || !run.view) players.push_back(solver::PlayerKind::kAllSeeing);
  if (run.both || run.view) players.push_back(solver::PlayerKind::kViewLimited);
  // Each player's games, kept whole: the quickest win points into them.
  std::vector<std::vector<solver::SolveResult>> games;
  std::vector<solver::PlayerFigures> figures;
  const solver::SolveResult* quickest = nullptr;
  bool enoughWins = true;
  for (const solver::PlayerKind player : players) {
    try {
      games.push_back(Play(run, player));
    } catch (const std::exception& e) {
      io.out.flush();
      io.err << "error: " << e.what() << '\n';
      return 1;
    }
    for (const solver::SolveResult& r : games.back()) {
      PrintResult(io.out, r);
      if (r.won && (quickest == nullptr || r.ticks < quickest->ticks)) quickest = &r;
    }
    const solver::Figures f = solver::FiguresOf(games.back());
    figures.push_back({player, f});
    enoughWins = enoughWins && f.won >= run.require;
    if (run.tries == 1) continue;
    io.out << "win rate " << f.won << '/' << run.tries << " (" << (100 * f.won + run.tries / 2) / run.tries << "%)\n";
    PrintFigures(io.out, f);
    io.out << solver::Summary(player, f) << '\n';
  }
  if (run.tries > 1) io.out << "verdict: " << solver::Judge(figures).text << '\n';
  if (quickest == nullptr) return 1;
  if (run.scriptFile) {
    try {
      WriteScriptFile(*scriptFile, *quickest);
    } catch (...) {
      return ReportCommandError(io.err);
    }
    io.out << "script " << *run.scriptFile << " clock " << quickest->clock << '\n';
  }
  return enoughWins ? 0 : 1;
}

}  // namespace tool
