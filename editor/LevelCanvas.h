// The level's 51 x 51 cells drawn with the set's tiles at a zoom, and
// painted on with the mouse: the left button lays the chosen cell with the
// chosen tool, the right button lays open ground. Each stroke is one step of
// the undo stack.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QUndoStack>
#include <QWidget>

#include "editor/CanvasZoom.h"
#include "editor/LevelDocument.h"
#include "editor/LevelEdits.h"
#include "editor/Shapes.h"
#include "editor/TilePictures.h"

namespace editor {

enum class Tool { kPencil, kLine, kRectangle, kFill };

class LevelCanvas final : public QWidget {
 public:
  LevelCanvas(QWidget* parent, LevelDocument& level, QUndoStack& undo, LevelChanged changed);

  void SetTiles(const TilePictures& tiles);
  // The zoom as the pixels a cell takes, brought within the smallest and the largest.
  void SetCellPixels(int cellPixels);
  int CellPixels() const { return cellPixels_; }
  void SetTool(Tool tool) { tool_ = tool; }
  void SetCode(std::uint8_t code) { code_ = code; }
  std::uint8_t Code() const { return code_; }
  // Cells to ring, the ones a finding concerns; the picked finding's more boldly.
  void SetMarks(std::vector<Cell> marked, std::vector<Cell> picked);

  // The cell under a point of the widget, and the rectangle a cell covers.
  std::optional<Cell> CellAt(QPoint point) const;
  QRect CellRect(Cell cell) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Cell NearestCell(QPoint point) const;
  std::vector<Cell> StrokeCells() const;
  void Finish();
  void Update(const std::vector<Cell>& cells);

  LevelDocument& level_;
  QUndoStack& undo_;
  LevelChanged changed_;
  TilePictures tiles_;
  int cellPixels_ = kTilePixels;
  std::array<QImage, kCellKinds> shown_;  // the tiles at this zoom
  Tool tool_ = Tool::kPencil;
  std::uint8_t code_ = rules::Wall;
  // The stroke under way: what it lays, where it began and where it is now,
  // and the cells a pencil has laid so far (already in the level).
  std::optional<std::uint8_t> strokeCode_;
  Qt::MouseButton strokeButton_ = Qt::NoButton;
  Cell from_;
  Cell to_;
  std::vector<CellChange> laid_;
  std::vector<Cell> marked_;
  std::vector<Cell> picked_;
};

}  // namespace editor
