// The automatic player on small levels that each hinge on one thing: keys
// and doors, a block in the way, a snail to crush, a freezer tile; and on
// levels that cannot be won.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "tests/solver/Pictures.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"
#include "tools/solver/Script.h"
#include "tools/solver/Solver.h"
#include "tools/woolbix-tool/StateDump.h"

namespace {

using solver::Action;
using solver_testing::Picture;

// The state after playing the solver's moves again from the start.
rules::GameState Replayed(const std::string& level, const solver::SolveResult& r) {
  solver::Simulation sim = solver::StartSimulation(level, r.clock);
  for (Action a : r.actions) solver::Step(sim, a);
  return sim.State;
}

struct MechanismCase {
  const char* name;
  std::uint8_t needed;
  std::vector<std::string> rows;
  // What shows, at the end, that the level was won by its one idea.
  std::function<bool(const rules::GameState&)> used;
  const char* what;
};

void PrintTo(const MechanismCase& c, std::ostream* os) { *os << c.name; }

class SolverWins : public testing::TestWithParam<MechanismCase> {};

TEST_P(SolverWins, EveryClockByTheLevelsIdea) {
  const MechanismCase& c = GetParam();
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(c.needed, c.rows).WriteTo(level);
  for (std::uint32_t clock : solver::TryClocks(1234, 3)) {
    const solver::SolveResult r = solver::Solve(level, clock);
    EXPECT_TRUE(r.won) << "clock " << clock << ": eaten " << r.eaten << " of " << r.needed;
    EXPECT_EQ(r.needed, c.needed);
    EXPECT_EQ(r.ticks, static_cast<int>(r.actions.size()));
    const rules::GameState end = Replayed(level, r);
    EXPECT_EQ(end.Running, 0) << "the replay must end the level too";
    EXPECT_EQ(end.SheepEaten, r.eaten);
    EXPECT_TRUE(c.used(end)) << "clock " << clock << ": " << c.what;
  }
}

bool Holds(const rules::GameState& s, int x, int y, std::uint8_t code) { return s.Grid(x, y) == code; }

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, SolverWins,
    testing::Values(
        // The sheep are all behind the door, the key is far behind the player.
        MechanismCase{"DoorAndKey",
                      3,
                      {"#####################", "#@........#.........#", "#.........#..s......#",
                       "#.........#.....s...#", "#.........D.........#", "#.........#.........#",
                       "#.........#...s.....#", "#.k.......#.........#", "#####################"},
                      [](const rules::GameState& s) { return !Holds(s, 10, 4, rules::Door); },
                      "the door is opened"},
        // The only way in is a gap that a block stops.
        MechanismCase{"BlockInTheWay",
                      3,
                      {"#####################", "#@.......#..........#", "#........#...s......#",
                       "#........#......s...#", "#.........B.........#", "#........#..........#",
                       "#........#....s.....#", "#........#..........#", "#####################"},
                      [](const rules::GameState& s) { return !Holds(s, 10, 4, rules::PushableBlock); },
                      "the block is pushed out of the gap"},
        // A snail at the head of the only corridor into the pen, against a
        // wall, with a block beside it; every sheep is needed and the player
        // has the long way round.
        MechanismCase{"CrushTheSnail",
                      4,
                      {"##################", "#................#", "#..@BS#..........#", "#####.##########.#",
                       "#####.#..........#", "#####....s..s..s.#", "#####.#..s.......#", "##################"},
                      [](const rules::GameState& s) { return s.SnailTable[1].Alive == 0; },
                      "the snail is crushed"},
        // A snail two steps from the sheep, the player four; a freezer tile
        // beside the player whose frost walls them off.
        MechanismCase{
            "FreezeTheSheepIn",
            3,
            {"#####################", "#...................#", "#...................#", "#...................#",
             "#...................#", "#...................#", "#............s......#", "#........@F..s.S....#",
             "#............s......#", "#...................#", "#...................#", "#...................#",
             "#...................#", "#####################"},
            [](const rules::GameState& s) { return !Holds(s, 10, 7, rules::FreezerTile); },
            "the freezer tile is used"}),
    [](const testing::TestParamInfo<MechanismCase>& info) { return std::string(info.param.name); });

TEST(SolverLoses, AndSaysSoWhenTooFewSheepExist) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(5, {"##########", "#@...s...#", "#....s...#", "##########"}).WriteTo(level);
  const solver::SolveResult r = solver::Solve(level, 0);
  EXPECT_TRUE(r.over);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.needed, 5);
  EXPECT_LE(r.eaten, 2);
}

TEST(SolverLoses, AndGivesUpOnSheepOutOfReach) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(1, {"##########", "#@...#.s.#", "#....#...#", "##########"}).WriteTo(level);
  solver::SolveOptions options;
  options.maxTicks = 40;
  const solver::SolveResult r = solver::Solve(level, 0, options);
  EXPECT_FALSE(r.over);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.ticks, 40);
  EXPECT_EQ(r.eaten, 0);
}

std::string RunScript(const std::string& level, std::uint32_t clock, const std::string& script) {
  const testing_support::Outcome o = testing_support::RunTool({"run", level, "--clock", std::to_string(clock)}, script);
  EXPECT_EQ(o.status, 0) << o.err;
  return o.out;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The simulation must play exactly as the scripted run does, moves, ticks,
// clock and generator alike, or the solver's wins would not replay.
TEST(SolverSimulation, PlaysExactlyAsTheScriptedRun) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(2, {"###############", "#@..s....k....#", "#.s.....S..s..#", "#...BG...D..s.#", "#..F..s.......#",
              "###############"})
      .WriteTo(level);
  const std::uint32_t clock = 86'399'000;  // the run wraps past midnight
  solver::Simulation sim = solver::StartSimulation(level, clock);
  std::vector<Action> moves;
  const Action pattern[] = {solver::kRight, solver::kWait, solver::kDown, solver::kRight,
                            solver::kWait,  solver::kUp,   solver::kLeft, solver::kRight};
  for (int i = 0; i < 60 && !solver::LevelOver(sim); ++i) {
    moves.push_back(pattern[i % 8]);
    solver::Step(sim, moves.back());
  }
  std::ostringstream script;
  solver::WriteScript(script, moves);
  std::ostringstream dump;
  tool::WriteStateDump(dump, sim.State);
  const std::string out = RunScript(level, clock, script.str() + "dump\n");
  ASSERT_NE(out.find("running "), std::string::npos);
  EXPECT_EQ(out.substr(out.rfind("running ")), dump.str());
}

TEST(SolverScript, WritesKeysAndRunsOfTicks) {
  std::ostringstream out;
  solver::WriteScript(out, {solver::kWait, solver::kWait, solver::kRight, solver::kUp, solver::kWait, solver::kWait,
                            solver::kWait, solver::kLeft});
  EXPECT_EQ(out.str(), "ticks 2\nkey 39\ntick\nkey 38\nticks 4\nkey 37\ntick\n");
}

TEST(SolverScript, ReplaysToTheSameWin) {
  testing_support::TempDir dir;
  const std::string level = dir / "level.lvl";
  Picture(6, {"####################", "#@......s..........#", "#..s.......S...s...#", "#.....s......s.....#",
              "#...s.....s....s...#", "####################"})
      .WriteTo(level);
  const solver::SolveResult r = solver::Solve(level, 4321);
  ASSERT_TRUE(r.won);
  std::ostringstream script;
  solver::WriteScript(script, r.actions);
  const std::string out = RunScript(level, 4321, script.str() + "dump\n");
  EXPECT_EQ(Count(out, "LevelOver won"), 1);
  EXPECT_EQ(Count(out, "LevelOver"), 1);
  EXPECT_EQ(Count(out, "SheepEatenByPlayer"), r.eaten);
  EXPECT_NE(out.find("eaten " + std::to_string(r.eaten) + " needed 6"), std::string::npos);
  // The win comes at the last tick of the script, not before it.
  std::ostringstream shorter;
  solver::WriteScript(shorter, {r.actions.begin(), r.actions.end() - 1});
  EXPECT_EQ(Count(RunScript(level, 4321, shorter.str()), "LevelOver"), 0);
}

}  // namespace
