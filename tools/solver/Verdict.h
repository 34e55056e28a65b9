// What a set of games of the automatic players says of a level, in figures
// and in plain words, and whether it meets the measure every bundled level
// meets (docs/levels.md). Nothing here plays: it reads results only, so the
// tool and the editor judge the same games alike.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/solver/Solver.h"

namespace solver {

// The player that sees the whole level and the sheep's future, and the one
// that sees only what the game's view has shown.
enum class PlayerKind { kAllSeeing, kViewLimited };
const char* PlayerName(PlayerKind player);  // "all-seeing", "view-limited"

// A set of games of one player, in ticks of half a second.
struct Figures {
  int games = 0;
  int won = 0;
  int medianTicks = 0;
  int longestTicks = 0;
  // Over the games that ended after eating the sheep needed; -1 if none did.
  int medianAfterQuota = -1;
  int tableFull = 0;   // ended on a full sheep table
  int unfinished = 0;  // not over when the player gave up
};
Figures FiguresOf(std::span<const SolveResult> games);

// The middle value, the upper one of an even count; 0 for none.
int Median(std::vector<int> values);

struct Measure {
  int winsIn50 = 45;
  int medianTicksUnder = 720;       // 6 minutes
  int longestTicksUnder = 1800;     // 15 minutes
  int medianAfterQuotaUnder = 240;  // 2 minutes
};
inline constexpr Measure kMeasure{};

// The wins the measure asks of `games` games: 45 of 50, in proportion.
int WinsNeeded(int games, const Measure& measure = kMeasure);

// A length of play in minutes and seconds: "4 min 59 s", "6 min", "30 s".
std::string Duration(int ticks);

// Where the figures fall short of the measure, each in plain words; none
// when they meet it.
std::vector<std::string> Shortfalls(PlayerKind player, const Figures& figures, const Measure& measure = kMeasure);

// One line on a player's games, in plain words.
std::string Summary(PlayerKind player, const Figures& figures);

struct PlayerFigures {
  PlayerKind player;
  Figures figures;
};

enum class Outcome {
  kMeetsTheMeasure,    // "can be won: ..."
  kShortOfTheMeasure,  // won, but not as often or as quickly as the measure asks
  kCannotBeWon,        // no game won
  kCannotEnd,          // more games unfinished than the measure allows to be lost:
                       // "cannot end: 12 of 50 view-limited games unfinished"
};

struct Verdict {
  Outcome outcome;
  std::string text;  // "can be won: 49 of 50 all-seeing, 46 of 50 view-limited, median 5 min"
};
Verdict Judge(std::span<const PlayerFigures> players, const Measure& measure = kMeasure);

}  // namespace solver
