#include "bench/view/PlayingWindow.h"

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frontend/logic/PlayAreaView.h"

namespace bench {

namespace {

class TileRecorder final : public frontend::TileCanvas {
 public:
  void DrawTile(std::int16_t x, std::int16_t y, std::uint8_t code) override { tiles.push_back({x, y, code}); }
  std::vector<TileAt> tiles;
};

}  // namespace

void PrintedBoxes::Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon) {
  std::fprintf(stderr, "box %s: %s\n", qPrintable(caption), qPrintable(text));
}

PlayingWindow::PlayingWindow() {
  form_ = std::make_unique<frontend::TForm1>(session_,
                                             frontend::FormPlatform{boxes_, munchies_, numnum_, woolbix_, snailz_, {}});
  form_->show();
  form_->activateWindow();
  if (!QTest::qWaitForWindowActive(form_.get())) {
    std::fprintf(stderr, "the window did not become active\n");
    return;
  }
  form_->playthegamebutton->click();
  form_->Button1->click();
  form_->Timer1->stop();
  QCoreApplication::processEvents();
  playing_ = session_.State.Running == 1;
  if (!playing_) std::fprintf(stderr, "the window is not playing a level: is the game folder laid out?\n");
}

PlayingWindow::~PlayingWindow() = default;

std::vector<TileAt> PlayingWindow::TilesTheNextRedrawPaints() const {
  frontend::ViewCache cache = session_.Cache;
  TileRecorder recorder;
  frontend::RedrawView(session_.State, cache, recorder);
  return recorder.tiles;
}

std::vector<QRect> PlayingWindow::OnCanvas(const std::vector<TileAt>& tiles) const {
  std::vector<QRect> rects;
  const QPoint origin = form_->playarea->Bounds().topLeft();
  for (const TileAt& t : tiles)
    rects.emplace_back(origin + QPoint(t.x, t.y), QSize(frontend::kTileSize, frontend::kTileSize));
  return rects;
}

void PaintBare(QImage& surface, const std::array<QImage, frontend::kTileCount>& tiles, const std::vector<TileAt>& at) {
  uchar* to = surface.bits();
  const qsizetype toStride = surface.bytesPerLine();
  constexpr std::size_t kRowBytes = frontend::kTileSize * 4;
  for (const TileAt& t : at) {
    const QImage& tile = tiles[t.code];
    const uchar* from = tile.constBits();
    const qsizetype fromStride = tile.bytesPerLine();
    for (int row = 0; row < frontend::kTileSize; ++row)
      std::memcpy(to + (t.y + row) * toStride + t.x * 4, from + row * fromStride, kRowBytes);
  }
}

}  // namespace bench
