#include "tests/support/ManagerFixture.h"

#include <sys/stat.h>

#include <algorithm>

#include <QAbstractItemModel>
#include <QTest>

namespace manager_testing {

namespace {

// Searches from the first row down through all children for an exact text and stops at the first
// hit. An invalid index means there was none.
QModelIndex Find(const QAbstractItemModel* model, const QString& text) {
  const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? QModelIndex() : found.first();
}

}  // namespace

Box ErrorBox(const char* text) {
  return {QStringLiteral("Mr Woolbix Graphics Manager"), QString::fromUtf8(text), platform::BoxIcon::Stop};
}

ManagerTest::ManagerTest() : start(temp.path() / "start"), callersDirectory_(std::filesystem::current_path()) {
  std::filesystem::create_directory(start);
  testing_support::WriteFile(start / "gfx.dat", kSetInUse);
  // The sets of most tests are a line or two, which the check before an
  // install finds wanting: they are installed anyway unless a test says no.
  boxes.answer = true;
}

// The lists move the program's current directory; the next test must not
// start where this one browsed to.
ManagerTest::~ManagerTest() {
  // The window goes while its directory still exists. The directory change below must also happen
  // here, since the temporary folder is removed once this body has ended.
  form.reset();
  std::filesystem::current_path(callersDirectory_);
}

woolart::TForm1& ManagerTest::Open() { return OpenIn(start); }

woolart::TForm1& ManagerTest::OpenIn(const std::filesystem::path& directory) {
  // Set before the window is built, so that it starts out in this directory.
  std::filesystem::current_path(directory);
  form = std::make_unique<woolart::TForm1>(boxes, sys);
  form->show();
  return *form;
}

void ManagerTest::Pick(const QString& name) {
  const QModelIndex index = Find(form->files->model(), name);
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(index.isValid()) << name.toStdString() << " is not offered";
  QTest::mouseClick(form->files->viewport(), Qt::LeftButton, {}, form->files->visualRect(index).center());
}

void ManagerTest::OpenDirectory(const QString& name) {
  const QModelIndex index = Find(form->directories->model(), name);
  ASSERT_TRUE(index.isValid()) << name.toStdString() << " is not in the directory list";
  // An entry outside the visible part has no place to click until it is scrolled into view.
  form->directories->scrollTo(index);
  // As a mouse sends it: the double click comes after a first click.
  QWidget* viewport = form->directories->viewport();
  const QPoint at = form->directories->visualRect(index).center();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void ManagerTest::ClickUseIt() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

QStringList ManagerTest::Offered() const {
  QStringList names;
  const QAbstractItemModel* model = form->files->model();
  for (int row = 0; row < model->rowCount(); ++row) names.append(model->index(row, 0).data().toString());
  return names;
}

std::vector<std::string> ManagerTest::EntriesOf(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so sorting makes the result comparable with a written
  // list.
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ManagerTest::PermissionsOf(const std::filesystem::path& file) {
  // Zeroed, so a missing file yields 0. A symbolic link is reported itself, not its target, and
  // 07777 keeps the set-id and sticky bits along with the permissions.
  struct stat info {};
  ::lstat(file.c_str(), &info);
  return info.st_mode & 07777;
}

}  // namespace manager_testing
