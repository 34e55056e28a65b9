/*
 * Paints the level's cells from pictures scaled to the zoom and turns mouse drags into edits. A
 * press opens a stroke by setting strokeCode_, moves carry to_ along, and releasing the same
 * button lets Finish push one CellsEdit and close the stroke. The pencil writes into the level as
 * it goes, while the other tools leave it alone until the release. tiles_ and cellPixels_ together
 * make shown_, which has to be rebuilt when either changes.
 */
#include "editor/LevelCanvas.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace editor {

namespace {

QString StrokeName(Tool tool) {
  switch (tool) {
    case Tool::kPencil: return QStringLiteral("Pencil");
    case Tool::kLine: return QStringLiteral("Line");
    case Tool::kRectangle: return QStringLiteral("Rectangle");
    case Tool::kFill: return QStringLiteral("Fill");
  }
  return {};
}

}  // namespace

LevelCanvas::LevelCanvas(QWidget* parent, LevelDocument& level, QUndoStack& undo, LevelChanged changed)
    : QWidget(parent),
      level_(level),
      undo_(undo),
      changed_(std::move(changed)),
      tiles_(PlainTiles()),
      shown_(TilesAt(tiles_, cellPixels_)) {
  setObjectName(QStringLiteral("canvas"));
  // Qt no longer clears the background with this set, so paintEvent has to cover the whole area it
  // is asked for, the part beyond the grid included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  resize(sizeHint());
}

void LevelCanvas::SetTiles(const TilePictures& tiles) {
  tiles_ = tiles;
  shown_ = TilesAt(tiles_, cellPixels_);
  update();
}

void LevelCanvas::SetCellPixels(int cellPixels) {
  cellPixels_ = std::clamp(cellPixels, kSmallestFitPixels, kLargestCellPixels);
  shown_ = TilesAt(tiles_, cellPixels_);
  resize(sizeHint());
  updateGeometry();
  update();
}

void LevelCanvas::SetMarks(std::vector<Cell> marked, std::vector<Cell> picked) {
  marked_ = std::move(marked);
  picked_ = std::move(picked);
  update();
}

std::optional<Cell> LevelCanvas::CellAt(QPoint point) const {
  // Integer division rounds toward zero, so without this test a point at x = -3 would pass as
  // column 0.
  if (point.x() < 0 || point.y() < 0) return std::nullopt;
  const Cell c{point.x() / cellPixels_, point.y() / cellPixels_};
  if (!InLevel(c)) return std::nullopt;
  return c;
}

// Where a drag has gone past the level's edge, the edge's cell.
Cell LevelCanvas::NearestCell(QPoint point) const {
  return {std::clamp(point.x() / cellPixels_, 0, kSide - 1), std::clamp(point.y() / cellPixels_, 0, kSide - 1)};
}

QRect LevelCanvas::CellRect(Cell cell) const {
  return {cell.x * cellPixels_, cell.y * cellPixels_, cellPixels_, cellPixels_};
}

QSize LevelCanvas::sizeHint() const { return {kSide * cellPixels_, kSide * cellPixels_}; }

void LevelCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const int x0 = std::max(0, area.left() / cellPixels_);
  const int y0 = std::max(0, area.top() / cellPixels_);
  const int x1 = std::min(kSide - 1, area.right() / cellPixels_);
  const int y1 = std::min(kSide - 1, area.bottom() / cellPixels_);
  // The shape being drawn shows where it will land before the button is let go.
  std::vector<Cell> shape;
  // Only a line or a rectangle gets a preview: the pencil's cells are already in the level, and a
  // fill shows nothing until it lands.
  if (strokeCode_ && tool_ != Tool::kPencil && tool_ != Tool::kFill) shape = StrokeCells();
  // Sized for the whole grid, though only cells in the repainted area are read from the level,
  // since the shape may reach outside that area and is still written here.
  std::vector<std::uint8_t> shown(static_cast<std::size_t>(kSide * kSide));
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) shown[static_cast<std::size_t>(x * kSide + y)] = editor::CellAt(level_, x, y);
  for (const Cell c : shape)
    if (InLevel(c)) shown[static_cast<std::size_t>(c.x * kSide + c.y)] = *strokeCode_;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const std::uint8_t code = shown[static_cast<std::size_t>(x * kSide + y)];
      painter.drawImage(CellRect({x, y}).topLeft(), shown_[std::min<std::size_t>(code, kCellKinds - 1)]);
    }
  painter.fillRect(QRect(QPoint(kSide * cellPixels_, 0), size()), palette().window());
  painter.fillRect(QRect(QPoint(0, kSide * cellPixels_), size()), palette().window());
  painter.setBrush(Qt::NoBrush);
  // The rings grow with the tiles, and stay a pixel or two wide on the smallest.
  const int ring = std::max(1, cellPixels_ / kTilePixels);
  painter.setPen(QPen(QColor(255, 160, 0), ring));
  for (const Cell c : marked_) painter.drawRect(CellRect(c).adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::red, 2 * ring));
  for (const Cell c : picked_) painter.drawRect(CellRect(c).adjusted(1, 1, -1, -1));
}

std::vector<Cell> LevelCanvas::StrokeCells() const {
  switch (tool_) {
    case Tool::kLine: return LineCells(from_, to_);
    case Tool::kRectangle: return RectangleCells(from_, to_);
    case Tool::kFill: return FloodCells(level_, from_);
    case Tool::kPencil: return LineCells(from_, to_);
  }
  return {};
}

void LevelCanvas::mousePressEvent(QMouseEvent* event) {
  const std::optional<Cell> c = CellAt(event->position().toPoint());
  // A set strokeCode_ is also the sign of a stroke under way, so a second button pressed during a
  // drag is ignored.
  if (strokeCode_ || !c || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) return;
  strokeButton_ = event->button();
  strokeCode_ = event->button() == Qt::LeftButton ? code_ : std::uint8_t{rules::Empty};
  from_ = to_ = *c;
  laid_.clear();
  if (tool_ == Tool::kPencil) {
    laid_ = PaintChanges(level_, {*c}, *strokeCode_);
    for (const CellChange& change : laid_) SetCell(level_, change.cell.x, change.cell.y, change.after);
    changed_();
  }
  update();
}

void LevelCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!strokeCode_) return;
  const Cell c = NearestCell(event->position().toPoint());
  if (c == to_) return;
  if (tool_ == Tool::kPencil) {
    // A quick drag skips cells between two mouse events; the line between them fills the gap.
    const std::vector<CellChange> more = PaintChanges(level_, LineCells(to_, c), *strokeCode_);
    for (const CellChange& change : more) SetCell(level_, change.cell.x, change.cell.y, change.after);
    // A cell laid earlier in the stroke already has the code and yields no change, so laid_ holds
    // it once, with the code it had before the stroke.
    laid_.insert(laid_.end(), more.begin(), more.end());
    if (!more.empty()) changed_();
  }
  to_ = c;
  update();
}

void LevelCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (!strokeCode_) return;
  if (event->button() == strokeButton_) Finish();
}

// Hands the stroke's changes to the undo stack, which owns the command and runs its redo at once.
// That redo is what first writes a line, rectangle or fill into the level; for the pencil it lays
// the same codes again.
void LevelCanvas::Finish() {
  std::vector<CellChange> changes;
  if (tool_ == Tool::kPencil) {
    changes = std::move(laid_);
  } else {
    changes = PaintChanges(level_, StrokeCells(), *strokeCode_);
  }
  // Reset only after the changes are worked out, as they need the code.
  strokeCode_.reset();
  laid_.clear();
  // A stroke that altered no cell leaves no undo step.
  if (!changes.empty()) undo_.push(new CellsEdit(level_, std::move(changes), StrokeName(tool_), changed_));
  update();
}

}  // namespace editor
