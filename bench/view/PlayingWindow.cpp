/*
 * Brings the form up at a requested zoom, clicks it into a level and stops its timer, so that
 * later changes come from the benchmark's calls. The same redraw code then runs against a
 * recording canvas to list what it would paint. That list feeds both the rectangle conversion and
 * the bare copy loop, so each baseline covers the redraw's own tiles.
 */
#include "bench/view/PlayingWindow.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frontend/BlowUp.h"
#include "frontend/logic/PlayAreaView.h"

namespace bench {

namespace {

class TileRecorder final : public frontend::TileCanvas {
 public:
  void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) override { tiles.push_back({x, y, code}); }
  std::vector<TileAt> tiles;
};

}  // namespace

PlayingWindow::PlayingWindow(int zoom) {
  form_ = std::make_unique<frontend::TForm1>(session_,
                                             frontend::FormPlatform{boxes_, munchies_, numnum_, woolbix_, snailz_, {}});
  form_->Scaled().SetWindowZoom(zoom);
  // Read back because the form may settle on another zoom; the tiles below must be blown up at the
  // one in use.
  zoom_ = form_->Scaled().WindowZoom();
  if (zoom_ != zoom) std::fprintf(stderr, "the screen holds the window at %d x, not at %d x\n", zoom_, zoom);
  for (std::size_t code = 0; code < tiles_.size(); ++code)
    tiles_[code] = frontend::BlowUp(session_.Graphics.TileBitmaps[code], zoom_);
  form_->show();
  form_->activateWindow();
  if (!QTest::qWaitForWindowActive(form_.get())) {
    std::fprintf(stderr, "the window did not become active\n");
    return;
  }
  form_->playthegamebutton->click();
  form_->Button1->click();
  // Stopped before the pending events run, so no tick moves anything first.
  form_->Timer1->stop();
  QCoreApplication::processEvents();
  playing_ = session_.State.Running == 1;
  if (!playing_) std::fprintf(stderr, "the window is not playing a level: is the game folder laid out?\n");
}

PlayingWindow::~PlayingWindow() = default;

std::vector<TileAt> PlayingWindow::TilesTheNextRedrawPaints() const {
  // A copy, so the window's own cache still owes the redraw.
  frontend::ViewCache cache = session_.Cache;
  TileRecorder recorder;
  frontend::RedrawView(session_.State, cache, recorder);
  return recorder.tiles;
}

std::vector<QRect> PlayingWindow::OnCanvas(const std::vector<TileAt>& tiles) const {
  std::vector<QRect> rects;
  // With 30-pixel tiles at zoom 4, a tile at (30, 60) lands 120 right and 240 down, 120 pixels
  // square.
  const QPoint origin = form_->playarea->Shown().topLeft();
  for (const TileAt& t : tiles)
    rects.emplace_back(origin + QPoint(t.x, t.y) * zoom_, QSize(frontend::kTileSize, frontend::kTileSize) * zoom_);
  return rects;
}

void PaintBare(QImage& surface, const std::array<QImage, frontend::kTileCount>& tiles, const std::vector<TileAt>& at,
               int zoom) {
  uchar* to = surface.bits();
  const qsizetype toStride = surface.bytesPerLine();
  const int side = frontend::kTileSize * zoom;
  // Four bytes a pixel: tiles and surface must both be 32-bit. Nothing is clipped, so every tile
  // must lie within the surface.
  const std::size_t rowBytes = static_cast<std::size_t>(side) * 4;
  for (const TileAt& t : at) {
    const QImage& tile = tiles[t.code];
    const uchar* from = tile.constBits();
    const qsizetype fromStride = tile.bytesPerLine();
    const int x = t.x * zoom;
    const int y = t.y * zoom;
    for (int row = 0; row < side; ++row)
      std::memcpy(to + (y + row) * toStride + x * 4, from + row * fromStride, rowBytes);
  }
}

}  // namespace bench
