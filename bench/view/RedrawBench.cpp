// RedrawView on the real window, after a player move over open ground and
// after a tick in which sheep and snails move in view, each against copying
// the same number of tiles onto the same surface in a bare loop.
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "bench/view/PlayingWindow.h"

namespace bench {
namespace {

// A cell that a redraw is to find changed.
struct CellWas {
  int x;
  int y;
  std::uint8_t code;
};

// Two views taken in turn: the cells to write to go from one to the other.
struct Flip {
  std::vector<CellWas> toAfter;
  std::vector<CellWas> toBefore;
};

Flip Between(const rules::Grid& before, const rules::Grid& after) {
  Flip flip;
  for (int x = rules::Grid::kLow; x <= rules::Grid::kHigh; ++x) {
    for (int y = rules::Grid::kLow; y <= rules::Grid::kHigh; ++y) {
      if (before(x, y) == after(x, y)) continue;
      flip.toAfter.push_back({x, y, after(x, y)});
      flip.toBefore.push_back({x, y, before(x, y)});
    }
  }
  return flip;
}

void Write(rules::Grid& grid, const std::vector<CellWas>& cells) {
  for (const CellWas& c : cells) grid(c.x, c.y) = c.code;
}

// Only the redraw, or the bare copy, is timed, by hand: the paints that
// come between redraws in the game run untimed, and leave the caches as they
// leave them in the game. The baseline has the same rectangles repainted
// between its copies as the redraw it stands against.
class Stopwatch {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop(benchmark::State& bench) {
    bench.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

void PaintUntimed() { QCoreApplication::processEvents(); }

void PaintUntimed(PlayingWindow& window, const std::vector<QRect>& rects) {
  for (const QRect& r : rects) window.Form().Canvas()->update(r);
  QCoreApplication::processEvents();
}

void ReportTiles(benchmark::State& bench, long painted) {
  bench.counters["tiles_per_redraw"] = benchmark::Counter(static_cast<double>(painted) /
                                                          static_cast<double>(bench.iterations()));
  bench.SetItemsProcessed(bench.iterations());
}

// The baseline: the same tiles as the redraw paints, back and forth between
// two states, copied onto the same surface by a bare loop; only the copy is timed.
void TimeBarePainting(benchmark::State& bench, PlayingWindow& window, const std::array<std::vector<TileAt>, 2>& tiles) {
  const std::array<std::vector<QRect>, 2> rects = {window.OnCanvas(tiles[0]), window.OnCanvas(tiles[1])};
  long painted = 0;
  std::uint64_t i = 0;
  Stopwatch watch;
  for (auto _ : bench) {
    const std::size_t k = i++ & 1;
    watch.Start();
    PaintBare(window.Surface(), window.Tiles(), tiles[k], window.Zoom());
    benchmark::ClobberMemory();
    watch.Stop(bench);
    painted += static_cast<long>(tiles[k].size());
    PaintUntimed(window, rects[k]);
  }
  ReportTiles(bench, painted);
}

// Level 1 as it starts: the player on open ground, walls at the edge of the
// view. Each iteration is one step, right and left by turns.
void RedrawViewAfterPlayerMove(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  rules::Game rules = window.Quiet();
  long painted = 0;
  std::uint64_t i = 0;
  Stopwatch watch;
  for (auto _ : bench) {
    watch.Start();
    rules::Keypress(rules, (i++ & 1) != 0 ? rules::kVkLeft : rules::kVkRight);
    window.Form().RedrawView();
    watch.Stop(bench);
    painted += window.Form().LastRedrawPainted();
    PaintUntimed();
  }
  ReportTiles(bench, painted);
}
BENCHMARK(RedrawViewAfterPlayerMove)->UseManualTime()->Arg(1)->Arg(4);

// What the same two steps paint, as tile lists.
std::array<std::vector<TileAt>, 2> TilesOfOneStepEachWay(PlayingWindow& window) {
  rules::Game rules = window.Quiet();
  std::array<std::vector<TileAt>, 2> tiles;
  rules::Keypress(rules, rules::kVkRight);
  tiles[0] = window.TilesTheNextRedrawPaints();
  window.Form().RedrawView();
  rules::Keypress(rules, rules::kVkLeft);
  tiles[1] = window.TilesTheNextRedrawPaints();
  window.Form().RedrawView();
  return tiles;
}

void BareTilesOfAPlayerMove(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  const auto tiles = TilesOfOneStepEachWay(window);
  TimeBarePainting(bench, window, tiles);
}
BENCHMARK(BareTilesOfAPlayerMove)->UseManualTime()->Arg(1)->Arg(4);

// Sheep and snails round the player on open ground, placed so that each of
// them can step: one tick later they all stand elsewhere.
void CrowdTheView(rules::GameState& s) {
  s.TickMod2 = 0;  // so that this tick moves the snails too
  s.TickMod10 = 0;
  const std::array<std::array<int, 3>, 6> sheep = {{{9, 9, rules::Right},
                                                    {14, 10, rules::Down},
                                                    {16, 15, rules::Left},
                                                    {10, 16, rules::Up},
                                                    {13, 14, rules::Right},
                                                    {11, 10, rules::Down}}};
  for (const auto& [x, y, heading] : sheep) {
    ++s.SheepCount;
    s.SheepTable[s.SheepCount] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(heading), 1};
    s.Grid(x, y) = rules::Sheep;
  }
  const std::array<std::array<int, 2>, 3> snails = {{{15, 8}, {8, 14}, {17, 12}}};
  for (const auto& [x, y] : snails) {
    ++s.SnailCount;
    s.SnailTable[s.SnailCount] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 1};
    s.Grid(x, y) = rules::Snail;
  }
}

// The view before and after one tick of the crowded level, and the window
// showing the view before it.
struct TickInView {
  Flip flip;
  int sheepMoved = 0;
  int snailsMoved = 0;
};

TickInView PlayOneTick(PlayingWindow& window) {
  rules::GameState& s = window.State();
  CrowdTheView(s);
  window.Form().RedrawView();
  const rules::GameState before = s;
  rules::Game rules = window.Quiet();
  rules::Timer1Timer(rules);
  TickInView tick;
  tick.flip = Between(before.Grid, s.Grid);
  for (int i = 1; i <= s.SheepCount; ++i)
    tick.sheepMoved += s.SheepTable[i].X != before.SheepTable[i].X || s.SheepTable[i].Y != before.SheepTable[i].Y;
  for (int i = 1; i <= s.SnailCount; ++i)
    tick.snailsMoved += s.SnailTable[i].X != before.SnailTable[i].X || s.SnailTable[i].Y != before.SnailTable[i].Y;
  Write(s.Grid, tick.flip.toBefore);
  return tick;
}

// Each iteration is the view after the tick, then before it, by turns.
void RedrawViewAfterTick(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  const TickInView tick = PlayOneTick(window);
  if (tick.snailsMoved == 0 || tick.sheepMoved == 0) return bench.SkipWithError("the tick moved no sheep or no snail");
  rules::Grid& grid = window.State().Grid;
  long painted = 0;
  std::uint64_t i = 0;
  Stopwatch watch;
  for (auto _ : bench) {
    Write(grid, (i++ & 1) != 0 ? tick.flip.toBefore : tick.flip.toAfter);
    watch.Start();
    window.Form().RedrawView();
    watch.Stop(bench);
    painted += window.Form().LastRedrawPainted();
    PaintUntimed();
  }
  ReportTiles(bench, painted);
  bench.counters["sheep_moved"] = tick.sheepMoved;
  bench.counters["snails_moved"] = tick.snailsMoved;
}
BENCHMARK(RedrawViewAfterTick)->UseManualTime()->Arg(1)->Arg(4);

void BareTilesOfATick(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  const TickInView tick = PlayOneTick(window);
  rules::Grid& grid = window.State().Grid;
  std::array<std::vector<TileAt>, 2> tiles;
  Write(grid, tick.flip.toAfter);
  tiles[0] = window.TilesTheNextRedrawPaints();
  window.Form().RedrawView();
  Write(grid, tick.flip.toBefore);
  tiles[1] = window.TilesTheNextRedrawPaints();
  TimeBarePainting(bench, window, tiles);
}
BENCHMARK(BareTilesOfATick)->UseManualTime()->Arg(1)->Arg(4);

}  // namespace
}  // namespace bench
