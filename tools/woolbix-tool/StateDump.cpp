/*
 * Writes a game state as labelled text lines, then the sheep and snail tables and the grid. Each
 * table follows a line with its count, which tells a reader how many rows to take, and "end"
 * closes the dump.
 */
#include "tools/woolbix-tool/StateDump.h"

#include <ostream>
#include <string>

namespace tool {

namespace {

// A stream prints a std::uint8_t as a character, so 65 would come out as "A" without this
// widening.
int N(std::uint8_t v) { return v; }

// One character a cell keeps the columns aligned: 9 gives '9', 10 gives 'A'.
char CellDigit(std::uint8_t code) {
  return code < 10 ? static_cast<char>('0' + code) : static_cast<char>('A' + code - 10);
}

}  // namespace

void WriteStateDump(std::ostream& out, const rules::GameState& s) {
  out << "running " << N(s.Running) << " tickmod2 " << N(s.TickMod2) << " tickmod10 " << N(s.TickMod10) << '\n';
  out << "player " << N(s.PlayerX) << ' ' << N(s.PlayerY) << " keys " << N(s.KeysHeld) << " eaten " << N(s.SheepEaten)
      << " needed " << N(s.SheepNeeded) << '\n';
  out << "generator " << N(s.GeneratorX) << ' ' << N(s.GeneratorY) << " present " << N(s.GeneratorPresent) << '\n';
  out << "sheep " << s.SheepCount << '\n';
  // Entries count from 1, and dead ones are printed too, so the row numbers stay the table's own
  // indices.
  for (int i = 1; i <= s.SheepCount; ++i) {
    const rules::Creature& c = s.SheepTable[i];
    out << i << ' ' << N(c.X) << ' ' << N(c.Y) << ' ' << N(c.Direction) << ' ' << N(c.Alive) << '\n';
  }
  out << "snails " << s.SnailCount << '\n';
  for (int i = 1; i <= s.SnailCount; ++i) {
    const rules::Creature& c = s.SnailTable[i];
    out << i << ' ' << N(c.X) << ' ' << N(c.Y) << ' ' << N(c.Alive) << '\n';
  }
  out << "grid\n";
  std::string row(rules::Grid::kSide, '0');
  for (int y = rules::Grid::kLow; y <= rules::Grid::kHigh; ++y) {
    for (int x = rules::Grid::kLow; x <= rules::Grid::kHigh; ++x)
      row[static_cast<std::size_t>(x - rules::Grid::kLow)] = CellDigit(s.Grid(x, y));
    out << row << '\n';
  }
  out << "end\n";
}

}  // namespace tool
