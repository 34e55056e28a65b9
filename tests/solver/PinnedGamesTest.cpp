// A few games of the bundled levels, pinned move for move by their digest:
// the players' search may be made quicker, but the games they play, and so
// the recorded wins and the level figures, must not move. A change meant to
// make a player play differently changes these digests on purpose; take
// the new ones from `players_bench --tries 2 --threads 1 LEVEL`.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tools/solver/GameDigest.h"
#include "tools/solver/Solver.h"
#include "tools/solver/ViewPlayer.h"

namespace {

struct PinnedCase {
  const char* level;
  bool view;
  std::uint64_t digest;  // of the games at the first two clocks of the level figures
};

void PrintTo(const PinnedCase& c, std::ostream* os) { *os << c.level << (c.view ? " view" : " all-seeing"); }

class PinnedGames : public testing::TestWithParam<PinnedCase> {};

TEST_P(PinnedGames, AreOnesPlayedBefore) {
  const PinnedCase& c = GetParam();
  solver::SolveOptions options;
  if (c.view) options.maxTicks = 2400;  // as the level figures play them
  const std::string level = std::string(WOOLBIX_GAME_DIR) + "/" + c.level + ".lvl";
  const std::vector<solver::SolveResult> games = solver::SolveAll(level, solver::TryClocks(0, 2), options,
                                                                  c.view ? solver::SolveInView : solver::Solve, 1);
  EXPECT_EQ(solver::GamesDigest(games), c.digest) << std::hex << solver::GamesDigest(games);
}

// Level 3 has keys and doors, level 8 a generator, a block, a freezer and a
// game in which the all-seeing player goes back seven times.
INSTANTIATE_TEST_SUITE_P(Bundled, PinnedGames,
                         testing::Values(PinnedCase{"level03", false, 0x683981c0619b6fcdull},
                                         PinnedCase{"level03", true, 0x62eb1e95379acb64ull},
                                         PinnedCase{"level08", false, 0xcf66d3a6d1a7f877ull},
                                         PinnedCase{"level08", true, 0xfd1ef849d9038061ull}),
                         [](const testing::TestParamInfo<PinnedCase>& info) {
                           return std::string(info.param.level) + (info.param.view ? "View" : "AllSeeing");
                         });

}  // namespace
