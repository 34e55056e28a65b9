// The manager's window, opened in a start directory of its own, with its
// message boxes answered by a recorder and its system calls breakable.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "manager/Unit1.h"
#include "platform/SysCalls.h"
#include "platform/qt/MessageBoxes.h"
#include "tests/support/LevelBuilder.h"

// Texts as texts in the failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) PrintTo(text, out), *out << ' ';
  *out << '}';
}

namespace manager_testing {

inline constexpr char kSetInUse[] = "Set in use\r\nlevels.lst\r\n";

struct Box {
  QString caption;
  QString text;
  platform::BoxIcon icon;
  bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "box " << static_cast<int>(box.icon) << ' ';
  PrintTo(box.caption, out);
  *out << ": ";
  PrintTo(box.text, out);
}

// The top-level error report as the manager shows it.
Box ErrorBox(const char* text);

class RecordedBoxes final : public platform::MessageBoxes {
 public:
  void Show(QWidget*, const QString& caption, const QString& text, platform::BoxIcon icon) override {
    shown.push_back({caption, text, icon});
  }
  std::vector<Box> shown;
};

// Real system calls, except those a test tells to fail. Creating a file and
// renaming one are recorded, to see where the install writes.
class BreakableSysCalls final : public platform::SysCalls {
 public:
  // Refuses to open for writing a file without write permission, as the
  // system does for anyone but the super-user, whom the tests may run as.
  bool enforceWriteBits = false;
  int failOpenOf = 0;  // errno for opening a name ending in openFailsFor
  std::string openFailsFor;
  int failCreate = 0;       // errno for opening a file to be created
  bool shortWrite = false;  // a write that writes nothing
  int failFsync = 0;
  int failCloseAfterWrite = 0;
  int failRename = 0;
  int failChdir = 0;
  // By path; a name opened or renamed in an open folder is joined to the
  // folder's path.
  mutable std::vector<std::string> created;
  mutable std::vector<std::string> renamedTo;

  int Open(const char* path, int flags, mode_t mode) const override;
  int OpenAt(int folder, const char* name, int flags, mode_t mode) const override;
  int RenameAt(int folder, const char* from, const char* to) const override;
  ssize_t Write(int fd, const void* buffer, size_t size) const override;
  int Fsync(int fd) const override;
  int Close(int fd) const override;
  int Rename(const char* from, const char* to) const override;
  int Chdir(const char* path) const override;

 private:
  mutable std::vector<int> written_;
};

class ManagerTest : public testing::Test {
 protected:
  // The start directory holds a gfx.dat with kSetInUse.
  ManagerTest();
  ~ManagerTest() override;

  // Creates the window in `start` (the current directory then) and shows it.
  woolart::TForm1& Open();
  woolart::TForm1& OpenIn(const std::filesystem::path& directory);

  // What the user does, through the real controls.
  void Pick(const QString& name);
  void OpenDirectory(const QString& name);
  void ClickUseIt();

  QStringList Offered() const;
  std::string Start(const std::string& name) const { return (start / name).string(); }
  // The entries of a directory, by name.
  static std::vector<std::string> EntriesOf(const std::filesystem::path& directory);
  static mode_t PermissionsOf(const std::filesystem::path& file);

  testing_support::TempDir temp;
  std::filesystem::path start;
  RecordedBoxes boxes;
  BreakableSysCalls sys;
  std::unique_ptr<woolart::TForm1> form;

 private:
  std::filesystem::path callersDirectory_;
};

}  // namespace manager_testing
