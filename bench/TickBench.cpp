// The dearest tick there can be, 255 live sheep and 255 live snails, against
// the least the same nearest-neighbour work could cost.
#include <array>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "rules/GameState.h"
#include "rules/HeadlessGame.h"

namespace {

// Sheep and snails on two interleaved lattices over the whole level, with
// room around each so that both kinds move.
rules::GameState CrowdedLevel() {
  rules::GameState s;
  s.Running = 1;
  for (int i = 0; i < rules::kTableSize; ++i) {
    const int sx = 1 + (i % 16) * 3;
    const int sy = 1 + (i / 16) * 3;
    ++s.SheepCount;
    s.SheepTable[s.SheepCount] = {static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy),
                                  static_cast<std::uint8_t>(1 + i % 4), 1};
    s.Grid(sx, sy) = rules::Sheep;
  }
  for (int i = 0; i < rules::kTableSize; ++i) {
    const int nx = 2 + (i % 16) * 3;
    const int ny = 2 + (i / 16) * 3;
    ++s.SnailCount;
    s.SnailTable[s.SnailCount] = {static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny), 0, 1};
    s.Grid(nx, ny) = rules::Snail;
  }
  return s;
}

void WorstCaseTick(benchmark::State& bench) {
  const rules::GameState start = CrowdedLevel();
  rules::HeadlessGame game(1000);
  const rules::GameState& state = game.State;
  int snailsMoved = 0;
  for (auto _ : bench) {
    game.State = start;  // TickMod2 is 0, so this tick moves the snails too
    game.Tick();
    benchmark::DoNotOptimize(game.State);
  }
  for (int i = 1; i <= state.SnailCount; ++i)
    snailsMoved += state.SnailTable[i].X != start.SnailTable[i].X || state.SnailTable[i].Y != start.SnailTable[i].Y;
  bench.counters["snails_moved"] = snailsMoved;
}
BENCHMARK(WorstCaseTick);

struct Point {
  std::uint8_t x;
  std::uint8_t y;
};

// For each of 255 points, the nearest of 255 others by integer squared distance.
void BareNearestNeighbours(benchmark::State& bench) {
  std::array<Point, 255> from{};
  std::array<Point, 255> to{};
  for (int i = 0; i < 255; ++i) {
    from[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(2 + (i % 16) * 3),
                                         static_cast<std::uint8_t>(2 + (i / 16) * 3)};
    to[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(1 + (i % 16) * 3),
                                       static_cast<std::uint8_t>(1 + (i / 16) * 3)};
  }
  for (auto _ : bench) {
    int checksum = 0;
    for (const Point& p : from) {
      int best = 32767 * 32767;
      int bestIndex = 0;
      for (int j = 0; j < 255; ++j) {
        const int dx = p.x - to[static_cast<std::size_t>(j)].x;
        const int dy = p.y - to[static_cast<std::size_t>(j)].y;
        const int d = dx * dx + dy * dy;
        if (d < best) {
          best = d;
          bestIndex = j;
        }
      }
      checksum += bestIndex;
    }
    benchmark::DoNotOptimize(checksum);
    benchmark::DoNotOptimize(from);
  }
}
BENCHMARK(BareNearestNeighbours);

}  // namespace
