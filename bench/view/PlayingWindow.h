// The game's real window on the offscreen platform, playing level 1 of the
// built game folder, with the message boxes and the sound cards stood in for
// and the timer stopped, so that a benchmark decides when anything moves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QRect>

#include "frontend/GameSession.h"
#include "frontend/GameSoundPlayers.h"
#include "frontend/Unit1.h"
#include "platform/Random.h"
#include "rules/GameState.h"
#include "rules/SilentEvents.h"
#include "tests/support/FakeMessageBoxes.h"

namespace bench {

// A box met on the way is written out, for whoever runs the benchmark.
inline testing_support::FakeMessageBoxes PrintedBoxes() {
  testing_support::FakeMessageBoxes boxes;
  boxes.print = true;
  return boxes;
}

// One tile painted: its top-left pixel in the play area and its code.
struct TileAt {
  int x;
  int y;
  std::uint8_t code;
};

class PlayingWindow {
 public:
  // At this zoom of the window.
  explicit PlayingWindow(int zoom = 1);
  ~PlayingWindow();
  PlayingWindow(const PlayingWindow&) = delete;
  PlayingWindow& operator=(const PlayingWindow&) = delete;

  // False, with the reason printed, when the window could not be brought
  // into play.
  bool Playing() const { return playing_; }

  frontend::TForm1& Form() { return *form_; }
  rules::GameState& State() { return session_.State; }
  QImage& Surface() { return form_->playarea->Canvas(); }
  int Zoom() const { return zoom_; }
  // The tiles as the surface holds them, blown up at the window's zoom.
  const std::array<QImage, frontend::kTileCount>& Tiles() const { return tiles_; }
  // The rules on the window's state, telling the window nothing: moves and
  // ticks played out beside it, which it redraws only when told to.
  rules::Game Quiet() { return rules::Game{session_.State, quiet_, session_.Random}; }

  // What the next redraw would paint, worked out on a copy of the cache.
  std::vector<TileAt> TilesTheNextRedrawPaints() const;
  // The same tiles as rectangles of the window's canvas.
  std::vector<QRect> OnCanvas(const std::vector<TileAt>& tiles) const;

 private:
  platform::ManualClock clock_{43'200'000};
  frontend::GameSession session_{clock_};
  testing_support::FakeMessageBoxes boxes_ = PrintedBoxes();
  frontend::SilentSoundPlayer munchies_, numnum_, woolbix_, snailz_;
  rules::SilentEvents quiet_;
  std::unique_ptr<frontend::TForm1> form_;
  int zoom_ = 1;
  std::array<QImage, frontend::kTileCount> tiles_;
  bool playing_ = false;
};

// The least painting can cost: each tile's rows copied onto the surface,
// tiles and surface both blown up by `zoom`.
void PaintBare(QImage& surface, const std::array<QImage, frontend::kTileCount>& tiles, const std::vector<TileAt>& at,
               int zoom);

}  // namespace bench
