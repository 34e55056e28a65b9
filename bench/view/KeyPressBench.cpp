// One arrow key, from the key event reaching the window to the play area
// repainted on the screen, against the same repaint alone: the same tiles
// copied in a bare loop and the same rectangles of the window repainted.
#include <array>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "bench/view/PlayingWindow.h"

namespace bench {
namespace {

// Counts the paints of the window's canvas and the tiles' worth they cover.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QObject& canvas) : canvas_(canvas) { canvas_.installEventFilter(this); }
  ~PaintCounter() override { canvas_.removeEventFilter(this); }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += r.width() * r.height();
    return false;
  }
  long paints = 0;
  long pixels = 0;

 private:
  QObject& canvas_;
};

// Right and left by turns over open ground, each key delivered by the window
// system's entry point and the event loop then run until the repaint is on
// the screen.
void PressRightAndLeft(benchmark::State& bench, PlayingWindow& window) {
  QWindow* handle = window.Form().windowHandle();
  std::uint64_t i = 0;
  for (auto _ : bench) {
    QTest::keyPress(handle, (i++ & 1) != 0 ? Qt::Key_Left : Qt::Key_Right);
    QCoreApplication::processEvents();
  }
}

void ReportPaints(benchmark::State& bench, const PaintCounter& counter, int zoom) {
  const auto n = static_cast<double>(bench.iterations());
  const double tilePixels = 900.0 * zoom * zoom;
  bench.counters["paints_per_key"] = benchmark::Counter(static_cast<double>(counter.paints) / n);
  bench.counters["tiles_repainted_per_key"] = benchmark::Counter(static_cast<double>(counter.pixels) / tilePixels / n);
  bench.SetItemsProcessed(bench.iterations());
}

// Keys to the window, each until its repaint is on the screen.
void KeyPressToPlayAreaOnScreen(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  PaintCounter counter(*window.Form().Canvas());
  PressRightAndLeft(bench, window);
  ReportPaints(bench, counter, window.Zoom());
}
BENCHMARK(KeyPressToPlayAreaOnScreen)->UseRealTime()->Arg(1)->Arg(4);

void SamePaintAlone(benchmark::State& bench) {
  PlayingWindow window(static_cast<int>(bench.range(0)));
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  rules::Game rules = window.Quiet();
  std::array<std::vector<TileAt>, 2> tiles;
  std::array<std::vector<QRect>, 2> regions;
  for (std::size_t k = 0; k < 2; ++k) {
    rules::Keypress(rules, k == 0 ? rules::kVkRight : rules::kVkLeft);
    tiles[k] = window.TilesTheNextRedrawPaints();
    regions[k] = window.OnCanvas(tiles[k]);
    window.Form().RedrawView();
  }
  QCoreApplication::processEvents();
  frontend::FormCanvas& canvas = *window.Form().Canvas();
  PaintCounter counter(canvas);
  std::uint64_t i = 0;
  for (auto _ : bench) {
    const std::size_t k = i++ & 1;
    PaintBare(window.Surface(), window.Tiles(), tiles[k], window.Zoom());
    for (const QRect& r : regions[k]) canvas.update(r);
    QCoreApplication::processEvents();
  }
  ReportPaints(bench, counter, window.Zoom());
}
BENCHMARK(SamePaintAlone)->UseRealTime()->Arg(1)->Arg(4);

// The same key in full screen, each key a whole repaint of the screen's
// content: at the largest whole zoom that fits (0) and filling the screen
// (1), drawn from the zoom above and smoothly reduced.
void KeyPressInFullScreen(benchmark::State& bench) {
  const bool fill = bench.range(0) != 0;
  PlayingWindow window;
  if (!window.Playing()) return bench.SkipWithError("no window in play");
  frontend::ScaledContent& scaled = window.Form().Scaled();
  scaled.SetFill(fill);
  scaled.SetFullScreen(true);
  const QSize screen = window.Form().screen()->geometry().size();
  if (!QTest::qWaitFor([&] { return window.Form().size() == screen; })) return bench.SkipWithError("no full screen");
  if (scaled.Filling() != fill) return bench.SkipWithError("this screen is filled by a whole zoom");
  QCoreApplication::processEvents();
  PaintCounter counter(*window.Form().Canvas());
  PressRightAndLeft(bench, window);
  bench.counters["paints_per_key"] = benchmark::Counter(static_cast<double>(counter.paints) /
                                                        static_cast<double>(bench.iterations()));
  const QRect shown = scaled.ShownRect();
  bench.counters["shown_width"] = shown.width();
  bench.counters["shown_height"] = shown.height();
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(KeyPressInFullScreen)->UseRealTime()->Arg(0)->Arg(1);

}  // namespace
}  // namespace bench
