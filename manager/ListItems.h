// What the manager's lists have in common: rows of the old controls' fixed
// height, each carrying the full path it stands for.
#pragma once

#include <memory>
#include <string>

#include <QAbstractItemView>
#include <QIcon>
#include <QStandardItem>
#include <QString>

namespace woolart {

inline constexpr int kItemHeight = 16;
inline constexpr int kPathRole = Qt::UserRole + 1;
// The same path as the file system's bytes: a name that is not UTF-8 does
// not survive a round trip through a text.
inline constexpr int kPathBytesRole = kPathRole + 1;

std::unique_ptr<QStandardItem> PathItem(const QString& text, const QString& path, const QIcon& icon = {});

// An entry shown as `text` that stands for the path of bytes `path`.
std::unique_ptr<QStandardItem> PathBytesItem(const QString& text, const std::string& path, const QIcon& icon = {});

// A list's rows and their pictures `zoom` times their height at 1x.
void ZoomRows(QAbstractItemView& list, int zoom);

// The full path an entry of a list stands for.
QString PathOf(const QModelIndex& index);
std::string PathBytesOf(const QModelIndex& index);

}  // namespace woolart
