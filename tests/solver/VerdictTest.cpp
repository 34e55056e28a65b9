/*
 * Checks how a list of game results is boiled down to figures, and how the figures of one or two
 * players become a verdict or a summary in words. No level is played: Game and Games make the
 * results by hand, FiguresOf reduces them, and Judge or Summary turns the figures into text that
 * is compared whole. The texts count two ticks to a second, so 120 ticks read as 1 min and 2400 as
 * 20 min.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/solver/Verdict.h"

namespace {

using solver::Outcome;
using solver::PlayerKind;

// A quotaTick of -1 stands for a game in which the quota was not reached. `over` is apart from
// `won`: a lost game is over, an unfinished one is neither.
solver::SolveResult Game(bool won, int ticks, int quotaTick = -1, bool over = true, bool tableFull = false) {
  solver::SolveResult r;
  r.won = won;
  r.over = over;
  r.ticks = ticks;
  r.quotaTick = quotaTick;
  r.tableFull = tableFull;
  return r;
}

// `won` wins of `ticks` ticks reaching the quota `after` ticks before the
// end, then `lost` losses of the same length, then `unfinished` games.
std::vector<solver::SolveResult> Games(int won, int ticks, int after, int lost = 0, int unfinished = 0) {
  // Games(49, 200, 60, 1) gives 49 wins with the quota at tick 200 - 60 = 140, then one loss whose
  // quota tick is -1.
  std::vector<solver::SolveResult> games;
  for (int i = 0; i < won; ++i) games.push_back(Game(true, ticks, ticks - after));
  for (int i = 0; i < lost; ++i) games.push_back(Game(false, ticks));
  // Unfinished games run 2400 ticks whatever `ticks` says, so they raise the longest game to 20
  // min.
  for (int i = 0; i < unfinished; ++i) games.push_back(Game(false, 2400, -1, false));
  return games;
}

TEST(VerdictTest, FiguresAreThoseTheSolveCommandHasAlwaysPrinted) {
  // Sorted, the lengths are 50, 100, 200, 300 and 4000, hence the median of 200. The wins ran on
  // for 100 - 80 = 20 and 200 - 150 = 50 ticks after the quota; of two middle values the upper one
  // is taken, not their mean.
  const std::vector<solver::SolveResult> games{Game(true, 100, 80), Game(false, 300), Game(true, 200, 150),
                                               Game(false, 4000, 10, false), Game(false, 50, -1, true, true)};
  const solver::Figures f = solver::FiguresOf(games);
  EXPECT_EQ(f.games, 5);
  EXPECT_EQ(f.won, 2);
  EXPECT_EQ(f.medianTicks, 200);
  EXPECT_EQ(f.longestTicks, 4000);
  EXPECT_EQ(f.medianAfterQuota, 50);  // of 20 and 50: the unfinished game's quota does not count
  EXPECT_EQ(f.tableFull, 1);
  EXPECT_EQ(f.unfinished, 1);
  // With no win there is nothing to take a median of, and -1 says so.
  EXPECT_EQ(solver::FiguresOf(Games(0, 10, 0, 3)).medianAfterQuota, -1);
}

TEST(VerdictTest, TheMeasureIsJudgedInPlainWords) {
  struct Case {
    const char* what;
    std::vector<solver::SolveResult> allSeeing;
    std::vector<solver::SolveResult> viewLimited;
    Outcome outcome;
    std::string text;
  };
  // The limits are strict: 720 ticks are exactly 6 min and 240 exactly 2 min, and both fall short.
  // Five unfinished games of 50 leave the 45 wins needed but break the limit on the longest game;
  // twelve change the outcome to kCannotEnd. In the first case the median told is the longer of
  // the two, 598 ticks or 299 s.
  const Case cases[] = {
      {"won often and soon", Games(49, 200, 60, 1), Games(46, 598, 100, 4), Outcome::kMeetsTheMeasure,
       "can be won: 49 of 50 all-seeing, 46 of 50 view-limited, median 4 min 59 s"},
      {"one win short", Games(50, 200, 60), Games(44, 400, 100, 6), Outcome::kShortOfTheMeasure,
       "can be won, short of the measure: view-limited won 44 of 50, 45 needed"},
      {"too slow from the quota on", Games(50, 720, 240), Games(50, 200, 20), Outcome::kShortOfTheMeasure,
       "can be won, short of the measure: all-seeing median game 6 min, under 6 min wanted; all-seeing median from "
       "the quota to the end 2 min, under 2 min wanted"},
      {"a few never end", Games(45, 200, 20, 0, 5), Games(50, 200, 20), Outcome::kShortOfTheMeasure,
       "can be won, short of the measure: all-seeing longest game 20 min, under 15 min wanted; all-seeing 5 of 50 "
       "did not end"},
      {"many never end", Games(38, 200, 20, 0, 12), Games(50, 200, 20), Outcome::kCannotEnd,
       "cannot end: 12 of 50 all-seeing games unfinished"},
      {"every game lost", Games(0, 200, 0, 50), Games(0, 200, 0, 50), Outcome::kCannotBeWon,
       "cannot be won: none of 100 games won"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const solver::PlayerFigures players[] = {{PlayerKind::kAllSeeing, solver::FiguresOf(c.allSeeing)},
                                             {PlayerKind::kViewLimited, solver::FiguresOf(c.viewLimited)}};
    const solver::Verdict v = solver::Judge(players);
    EXPECT_EQ(v.outcome, c.outcome);
    EXPECT_EQ(v.text, c.text);
  }
}

TEST(VerdictTest, OnePlayerIsJudgedAloneAndTheWinsNeededScaleWithTheGames) {
  const solver::PlayerFigures alone[] = {{PlayerKind::kViewLimited, solver::FiguresOf(Games(9, 120, 30, 1))}};
  EXPECT_EQ(solver::Judge(alone).text, "can be won: 9 of 10 view-limited, median 1 min");
  // Nine tenths of the games, rounded up: 3 games give 2.7 and so 3, and a single game must be
  // won.
  EXPECT_EQ(solver::WinsNeeded(50), 45);
  EXPECT_EQ(solver::WinsNeeded(10), 9);
  EXPECT_EQ(solver::WinsNeeded(3), 3);
  EXPECT_EQ(solver::WinsNeeded(1), 1);
}

TEST(VerdictTest, ASummarySaysEverythingOfAPlayersGames) {
  // Half seconds are dropped: 125 ticks are 62.5 s and read 1 min 2 s, 61 ticks read 30 s.
  EXPECT_EQ(solver::Summary(PlayerKind::kAllSeeing, solver::FiguresOf(Games(2, 125, 61, 1))),
            "all-seeing player: won 2 of 3; the median game 1 min 2 s, the longest 1 min 2 s; from the quota to the "
            "end 30 s at the median; none ended on a full sheep table; every game ended");
  // The lengths are 50, 100, 2400 and 2400, and the upper middle one makes the median 20 min. The
  // game with the full table is over, so it is not among the two that did not end.
  std::vector<solver::SolveResult> games = Games(0, 100, 0, 1, 2);
  games.push_back(Game(false, 50, -1, true, true));
  EXPECT_EQ(solver::Summary(PlayerKind::kViewLimited, solver::FiguresOf(games)),
            "view-limited player: won 0 of 4; the median game 20 min, the longest 20 min; no game ended after eating "
            "the sheep needed; 1 ended on a full sheep table; 2 games did not end");
}

}  // namespace
