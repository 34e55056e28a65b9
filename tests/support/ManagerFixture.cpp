#include "tests/support/ManagerFixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include <QAbstractItemModel>
#include <QTest>

namespace manager_testing {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The path of a name in a folder open as a descriptor, as the system sees it.
std::string PathIn(int folder, const char* name) {
  if (folder == AT_FDCWD || name[0] == '/') return name;
  const std::filesystem::path at = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder));
  return at == "/" ? "/" + std::string(name) : at.string() + "/" + name;
}

QModelIndex Find(const QAbstractItemModel* model, const QString& text) {
  const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, text, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? QModelIndex() : found.first();
}

}  // namespace

Box ErrorBox(const char* text) {
  return {QStringLiteral("Mr Woolbix Graphics Manager"), QString::fromUtf8(text), platform::BoxIcon::Stop};
}

int BreakableSysCalls::Open(const char* path, int flags, mode_t mode) const {
  return OpenAt(AT_FDCWD, path, flags, mode);
}

int BreakableSysCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) const {
  const std::string path = PathIn(folder, name);
  if (failOpenOf != 0 && EndsWith(path, openFailsFor)) return errno = failOpenOf, -1;
  if (enforceWriteBits && (flags & O_ACCMODE) != O_RDONLY) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) return errno = EACCES, -1;
  }
  const bool creating = (flags & O_CREAT) != 0;
  if (creating) created.push_back(path);
  if (creating && failCreate != 0) return errno = failCreate, -1;
  const int fd = SysCalls::OpenAt(folder, name, flags, mode);
  if (creating && fd >= 0) written_.push_back(fd);
  return fd;
}

ssize_t BreakableSysCalls::Write(int fd, const void* buffer, size_t size) const {
  if (shortWrite) return 0;
  return SysCalls::Write(fd, buffer, size);
}

int BreakableSysCalls::Fsync(int fd) const {
  const bool ours = std::find(written_.begin(), written_.end(), fd) != written_.end();
  if (ours && failFsync != 0) return errno = failFsync, -1;
  return SysCalls::Fsync(fd);
}

int BreakableSysCalls::Close(int fd) const {
  const auto ours = std::find(written_.begin(), written_.end(), fd);
  const int result = SysCalls::Close(fd);
  if (ours == written_.end()) return result;
  written_.erase(ours);
  if (failCloseAfterWrite != 0) return errno = failCloseAfterWrite, -1;
  return result;
}

int BreakableSysCalls::Rename(const char* from, const char* to) const {
  renamedTo.emplace_back(to);
  if (failRename != 0) return errno = failRename, -1;
  return SysCalls::Rename(from, to);
}

int BreakableSysCalls::RenameAt(int folder, const char* from, const char* to) const {
  renamedTo.push_back(PathIn(folder, to));
  if (failRename != 0) return errno = failRename, -1;
  return SysCalls::RenameAt(folder, from, to);
}

int BreakableSysCalls::Chdir(const char* path) const {
  if (failChdir != 0) return errno = failChdir, -1;
  return SysCalls::Chdir(path);
}

ManagerTest::ManagerTest() : start(temp.path() / "start"), callersDirectory_(std::filesystem::current_path()) {
  std::filesystem::create_directory(start);
  testing_support::WriteFile(start / "gfx.dat", kSetInUse);
}

// The lists move the program's current directory; the next test must not
// start where this one browsed to.
ManagerTest::~ManagerTest() {
  form.reset();
  std::filesystem::current_path(callersDirectory_);
}

woolart::TForm1& ManagerTest::Open() { return OpenIn(start); }

woolart::TForm1& ManagerTest::OpenIn(const std::filesystem::path& directory) {
  std::filesystem::current_path(directory);
  form = std::make_unique<woolart::TForm1>(boxes, sys);
  form->show();
  return *form;
}

void ManagerTest::Pick(const QString& name) {
  const QModelIndex index = Find(form->files->model(), name);
  ASSERT_TRUE(index.isValid()) << name.toStdString() << " is not offered";
  QTest::mouseClick(form->files->viewport(), Qt::LeftButton, {}, form->files->visualRect(index).center());
}

void ManagerTest::OpenDirectory(const QString& name) {
  const QModelIndex index = Find(form->directories->model(), name);
  ASSERT_TRUE(index.isValid()) << name.toStdString() << " is not in the directory list";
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
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ManagerTest::PermissionsOf(const std::filesystem::path& file) {
  struct stat info {};
  ::lstat(file.c_str(), &info);
  return info.st_mode & 07777;
}

}  // namespace manager_testing
