// The folder's level list, to add the level to, take levels out of and put
// them in order: each line with the level the game makes of it and that
// level's password; a line that names no file, or ends in LF alone, is
// marked. Saved with CR LF through the safe write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "editor/LevelListFile.h"

namespace editor {

class LevelListPanel final : public QWidget {
 public:
  explicit LevelListPanel(QWidget* parent);

  // The list named by line 2 of the set, in the current folder; a list that
  // cannot be read is told of and starts empty.
  void Load(const std::string& setFile);
  void Add(const std::string& name);
  void RemoveAt(int row);
  void Move(int row, int by);
  // Throws the write's error.
  void Save();

  const std::string& ListFile() const { return listFile_; }
  const std::vector<ListEntry>& Entries() const { return entries_; }
  const std::vector<ListRow>& Rows() const { return rows_; }
  bool Modified() const { return modified_; }
  QTableWidget* Table() const { return table_; }
  QLabel* Status() const { return status_; }

  // Asked for the name to add: the level being edited, saved in this folder.
  std::function<std::string()> LevelToAdd;
  // Told of an error of a button's, to report it.
  std::function<void(const std::exception&)> OnError;

 private:
  void Show();
  void Guard(const std::function<void()>& work);

  std::string listFile_;
  std::vector<ListEntry> entries_;
  std::vector<ListRow> rows_;
  bool modified_ = false;
  QTableWidget* table_;
  QLabel* status_;
  QPushButton* add_;
  QPushButton* remove_;
  QPushButton* up_;
  QPushButton* down_;
  QPushButton* save_;
};

}  // namespace editor
