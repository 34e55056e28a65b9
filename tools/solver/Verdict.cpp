/*
 * Boils the results of many games down to a verdict on the level. FiguresOf condenses one player's
 * games into counts and medians, Shortfalls holds those against the measure, and Judge combines
 * the players into one outcome with its reason in words. Times stay in ticks throughout and are
 * turned into text by Duration.
 */
#include "tools/solver/Verdict.h"

#include <algorithm>

namespace solver {

namespace {

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + ' ' + (n == 1 ? one : many); }

std::string OutOf(int n, int games) { return std::to_string(n) + " of " + std::to_string(games); }

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

}  // namespace

const char* PlayerName(PlayerKind player) { return player == PlayerKind::kAllSeeing ? "all-seeing" : "view-limited"; }

// Takes a copy because it sorts. With an even count it gives the upper of the two middle values:
// 10, 20, 30, 40 gives 30.
int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

Figures FiguresOf(std::span<const SolveResult> games) {
  Figures f;
  std::vector<int> ticks;
  std::vector<int> afterQuota;
  for (const SolveResult& r : games) {
    ++f.games;
    f.won += r.won ? 1 : 0;
    f.tableFull += r.tableFull ? 1 : 0;
    f.unfinished += r.over ? 0 : 1;
    ticks.push_back(r.ticks);
    // Only games that both reached the quota and ended count here; an unfinished game has no end
    // to measure to.
    if (r.quotaTick >= 0 && r.over) afterQuota.push_back(r.ticks - r.quotaTick);
  }
  f.medianTicks = Median(ticks);
  f.longestTicks = ticks.empty() ? 0 : *std::max_element(ticks.begin(), ticks.end());
  // -1 marks that no game qualified, since 0 is a real result: the quota met on the last tick.
  f.medianAfterQuota = afterQuota.empty() ? -1 : Median(afterQuota);
  return f;
}

// Rounds up, so a share is never met by a fraction of a win: at 45 wins in 50, 11 games need (495
// + 49) / 50 = 10.
int WinsNeeded(int games, const Measure& measure) { return (measure.winsIn50 * games + 49) / 50; }

// Two ticks make a second and an odd tick is dropped: 151 ticks are 75 seconds, written "1 min 15
// s".
std::string Duration(int ticks) {
  const int seconds = ticks / 2;
  if (seconds < 60) return std::to_string(seconds) + " s";
  const std::string minutes = std::to_string(seconds / 60) + " min";
  return seconds % 60 == 0 ? minutes : minutes + ' ' + std::to_string(seconds % 60) + " s";
}

std::vector<std::string> Shortfalls(PlayerKind player, const Figures& f, const Measure& measure) {
  const std::string who = std::string(PlayerName(player)) + ' ';
  std::vector<std::string> shortfalls;
  if (f.won < WinsNeeded(f.games, measure))
    shortfalls.push_back(who + "won " + OutOf(f.won, f.games) + ", " + std::to_string(WinsNeeded(f.games, measure)) +
                         " needed");
  // The time limits are exclusive: a figure equal to its limit already falls short.
  if (f.medianTicks >= measure.medianTicksUnder)
    shortfalls.push_back(who + "median game " + Duration(f.medianTicks) + ", under " +
                         Duration(measure.medianTicksUnder) + " wanted");
  if (f.longestTicks >= measure.longestTicksUnder)
    shortfalls.push_back(who + "longest game " + Duration(f.longestTicks) + ", under " +
                         Duration(measure.longestTicksUnder) + " wanted");
  // The -1 for no qualifying game stays below any limit of 0 or more, so it adds no shortfall
  // here.
  if (f.medianAfterQuota >= measure.medianAfterQuotaUnder)
    shortfalls.push_back(who + "median from the quota to the end " + Duration(f.medianAfterQuota) + ", under " +
                         Duration(measure.medianAfterQuotaUnder) + " wanted");
  if (f.tableFull > 0) shortfalls.push_back(who + OutOf(f.tableFull, f.games) + " ended on a full sheep table");
  if (f.unfinished > 0) shortfalls.push_back(who + OutOf(f.unfinished, f.games) + " did not end");
  return shortfalls;
}

std::string Summary(PlayerKind player, const Figures& f) {
  std::string line = std::string(PlayerName(player)) + " player: won " + OutOf(f.won, f.games) + "; the median game " +
                     Duration(f.medianTicks) + ", the longest " + Duration(f.longestTicks) + "; ";
  line += f.medianAfterQuota < 0 ? std::string("no game ended after eating the sheep needed")
                                 : "from the quota to the end " + Duration(f.medianAfterQuota) + " at the median";
  line += "; " + (f.tableFull == 0 ? std::string("none") : std::to_string(f.tableFull)) +
          " ended on a full sheep table; ";
  line += f.unfinished == 0 ? std::string("every game ended") : Count(f.unfinished, "game", "games") + " did not end";
  return line;
}

Verdict Judge(std::span<const PlayerFigures> players, const Measure& measure) {
  std::vector<std::string> unending;
  std::vector<std::string> wins;
  std::vector<std::string> shortfalls;
  int anyWon = 0;
  int games = 0;
  int slowestMedian = 0;
  for (const PlayerFigures& p : players) {
    const Figures& f = p.figures;
    const std::string name = PlayerName(p.player);
    // With this many games unfinished, the needed wins are out of reach even if every game that
    // ended was won. With 10 games and 9 wins needed, one unfinished game is tolerated and two are
    // not.
    if (f.unfinished > f.games - WinsNeeded(f.games, measure))
      unending.push_back(OutOf(f.unfinished, f.games) + ' ' + name + " games unfinished");
    wins.push_back(OutOf(f.won, f.games) + ' ' + name);
    const std::vector<std::string> more = Shortfalls(p.player, f, measure);
    shortfalls.insert(shortfalls.end(), more.begin(), more.end());
    anyWon += f.won;
    games += f.games;
    slowestMedian = std::max(slowestMedian, f.medianTicks);
  }
  // The order of these checks matters: one player's unfinished games settle the outcome even when
  // another player won, and the shortfalls are reported only once some game has been won.
  if (!unending.empty()) return {Outcome::kCannotEnd, "cannot end: " + Joined(unending, ", ")};
  if (anyWon == 0) return {Outcome::kCannotBeWon, "cannot be won: none of " + std::to_string(games) + " games won"};
  // The median given is that of the slowest player, not one taken over all games together.
  const std::string won = Joined(wins, ", ") + ", median " + Duration(slowestMedian);
  if (shortfalls.empty()) return {Outcome::kMeetsTheMeasure, "can be won: " + won};
  return {Outcome::kShortOfTheMeasure, "can be won, short of the measure: " + Joined(shortfalls, "; ")};
}

}  // namespace solver
