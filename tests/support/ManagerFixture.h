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
#include "platform/qt/MessageBoxes.h"
#include "tests/support/FakeMessageBoxes.h"
#include "tests/support/FaultySysCalls.h"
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

using Box = testing_support::ShownBox;

// The top-level error report as the manager shows it.
Box ErrorBox(const char* text);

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
  testing_support::FakeMessageBoxes boxes;
  testing_support::FaultySysCalls sys;
  std::unique_ptr<woolart::TForm1> form;

 private:
  std::filesystem::path callersDirectory_;
};

}  // namespace manager_testing
