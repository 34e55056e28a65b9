// What the manager's lists have in common: rows of the old controls' fixed
// height, each carrying the full path it stands for.
#pragma once

#include <memory>

#include <QIcon>
#include <QStandardItem>
#include <QString>

namespace woolart {

inline constexpr int kItemHeight = 16;
inline constexpr int kPathRole = Qt::UserRole + 1;

std::unique_ptr<QStandardItem> PathItem(const QString& text, const QString& path, const QIcon& icon = {});

// The full path an entry of a list stands for.
QString PathOf(const QModelIndex& index);

}  // namespace woolart
