#include "manager/ListItems.h"

namespace woolart {

std::unique_ptr<QStandardItem> PathItem(const QString& text, const QString& path, const QIcon& icon) {
  auto item = std::make_unique<QStandardItem>(icon, text);
  item->setData(path, kPathRole);
  item->setSizeHint(QSize(0, kItemHeight));
  item->setEditable(false);
  return item;
}

QString PathOf(const QModelIndex& index) { return index.data(kPathRole).toString(); }

}  // namespace woolart
