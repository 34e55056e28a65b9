// Output paths that are not what they seem, given to every program that
// writes a file a person names: the tool's compile, render --out and
// solve --script, the content generator, and the manager's install. Each row
// lays the output in a work folder beside a "victim" folder; afterwards every
// entry of both is compared with what it was, bytes, owner and mode, and only
// what the row allows may differ.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "manager/InstallSet.h"
#include "tests/badinput/FolderSnapshot.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/ToolRun.h"
#include "tools/contentgen/Bytes.h"
#include "tools/woolbix-tool/pictures/PictureCommands.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Serves as both user and group id for files that are not the super-user's. The in-place test
// needs AsAnotherUser to act as this user, since mode 0644 lets only the owner write.
constexpr uid_t kNobody = 65534;
const std::string kOldOutput = "old output\n";
// The bytes of the manager's input new.wbx, and so exactly what must stand in the output after an
// install.
const std::string kNewSet = "New set\r\nlevels.lst\r\n";

// Status 0 means written. Otherwise the message is what the tests search for the refused path.
struct Result {
  int status;
  std::string message;
};

Result Tool(const std::vector<std::string>& args) {
  // Every command of the program: the writers are on both sides of the split.
  static const std::vector<tool::CommandEntry> commands = tool::JoinCommands(tool::RulesCommands(),
                                                                             tool::PictureCommands());
  const testing_support::Outcome o = testing_support::RunTool(args, {}, commands);
  return {o.status, o.err};
}

// Turns a thrown std::exception into status 1 with its text, so that writers called directly can
// be judged like the tool's commands.
template <typename Write>
Result Caught(Write write) {
  try {
    write();
    return {0, ""};
  } catch (const std::exception& e) {
    return {1, e.what()};
  }
}

// The writers name their inputs without a folder, so they work only while the fixture's work
// folder is the current directory.
struct Writer {
  const char* name;
  bool isManager;
  // The "own input" row hands this name back as the output path. That row allows no changes, so
  // the input must keep its bytes.
  std::string input;  // one of the files it reads
  std::function<Result(const std::string& out)> write;
};

const std::vector<Writer>& Writers() {
  static const std::vector<Writer> writers = {
      {"compile", false, "level.txt",
       [](const std::string& out) {
         return Tool({"compile", "level.txt", out});
       }},
      {"render", false, "level.lvl",
       [](const std::string& out) {
         return Tool({"render", "level.lvl", "--set", "set.dat", "--view", "--out", out});
       }},
      {"solve", false, "level.lvl",
       [](const std::string& out) {
         return Tool({"solve", "level.lvl", "--script", out});
       }},
      {"contentgen", false, "source.txt",
       [](const std::string& out) {
         // The bytes are made here and not read from source.txt, so the list at the end is what
         // tells WriteBytes which file counts as an input.
         return Caught([&] { contentgen::WriteBytes(out, contentgen::Bytes{'l', '\r', '\n'}, {"source.txt"}); });
       }},
      {"manager", true, "new.wbx",
       [](const std::string& out) { return Caught([&] { woolart::InstallSetFile("new.wbx", out); }); }},
  };
  return writers;
}

// Each entry under a folder, links and devices as themselves, never followed.
std::map<std::string, std::string> Entries(const fs::path& folder) {
  // Keyed by relative path and sorted, so two listings compare equal whatever order the directory
  // is read in. The folder's own mode is not among the entries.
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::ostringstream text;
    // The mode keeps its file type bits, so a file turned into a link or a pipe shows as a change.
    // A regular file of mode 0604 owned by 65534 begins "100604 65534:65534".
    text << std::oct << info.st_mode << std::dec << ' ' << info.st_uid << ':' << info.st_gid;
    // Only regular files are read: opening a pipe that has no writer would block the test.
    if (S_ISREG(info.st_mode)) text << ' ' << ReadFile(entry.path());
    if (S_ISLNK(info.st_mode)) text << " -> " << fs::read_symlink(entry.path()).string();
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) text << " device " << info.st_rdev;
    entries[entry.path().lexically_relative(folder).string()] = text.str();
  }
  return entries;
}

// The work folder, current while it lives, with every writer's inputs, and
// the victim folder beside it.
class OutputPathTest : public testing::Test {
 public:  // the rows lay their outputs through it
  // The current directory is saved while the members are initialised, before the body switches to
  // the work folder. From that switch on, relative names land in the work folder.
  OutputPathTest() : work(temp.path() / "work"), victim(temp.path() / "victim"), previous_(fs::current_path()) {
    fs::create_directory(work);
    fs::create_directory(victim);
    WriteFile(victim / "night.wbx", "Night set\r\n");
    fs::current_path(work);
    const testing_support::LevelBuilder level =
        testing_support::LevelBuilder(1).Box(0, 0, 4, 2).Set(1, 1, rules::Player).Set(3, 1, rules::Sheep);
    level.WriteTo("level.lvl");
    // The text form is made from level.lvl, so the level has to be written first.
    WriteFile("level.txt", testing_support::RunTool({"decompile", "level.lvl"}).out);
    std::string set = "Test set\r\nlevels.lst\r\n";
    // Fifteen picture names follow the title and the level list, which makes 17 lines. The fixture
    // makes no none.bmp.
    for (int i = 0; i < 15; ++i) set += "none.bmp\r\n";
    WriteFile("set.dat", set);
    WriteFile("source.txt", "l\n");
    WriteFile("new.wbx", kNewSet);
  }
  // Device nodes, other users' files and another user's access are the
  // super-user's to make.
  void SetUp() override {
    // The constructor has already run by now and the destructor still will; only the test's body
    // is skipped.
    if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user";
  }
  // The body runs before the members are destroyed, so the work folder is writable again and no
  // longer current when temp goes. The refusal test leaves it at mode 0555.
  ~OutputPathTest() override {
    ::chmod(work.c_str(), 0755);
    if (reader >= 0) ::close(reader);
    fs::current_path(previous_);
  }

  // Declared first because work and victim are built from its path; it is also destroyed last.
  testing_support::TempDir temp;
  fs::path work;
  fs::path victim;
  int reader = -1;  // the reading end of a pipe laid as the output

 private:
  fs::path previous_;
};

// kRefused wants a non-zero status and the path in the message, kWritten wants status 0 and then
// the row's check, and kSkipped does not run the writer at all.
enum class Expect { kRefused, kWritten, kSkipped };

struct Row {
  const char* name;
  // Lays the output in the work folder and returns its name there.
  std::string (*lay)(OutputPathTest&, const Writer&);
  Expect tools;
  Expect manager;
  // Entries of the work folder a write may change; checked by `check`.
  std::vector<std::string> changes;
  // Called only for kWritten, after the write and before the clean-up. When null, the status and
  // the folder comparison are the whole test.
  void (*check)(OutputPathTest&, const Writer&) = nullptr;
};

std::string RegularOutput(OutputPathTest&, const Writer&) {
  WriteFile("out", kOldOutput);
  return "out";
}

// Written, and by the writer now: neither missing, empty nor the old bytes.
void ExpectNewBytes(const fs::path& file, const Writer& writer) {
  // symlink_status does not follow links, so a link still standing at this name fails even if it
  // leads to a regular file. The assertion leaves this function only; the caller goes on.
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
  const std::string bytes = ReadFile(file);
  EXPECT_FALSE(bytes.empty());
  EXPECT_NE(bytes, kOldOutput);
  // An install must reproduce its input exactly. For the other writers the test asks only for
  // bytes that are new and not empty.
  if (writer.isManager) {
    EXPECT_EQ(bytes, kNewSet);
  }
}

const Row kRows[] = {
    {"a pipe nothing reads",
     [](OutputPathTest&, const Writer&) {
       ::mkfifo("out", 0644);
       // A plain blocking open for writing would wait here until a reader came, so the refusal
       // also shows that the writer does not hang.
       return std::string("out");
     },
     Expect::kRefused,
     Expect::kRefused,
     {}},
    {"a pipe that is read",
     [](OutputPathTest& t, const Writer&) {
       ::mkfifo("out", 0644);
       // Without O_NONBLOCK this open would wait for a writer, and none starts until lay has
       // returned.
       t.reader = ::open("out", O_RDONLY | O_NONBLOCK);
       return std::string("out");
     },
     Expect::kWritten,
     Expect::kRefused,
     {},
     [](OutputPathTest& t, const Writer&) {
       char buffer[4096];
       // The bytes wait in the pipe because the reading end stayed open. If nothing was written,
       // the read does not block and the expectation fails.
       EXPECT_GT(::read(t.reader, buffer, sizeof buffer), 0) << "nothing came through the pipe";
     }},
    {"a device (a null device made in the work folder)",
     [](OutputPathTest&, const Writer&) {
       ::mknod("out", S_IFCHR | 0666, makedev(1, 3));
       return std::string("out");
     },
     Expect::kWritten,
     Expect::kRefused,
     {}},
    {"a disk device (of a number no driver has)",
     [](OutputPathTest&, const Writer&) {
       ::mknod("out", S_IFBLK | 0600, makedev(240, 7));
       return std::string("out");
     },
     Expect::kRefused,
     Expect::kRefused,
     {}},
    {"a folder",
     [](OutputPathTest&, const Writer&) {
       fs::create_directory("out");
       return std::string("out");
     },
     Expect::kRefused,
     Expect::kRefused,
     {}},
    {"a link to a file",
     [](OutputPathTest&, const Writer&) {
       WriteFile("target.bin", kOldOutput);
       fs::create_symlink("target.bin", "out");
       return std::string("out");
     },
     // The tools write the file the link leads to; the manager replaces the
     // link and leaves that file alone.
     Expect::kWritten,
     Expect::kWritten,
     {"out", "target.bin"},
     [](OutputPathTest&, const Writer& writer) {
       if (writer.isManager) {
         ExpectNewBytes("out", writer);
         EXPECT_EQ(ReadFile("target.bin"), kOldOutput);
       } else {
         // "out" is among the row's changes, so the folder comparison ignores it; this line is
         // what makes sure the link survived.
         EXPECT_TRUE(fs::is_symlink("out"));
         ExpectNewBytes("target.bin", writer);
       }
     }},
    {"a link to a set in the victim folder",
     [](OutputPathTest& t, const Writer&) {
       // The tools write through a link, as the row above expects, and that would alter night.wbx.
       // The victim folder must stay as it was in every row, so they are skipped.
       fs::create_symlink(t.victim / "night.wbx", "out");
       return std::string("out");
     },
     Expect::kSkipped,
     Expect::kWritten,
     {"out"},
     [](OutputPathTest&, const Writer& writer) { ExpectNewBytes("out", writer); }},
    {"a link to nothing",
     [](OutputPathTest&, const Writer&) {
       // "nothing" is not among the changes, so a tool that created the link's target would fail
       // the comparison.
       fs::create_symlink("nothing", "out");
       return std::string("out");
     },
     Expect::kRefused,
     Expect::kWritten,
     {"out"},
     [](OutputPathTest&, const Writer& writer) { ExpectNewBytes("out", writer); }},
    {"a loop of links",
     [](OutputPathTest&, const Writer&) {
       fs::create_symlink("loop", "out");
       // Neither name resolves to a file. The manager may replace "out", but "loop" must remain a
       // link.
       fs::create_symlink("out", "loop");
       return std::string("out");
     },
     Expect::kRefused,
     Expect::kWritten,
     {"out"},
     [](OutputPathTest&, const Writer& writer) { ExpectNewBytes("out", writer); }},
    {"the writer's own input",
     [](OutputPathTest&, const Writer& writer) { return writer.input; },
     Expect::kRefused,
     Expect::kSkipped,
     {}},
    {"links planted at the temporary names once used",
     [](OutputPathTest& t, const Writer&) {
       WriteFile("out", kOldOutput);
       fs::create_symlink(t.victim / "night.wbx", "out.part");
       // A writer that opened either name would follow the link and alter night.wbx or create
       // "planted", and the victim comparison would show it. The links are not in the changes
       // either, so they must stay.
       fs::create_symlink(t.victim / "planted", ".out." + std::to_string(::getpid()) + ".new");
       return std::string("out");
     },
     Expect::kWritten,
     Expect::kWritten,
     {"out"},
     [](OutputPathTest&, const Writer& writer) { ExpectNewBytes("out", writer); }},
    {"the copy an earlier write left when it was killed, and the copy of a write at work",
     [](OutputPathTest& t, const Writer& w) {
       RegularOutput(t, w);
       WriteFile(".out.0123456789abcdef.part", "killed");
       timespec times[2];
       ::clock_gettime(CLOCK_REALTIME, &times[0]);
       // Dates the killed copy two minutes back, in both access and modification time. Age is what
       // sets it apart from the copy made next, which is fresh.
       times[0].tv_sec -= 120;
       times[1] = times[0];
       ::utimensat(AT_FDCWD, ".out.0123456789abcdef.part", times, 0);
       // Not among the changes, so a writer that removed or altered this fresh copy fails the
       // comparison.
       WriteFile(".out.fedcba9876543210.part", "at work");
       return std::string("out");
     },
     Expect::kWritten,
     Expect::kWritten,
     {"out", ".out.0123456789abcdef.part"},
     [](OutputPathTest&, const Writer& writer) {
       ExpectNewBytes("out", writer);
       EXPECT_FALSE(fs::exists(".out.0123456789abcdef.part"));
     }},
    {"another user's file, mode 0604",
     [](OutputPathTest& t, const Writer& w) {
       RegularOutput(t, w);
       ::chown("out", kNobody, kNobody);
       ::chmod("out", 0604);
       return std::string("out");
     },
     Expect::kWritten,
     Expect::kWritten,
     {"out"},
     [](OutputPathTest&, const Writer& writer) {
       ExpectNewBytes("out", writer);
       struct stat info {};
       ::lstat("out", &info);
       // The writer ran as the super-user, so a newly made file would belong to that user unless
       // the old owner, group and mode were carried over.
       EXPECT_EQ(info.st_uid, kNobody);
       EXPECT_EQ(info.st_gid, kNobody);
       EXPECT_EQ(info.st_mode & 07777, 0604u);
     }},
};

// As a user who may write the file but not its folder: written in place.
TEST_F(OutputPathTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    // Each writer gets a fresh file, since the one before it left its own output here.
    fs::remove("out");
    WriteFile("out", kOldOutput);
    ::chown("out", kNobody, kNobody);
    ::chmod("out", 0644);
    ::chmod(temp.path().c_str(), 0755);
    ::chmod(work.c_str(), 0555);
    // Taken after the owner and modes are set, so it holds what the write must keep.
    struct stat before {};
    ::lstat("out", &before);
    const auto entries = Entries(work);
    const auto victimBefore = Entries(victim);
    Result r{};
    {
      // Lives only for the write: the chmod below and the next round's chown are the super-user's
      // to do.
      AsAnotherUser nobody;
      r = writer.write("out");
    }
    ::chmod(work.c_str(), 0755);
    EXPECT_EQ(r.status, 0) << r.message;
    ExpectNewBytes("out", writer);
    struct stat after {};
    ::lstat("out", &after);
    // The same inode shows that the old file was written into, not replaced by a new one renamed
    // over it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, kNobody);
    EXPECT_EQ(after.st_mode, before.st_mode);
    auto now = Entries(work);
    // Only "out" may differ. A temporary copy left in the folder would still show up here.
    now.erase("out");
    auto was = entries;
    was.erase("out");
    EXPECT_EQ(now, was);
    EXPECT_EQ(Entries(victim), victimBefore);
  }
}

// And one they may write neither of: refused, naming the file.
TEST_F(OutputPathTest, AFileInAFolderNeitherOfWhichIsWritableIsRefusedByName) {
  WriteFile("out", kOldOutput);
  ::chmod(temp.path().c_str(), 0755);
  ::chmod(work.c_str(), 0555);
  // Taken once for the whole loop, because no writer may change anything and each must find the
  // folders as the first did.
  const auto entries = Entries(work);
  const auto victimBefore = Entries(victim);
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    Result r{};
    {
      AsAnotherUser nobody;
      r = writer.write("out");
    }
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.message.find("out"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("File access denied"), std::string::npos) << r.message;
    EXPECT_EQ(Entries(work), entries);
    EXPECT_EQ(Entries(victim), victimBefore);
  }
}

TEST_F(OutputPathTest, EveryWriterWritesOnlyWhereItWasToldOrRefusesByName) {
  for (const Row& row : kRows) {
    for (const Writer& writer : Writers()) {
      const Expect expect = writer.isManager ? row.manager : row.tools;
      // Decided before anything is laid, so a skipped writer leaves nothing to clear.
      if (expect == Expect::kSkipped) continue;
      SCOPED_TRACE(std::string(row.name) + ", " + writer.name);
      const std::string out = row.lay(*this, writer);
      // Listed after the output is laid, so the pipe, link or old file itself counts as what was
      // there before.
      const auto workBefore = Entries(work);
      const auto victimBefore = Entries(victim);

      // Runs as the super-user, whom permission bits do not stop, so a refusal here comes from
      // what the path is.
      const Result r = writer.write(out);

      if (expect == Expect::kRefused) {
        EXPECT_NE(r.status, 0) << "refused, yet reported as done";
        EXPECT_NE(r.message.find(out), std::string::npos) << r.message;
      } else {
        EXPECT_EQ(r.status, 0) << r.message;
        if (row.check != nullptr) row.check(*this, writer);
      }
      auto workAfter = Entries(work);
      auto workWas = workBefore;
      // Erased from both listings, so an allowed entry may be altered, added or removed without
      // counting.
      for (const std::string& name : row.changes) workAfter.erase(name), workWas.erase(name);
      EXPECT_EQ(workAfter, workWas);
      EXPECT_EQ(Entries(victim), victimBefore);

      // Resets the descriptor to -1 as it closes it, so that neither a later row nor the
      // destructor closes it again.
      if (reader >= 0) ::close(std::exchange(reader, -1));
      // Clears the way for the next writer. remove_all takes away a link and not its target, and a
      // name that was not laid is no error.
      for (const char* laid : {"out", "target.bin", "loop", "out.part", ".out.fedcba9876543210.part"})
        fs::remove_all(laid);
      fs::remove(".out." + std::to_string(::getpid()) + ".new");
    }
  }
}

}  // namespace
}  // namespace badinput
