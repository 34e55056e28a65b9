#include "tools/solver/Belief.h"

#include <algorithm>

#include "platform/Random.h"

namespace solver {

namespace {

// Another time of day, so the believed sheep wander their own way.
constexpr std::uint32_t kImaginedClockOffset = 3'600'017;

void AddCreature(rules::CreatureTable& table, std::int16_t& count, int x, int y) {
  if (count >= rules::kTableSize) return;
  ++count;
  rules::Creature& c = table[count];
  c.X = static_cast<std::uint8_t>(x);
  c.Y = static_cast<std::uint8_t>(y);
  c.Alive = 1;
}

// Sheep that may exist out of sight, shut in a walled pen in the margin
// beyond the level's south-east corner, where nobody reaches them: without
// them the belief would end the level as soon as the last sheep seen is
// eaten, and give up while more are needed. They fill the pen from its far
// corner, the furthest from any snail.
constexpr int kPenLow = rules::Grid::kLevelSize;  // 51
constexpr int kPenHigh = rules::Grid::kHigh - 1;  // 54: the array's last cells stay walls
constexpr int kPenTop = kPenHigh - 13;            // 41

void AddUnseenSheep(rules::GameState& b, int count) {
  if (count <= 0) return;
  for (int y = kPenTop - 1; y <= kPenHigh + 1; ++y) {
    b.Grid(kPenLow - 1, y) = rules::Wall;
    b.Grid(kPenHigh + 1, y) = rules::Wall;
  }
  for (int x = kPenLow - 1; x <= kPenHigh + 1; ++x) {
    b.Grid(x, kPenTop - 1) = rules::Wall;
    b.Grid(x, kPenHigh + 1) = rules::Wall;
  }
  for (int y = kPenHigh; y >= kPenTop && count > 0; --y)
    for (int x = kPenHigh; x >= kPenLow && count > 0; --x, --count) {
      b.Grid(x, y) = rules::Sheep;
      AddCreature(b.SheepTable, b.SheepCount, x, y);
    }
}

}  // namespace

Simulation Believe(const Memory& memory, const Simulation& real) {
  const rules::GameState& r = real.State;
  Simulation sim;
  sim.Clock.Set(static_cast<std::uint32_t>((real.Clock.MillisecondsSinceMidnight() + kImaginedClockOffset) %
                                           platform::kMillisecondsPerDay));
  sim.Random.Seed(real.Random.seed() ^ 0x5bd1e995u);
  sim.Ticks = real.Ticks;
  rules::GameState& b = sim.State;
  b.PlayerX = r.PlayerX;
  b.PlayerY = r.PlayerY;
  b.KeysHeld = r.KeysHeld;
  b.SheepNeeded = r.SheepNeeded;
  b.SheepEaten = r.SheepEaten;
  b.TickMod2 = r.TickMod2;
  b.TickMod10 = r.TickMod10;
  b.Running = r.Running;
  int sheepSeen = 0;
  for (int x = 0; x < Memory::kSide; ++x)
    for (int y = 0; y < Memory::kSide; ++y) {
      std::uint8_t code = memory.At(x, y);
      // Nobody ever stands on the level's outer cells, so the level is taken to be walled along them.
      const bool edge = x == 0 || y == 0 || x == Memory::kSide - 1 || y == Memory::kSide - 1;
      if (code == Memory::kUnseen) code = edge ? rules::Wall : rules::Empty;
      if (code == rules::Snail && real.Ticks - memory.SeenAt(x, y) > kSnailMemoryTicks) code = rules::Empty;
      if (code == rules::Player) code = rules::Empty;
      if (code == rules::Sheep) {
        AddCreature(b.SheepTable, b.SheepCount, x, y);
        ++sheepSeen;
      }
      if (code == rules::Snail) AddCreature(b.SnailTable, b.SnailCount, x, y);
      b.Grid(x, y) = code;
    }
  b.Grid(b.PlayerX, b.PlayerY) = rules::Player;
  const bool generatorSeen = r.GeneratorPresent == 1 && memory.At(r.GeneratorX, r.GeneratorY) == rules::SheepGenerator;
  if (generatorSeen) {
    b.GeneratorX = r.GeneratorX;
    b.GeneratorY = r.GeneratorY;
    b.GeneratorPresent = 1;
  }
  // With a breeding generator in sight the last sheep seen is held back anyway.
  const bool breeding = generatorSeen && b.GeneratorX != 0 && b.GeneratorY != 0;
  if (!breeding) AddUnseenSheep(b, std::max(0, b.SheepNeeded - b.SheepEaten - sheepSeen));
  return sim;
}

}  // namespace solver
