#include "tools/authoring/LevelWarnings.h"

#include <array>
#include <cstddef>
#include <deque>
#include <limits>

namespace authoring {

namespace {

using rules::Grid;

// The player never stands past column or row 49, nor does a sheep move
// there from inside.
constexpr int kLastPlayable = 49;

bool InLevel(int x, int y) { return x >= 0 && y >= 0 && x < Grid::kLevelSize && y < Grid::kLevelSize; }

template <typename T>
struct CellMap {
  T& operator[](Cell c) { return values[Index(c)]; }
  const T& operator[](Cell c) const { return values[Index(c)]; }
  static std::size_t Index(Cell c) { return static_cast<std::size_t>(c.x * Grid::kLevelSize + c.y); }
  std::array<T, Grid::kLevelSize * Grid::kLevelSize> values;
};

constexpr Cell kNeighbours[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// Nothing the player does ever takes these away.
bool StopsThePlayer(std::uint8_t code) { return code == rules::Wall || code == rules::SheepGenerator; }

// For each cell, the fewest doors on a way there from the player's start,
// through everything that is not for ever in the way: snails move, blocks
// may be pushed. Unreached cells keep the largest int.
CellMap<int> DoorsOnTheWay(const rules::GameState& s) {
  CellMap<int> doors;
  doors.values.fill(std::numeric_limits<int>::max());
  std::deque<Cell> next;
  // The start itself may lie past the bound: the player only never moves there.
  const Cell start{s.PlayerX, s.PlayerY};
  doors[start] = 0;
  next.push_back(start);
  while (!next.empty()) {
    const Cell at = next.front();
    next.pop_front();
    for (const Cell d : kNeighbours) {
      const Cell to{at.x + d.x, at.y + d.y};
      if (to.x < 0 || to.y < 0 || to.x > kLastPlayable || to.y > kLastPlayable) continue;
      const std::uint8_t code = s.Grid(to.x, to.y);
      if (StopsThePlayer(code)) continue;
      const int cost = doors[at] + (code == rules::Door ? 1 : 0);
      if (cost >= doors[to]) continue;
      doors[to] = cost;
      if (code == rules::Door)
        next.push_back(to);
      else
        next.push_front(to);
    }
  }
  return doors;
}

// The cells the player may ever stand on. A cell past d doors is out of
// reach unless, for every j up to d, the keys lying before the j-th door
// number at least j: each door costs a key picked up before it. Taking the
// fewest doors to every key and every cell at once leaves out no cell the
// player could reach.
CellMap<bool> PlayerReach(const rules::GameState& s) {
  const CellMap<int> doors = DoorsOnTheWay(s);
  std::array<int, Grid::kLevelSize * Grid::kLevelSize + 1> keysPast{};  // keys past exactly d doors
  for (int x = 0; x <= kLastPlayable; ++x)
    for (int y = 0; y <= kLastPlayable; ++y)
      if (s.Grid(x, y) == rules::Key && doors[{x, y}] != std::numeric_limits<int>::max())
        ++keysPast[static_cast<std::size_t>(doors[{x, y}])];
  int deepest = 0;
  for (int keys = keysPast[0]; deepest + 1 < static_cast<int>(keysPast.size()) && keys >= deepest + 1;)
    keys += keysPast[static_cast<std::size_t>(++deepest)];
  CellMap<bool> reach;
  for (std::size_t i = 0; i < reach.values.size(); ++i) reach.values[i] = doors.values[i] <= deepest;
  return reach;
}

// A sheep moves only onto empty ground; what the player can reach it can
// also clear (a key taken, a door opened, frost walked off).
bool SheepMayEnter(const rules::GameState& s, const CellMap<bool>& reach, Cell c) {
  if (reach[c]) return true;
  switch (s.Grid(c.x, c.y)) {
    case rules::Empty:
    case rules::Sheep:
    case rules::Snail:
    case rules::PushableBlock:
    case rules::Player: return true;
    default: return false;
  }
}

// Whether the sheep's wanderings can ever bring it where the player goes.
bool Reachable(const rules::GameState& s, const CellMap<bool>& reach, CellMap<bool>& seen, Cell sheep) {
  seen.values.fill(false);
  std::deque<Cell> next{sheep};
  seen[sheep] = true;
  while (!next.empty()) {
    const Cell at = next.front();
    next.pop_front();
    if (reach[at]) return true;
    for (const Cell d : kNeighbours) {
      const Cell to{at.x + d.x, at.y + d.y};
      // The bound a sheep keeps is tested from the cell it leaves.
      if (to.x < 0 || to.y < 0 || (d.x > 0 && at.x >= kLastPlayable) || (d.y > 0 && at.y >= kLastPlayable)) continue;
      if (!InLevel(to.x, to.y) || seen[to] || !SheepMayEnter(s, reach, to)) continue;
      seen[to] = true;
      next.push_back(to);
    }
  }
  return false;
}

std::string CellList(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell c : cells) text += (text.empty() ? "" : ", ") + rules::CellText(c.x, c.y);
  return text;
}

std::vector<Cell> SheepCells(const rules::GameState& s) {
  std::vector<Cell> cells;
  for (int i = 1; i <= s.SheepCount; ++i) cells.push_back({s.SheepTable[i].X, s.SheepTable[i].Y});
  return cells;
}

// A generator on column or row 0 is never given its turn to breed.
bool Breeds(const rules::GameState& s) { return s.GeneratorPresent == 1 && s.GeneratorX != 0 && s.GeneratorY != 0; }

void TooFewSheep(const rules::GameState& s, std::vector<LevelWarning>& warnings) {
  if (Breeds(s) || s.SheepNeeded <= s.SheepCount) return;
  std::string text = std::to_string(int{s.SheepNeeded}) + " sheep needed but only " + std::to_string(s.SheepCount) +
                     " in the level and no generator";
  if (s.GeneratorPresent == 1) text += " that breeds";
  warnings.push_back({WarningKind::kTooFewSheep, text + ": it cannot be won", SheepCells(s)});
}

void UnreachableSheep(const rules::GameState& s, std::vector<LevelWarning>& warnings) {
  const CellMap<bool> reach = PlayerReach(s);
  CellMap<bool> seen;
  std::vector<Cell> cut;
  for (const Cell sheep : SheepCells(s))
    if (!Reachable(s, reach, seen, sheep)) cut.push_back(sheep);
  if (cut.empty()) return;
  const std::string count = cut.size() == 1 ? "1 sheep" : std::to_string(cut.size()) + " sheep";
  warnings.push_back({WarningKind::kUnreachableSheep,
                      count + " the player can never reach, past walls and doors with too few keys: " + CellList(cut) +
                          "; the level ends only if the snails eat them",
                      cut});
}

// The view puts the player's cell fifth from the left and from the top.
void EmptyFirstView(const rules::GameState& s, std::vector<LevelWarning>& warnings) {
  std::vector<Cell> view;
  for (int x = s.PlayerX - 4; x <= s.PlayerX + 5; ++x)
    for (int y = s.PlayerY - 4; y <= s.PlayerY + 5; ++y) {
      if (!InLevel(x, y)) continue;
      const std::uint8_t code = s.Grid(x, y);
      if (code != rules::Empty && !(x == s.PlayerX && y == s.PlayerY)) return;
      view.push_back({x, y});
    }
  warnings.push_back({WarningKind::kEmptyFirstView,
                      "the first view, round the player at " + rules::CellText(s.PlayerX, s.PlayerY) +
                          ", shows nothing but the player",
                      view});
}

}  // namespace

bool MakesLevelUnplayable(WarningKind kind) { return kind != WarningKind::kEmptyFirstView; }

std::vector<LevelWarning> LevelWarnings(const rules::GameState& level) {
  std::vector<LevelWarning> warnings;
  TooFewSheep(level, warnings);
  UnreachableSheep(level, warnings);
  EmptyFirstView(level, warnings);
  return warnings;
}

}  // namespace authoring
