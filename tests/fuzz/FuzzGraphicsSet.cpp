// The graphics set reader on arbitrary gfx.dat bytes, in a game folder that
// holds the bundled pictures and a few broken ones: it refuses the set with
// its own message or takes every value as the text rules read it, and each
// picture it names is loaded or told by name, never both, never neither.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "frontend/GraphicsSet.h"
#include "frontend/logic/FatalSetUpError.h"
#include "platform/FileNames.h"
#include "platform/TextFile.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/TextConversion.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/support/FakeMessageBoxes.h"
#include "tests/support/LevelBuilder.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void Require(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

std::string Bitmap(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return bytes.toStdString();
}

// Pictures of every kind that a set may name by mistake, beside the
// bundled ones.
void WriteBrokenPictures(const std::filesystem::path& folder) {
  testing_support::WriteFile(folder / "cut.bmp", Bitmap(30, 30).substr(0, 1000));
  testing_support::WriteFile(folder / "header.bmp", Bitmap(30, 30).substr(0, 40));
  testing_support::WriteFile(folder / "wide.bmp", Bitmap(45, 12));
  testing_support::WriteFile(folder / "text.bmp", "no picture at all");
  testing_support::WriteFile(folder / "empty.bmp", "");
  std::filesystem::create_directory(folder / "folder.bmp");
}

// Names that could reach devices, whose reading would never end; case and
// the old separator do not hide them.
bool NamesADevice(const std::string& bytes) {
  std::string name = platform::UpperCase(bytes);
  for (char& c : name)
    if (c == '\\') c = '/';
  for (const char* place : {"/DEV", "/PROC", "/SYS", "/RUN"})
    if (name.find(place) != std::string::npos) return true;
  return false;
}

std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  platform::TextLines text(bytes);
  while (!text.Eof()) lines.push_back(text.ReadLine());
  return lines;
}

std::string LineOr(const std::vector<std::string>& lines, std::size_t index, const std::string& absent) {
  return index < lines.size() ? lines[index] : absent;
}

void CheckTheSet(const frontend::GraphicsSet& set, const std::vector<std::string>& lines,
                 const std::vector<std::string>& reports, const testing_support::FakeMessageBoxes& boxes) {
  Require(set.LevelListFileName == lines[1], "line 2 is the level list");
  for (std::size_t s = 0; s < set.SoundFileNames.size(); ++s)
    Require(set.SoundFileNames[s] == lines[2 + set.TileBitmaps.size() + s], "lines 14 to 17 are the sounds");
  Require(set.SheepNoun == LineOr(lines, 17, ""), "line 18 is the sheep noun");
  Require(set.SnailNoun == LineOr(lines, 18, ""), "line 19 is the snail noun");
  Require(set.FinalPictureFileName == LineOr(lines, 19, "win.bmp"), "line 20 is the final picture");
  for (const std::string* text : {&set.LevelListFileName, &set.SheepNoun, &set.SnailNoun, &set.FinalPictureFileName})
    Require(text->size() <= platform::kMaxLineLength, "a value longer than a line");
  std::size_t report = 0;
  for (std::size_t c = 0; c < set.TileBitmaps.size(); ++c) {
    const QImage& tile = set.TileBitmaps[c];
    if (!tile.isNull()) {
      Require(tile.format() == QImage::Format_RGB32, "a tile in another format than the play area's");
      continue;
    }
    Require(report < reports.size(), "a tile neither loaded nor told");
    // A name with a NUL in it names the file before the NUL, and its report
    // ends there too.
    const std::string told = "Can't load the picture \"" + lines[2 + c] + "\": ";
    const std::size_t nul = told.find('\0');
    const bool named = nul == std::string::npos ? reports[report].compare(0, told.size(), told) == 0
                                                : reports[report] == told.substr(0, nul);
    Require(named, "told of another picture: " + reports[report]);
    ++report;
  }
  Require(report == reports.size(), "a loaded tile was told as failed");
  Require(boxes.shown.size() == reports.size(), "a report without its box");
  for (std::size_t i = 0; i < reports.size(); ++i) {
    Require(boxes.shown[i].caption == QStringLiteral("Mr Woolbix!"), "a box of another caption");
    Require(boxes.shown[i].text == platform::FromDataText(reports[i]) + QLatin1Char('.'), "a box of another text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::MakeArgumentsAbsolute(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (NamesADevice(bytes)) return 0;
  static const bool pictures = [] {
    WriteBrokenPictures(fuzz::EnterGameFolder());
    return true;
  }();
  (void)pictures;
  testing_support::WriteFile(frontend::kGraphicsSetFileName, bytes);
  const std::vector<std::string> lines = LinesOf(bytes);
  // The reader reads the first 20 lines at most; a zero byte in any of them is no text.
  const auto read = lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), 20));
  const bool zeroBytes = std::any_of(lines.begin(), read,
                                     [](const std::string& line) { return line.find('\0') != std::string::npos; });

  frontend::GraphicsSet set;
  set.FinalPictureFileName = frontend::kDefaultFinalPictureFileName;
  frontend::TextTables tables;
  platform::ManualClock clock(static_cast<std::uint32_t>(size) * 7919u);
  platform::Generator random(clock);
  testing_support::FakeMessageBoxes boxes;
  platform::ErrorReport errorReport(boxes, QStringLiteral("Mr Woolbix!"));
  std::vector<std::string> reports;
  try {
    frontend::ReadGraphicsSet(set, tables, random, [&](const std::exception& error) {
      reports.push_back(error.what());
      errorReport.Report(nullptr, error);
    });
  } catch (const frontend::FatalSetUpError& error) {
    if (zeroBytes) {
      Require(std::string(error.what()).starts_with("GFX.DAT is not a text file"), error.what());
      return 0;
    }
    Require(lines.size() < 17, "a set of 17 lines refused");
    Require(std::string(error.what()) == "GFX.DAT is a pile of shite. Oh bugger.", error.what());
    return 0;
  }
  Require(!zeroBytes, "a set with zero bytes in its lines taken");
  Require(lines.size() >= 17, "a set of fewer than 17 lines taken");
  CheckTheSet(set, lines, reports, boxes);
  Require(tables.MessageIndex >= 1 && tables.MessageIndex <= tables.MessageCount, "a message index out of its table");
  Require(tables.CaptionIndex >= 1 && tables.CaptionIndex <= tables.CaptionCount, "a caption index out of its table");
  return 0;
}
