/*
 * Builds rows that carry their full path under data roles of their own, as text and as bytes, and
 * reads both back from an index.
 */
#include "manager/ListItems.h"

#include <QByteArray>

#include "platform/qt/TextConversion.h"

namespace woolart {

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

QString PathOf(const QModelIndex& index) { return index.data(kPathRole).toString(); }

// An invalid index, or a row with nothing under kPathBytesRole, gives an empty string.
std::string PathBytesOf(const QModelIndex& index) { return index.data(kPathBytesRole).toByteArray().toStdString(); }

}  // namespace woolart
