/*
 * Makes list rows that carry their path in item data, reads that path back from an index, and
 * enlarges a view for the zoom. PathBytesItem builds on PathItem, so its rows answer both PathOf
 * and PathBytesOf. ZoomRows puts in a delegate that sets height and picture when a row is measured
 * or drawn, leaving the items as they are.
 */
#include "manager/ListItems.h"

#include <QByteArray>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "platform/qt/TextConversion.h"

namespace woolart {

namespace {

// The rows ask for the old controls' height; drawn larger, they get as many
// times it.
class ZoomedRowDelegate final : public QStyledItemDelegate {
 public:
  ZoomedRowDelegate(QObject* parent, int zoom, QSize picture)
      : QStyledItemDelegate(parent), zoom_(zoom), picture_(picture) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kItemHeight * zoom_);
    return size;
  }

 protected:
  // The pictures as at 1x, each pixel a square of whole pixels, as the
  // game draws its own.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->icon.isNull()) return;
    option->decorationSize = picture_ * zoom_;
    // Taken at the 1x size first, then stretched without smoothing: at zoom 2 a 16 by 16 picture
    // becomes 32 by 32, each pixel a 2 by 2 block.
    option->icon = QIcon(
        option->icon.pixmap(picture_).scaled(option->decorationSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

 private:
  int zoom_;
  QSize picture_;  // at 1x
};

}  // namespace

std::unique_ptr<QStandardItem> PathItem(const QString& text, const QString& path, const QIcon& icon) {
  auto item = std::make_unique<QStandardItem>(icon, text);
  item->setData(path, kPathRole);
  item->setSizeHint(QSize(0, kItemHeight));
  item->setEditable(false);
  return item;
}

std::unique_ptr<QStandardItem> PathBytesItem(const QString& text, const std::string& path, const QIcon& icon) {
  auto item = PathItem(text, platform::FromFileName(path), icon);
  item->setData(QByteArray(path.data(), static_cast<qsizetype>(path.size())), kPathBytesRole);
  return item;
}

void ZoomRows(QAbstractItemView& list, int zoom) {
  if (zoom <= 1) return;
  const int side = list.style()->pixelMetric(QStyle::PM_SmallIconSize);
  // A view does not own its delegate; the list, as its parent, deletes it.
  list.setItemDelegate(new ZoomedRowDelegate(&list, zoom, QSize(side, side)));
  list.setIconSize(QSize(side, side) * zoom);
  // Multiplies the present indentation, so a second call on the same tree would enlarge it again.
  if (auto* tree = qobject_cast<QTreeView*>(&list)) tree->setIndentation(tree->indentation() * zoom);
}

QString PathOf(const QModelIndex& index) { return index.data(kPathRole).toString(); }

// Empty for a row made by PathItem alone, which stores no bytes.
std::string PathBytesOf(const QModelIndex& index) { return index.data(kPathBytesRole).toByteArray().toStdString(); }

}  // namespace woolart
