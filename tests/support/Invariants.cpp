/*
 * Checks a game state against a snapshot taken before a step and reports the first broken rule as
 * text, empty when all hold. ProgressOf takes the snapshot and CheckInvariants compares it with
 * the later state. Counts and positions are bounded before they serve as indices, so the order of
 * the checks matters.
 */
#include "tests/support/Invariants.h"

namespace testing_support {

namespace {

std::string Where(const char* what, int i, const rules::Creature& c) {
  return std::string(what) + " " + std::to_string(i) + " at (" + std::to_string(c.X) + ", " + std::to_string(c.Y) + ")";
}

std::string CheckCreatures(const rules::GameState& s) {
  // Creatures are numbered from 1 to the count, so slot 0 is not looked at. A dead one still needs
  // a position inside the grid, but its cell may hold anything.
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& c = s.SheepTable[i];
    if (!rules::Grid::InArray(c.X, c.Y)) return Where("sheep", i, c) + " lies outside the grid";
    if (c.Alive == 1 && s.Grid(c.X, c.Y) != rules::Sheep)
      return "the cell of live " + Where("sheep", i, c) + " holds " + std::to_string(s.Grid(c.X, c.Y));
    if (c.Alive > 1) return Where("sheep", i, c) + " has a flag other than 0 or 1";
    if (c.Direction < rules::Up || c.Direction > rules::Right) return Where("sheep", i, c) + " has no heading";
  }
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& c = s.SnailTable[i];
    if (!rules::Grid::InArray(c.X, c.Y)) return Where("snail", i, c) + " lies outside the grid";
    if (c.Alive == 1 && s.Grid(c.X, c.Y) != rules::Snail)
      return "the cell of live " + Where("snail", i, c) + " holds " + std::to_string(s.Grid(c.X, c.Y));
    if (c.Alive > 1) return Where("snail", i, c) + " has a flag other than 0 or 1";
  }
  return {};
}

}  // namespace

Progress ProgressOf(const rules::GameState& s) { return {s.SheepCount, s.SnailCount, s.KeysHeld, s.SheepEaten}; }

std::string CheckInvariants(const rules::GameState& s, const Progress& before, bool keyPressed, bool scanCells) {
  if (s.SheepCount < before.sheepCount || s.SnailCount < before.snailCount) return "a count fell";
  // Must come before CheckCreatures, which walks the tables up to these counts.
  if (s.SheepCount > rules::kTableSize || s.SnailCount > rules::kTableSize) return "a count passed the table";
  if (s.SheepEaten < before.sheepEaten) return "the sheep eaten fell";
  if (before.keysHeld == 0 && s.KeysHeld == 255) return "the keys held wrapped below 0";
  // One key may go in a step: from 3 to 2 gives 3 < 3 and passes, from 3 to 1 gives 2 < 3 and is
  // reported.
  if (s.KeysHeld + 1 < before.keysHeld) return "more than one key spent at once";
  if (s.TickMod2 > 1 || s.TickMod10 > 9) return "a tick phase left its range";
  if (s.Running > 1) return "the running flag holds neither 0 nor 1";
  if (s.PlayerX > 50 || s.PlayerY > 50) return "the player left the level";
  if (keyPressed && s.Grid(s.PlayerX, s.PlayerY) != rules::Player) return "the player's cell does not hold the player";
  if (scanCells)
    for (std::uint8_t code : s.Grid.cells)
      if (code > rules::kHighestCellCode) return "a cell holds no cell code";
  return CheckCreatures(s);
}

}  // namespace testing_support
