#include "manager/ListItems.h"

#include <QByteArray>
#include <QStyledItemDelegate>

#include "platform/qt/TextConversion.h"

#include <QStyle>

namespace woolart {

namespace {

// The rows ask for the old controls' height; drawn larger, they get as many
// times it.
class ZoomedRowDelegate final : public QStyledItemDelegate {
 public:
  ZoomedRowDelegate(QObject* parent, int zoom) : QStyledItemDelegate(parent), zoom_(zoom) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kItemHeight * zoom_);
    return size;
  }

 private:
  int zoom_;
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
  list.setItemDelegate(new ZoomedRowDelegate(&list, zoom));
  const int side = list.style()->pixelMetric(QStyle::PM_SmallIconSize);
  list.setIconSize(QSize(side, side) * zoom);
}

QString PathOf(const QModelIndex& index) { return index.data(kPathRole).toString(); }

std::string PathBytesOf(const QModelIndex& index) { return index.data(kPathBytesRole).toByteArray().toStdString(); }

}  // namespace woolart
