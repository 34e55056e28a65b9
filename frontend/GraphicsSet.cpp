#include "frontend/GraphicsSet.h"

#include <stdexcept>

#include <QImageReader>

#include "frontend/FatalSetUpError.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"
#include "platform/qt/TextConversion.h"

namespace frontend {

namespace {

// The eleven picture lines and the four sound lines, in file order.
constexpr int kEntryCount = kTileCount + kSoundCount;

GraphicsSetLines ReadLines(platform::TextReader& file) {
  GraphicsSetLines lines;
  std::array<std::string, kEntryCount> entries;
  int n = 0;
  if (!file.Eof()) {
    file.ReadLine();  // the description, for the manager
    lines.LevelListFileName = file.ReadLine();
    do {
      entries[static_cast<std::size_t>(n)] = file.ReadLine();
      ++n;
    } while (!file.Eof() && n != kEntryCount);
    if (!file.Eof()) lines.SheepNoun = file.ReadLine();
    if (!file.Eof()) lines.SnailNoun = file.ReadLine();
    if (!file.Eof()) lines.FinalPictureFileName = file.ReadLine();
  }
  if (file.Eof() && n != kEntryCount) throw FatalSetUpError("GFX.DAT is a pile of shite. Oh bugger.");
  for (int c = 0; c < kTileCount; ++c) lines.TileFileNames[static_cast<std::size_t>(c)] = entries[static_cast<std::size_t>(c)];
  for (int s = 0; s < kSoundCount; ++s)
    lines.SoundFileNames[static_cast<std::size_t>(s)] = entries[static_cast<std::size_t>(kTileCount + s)];
  return lines;
}

std::string PictureFailure(const std::string& fileName, const std::string& reason) {
  return "Can't load the picture \"" + fileName + "\": " + reason;
}

}  // namespace

GraphicsSetLines ReadGraphicsSetLines(const std::string& fileName) {
  if (!platform::EntryExists(fileName)) throw FatalSetUpError("GFX.DAT doesn't exist. I want. I want.");
  try {
    platform::TextReader file(platform::ResolveFileName(fileName));
    GraphicsSetLines lines = ReadLines(file);
    file.Close();
    return lines;
  } catch (const platform::IoError& error) {
    ThrowReadError(fileName, error);
  }
}

QImage LoadPicture(const std::string& fileName) {
  const std::string resolved = platform::ResolveFileName(fileName);
  if (!platform::EntryExists(resolved))
    throw std::runtime_error(PictureFailure(fileName, platform::IoErrorText(platform::kFileNotFound)));
  QImageReader reader(platform::FromFileName(resolved));
  QImage picture = reader.read();
  if (picture.isNull()) throw std::runtime_error(PictureFailure(fileName, platform::ToDataText(reader.errorString())));
  return picture;
}

void ReadGraphicsSet(GraphicsSet& set, TextTables& tables, platform::Generator& random, const ReportError& report) {
  GraphicsSetLines lines = ReadGraphicsSetLines();
  set.LevelListFileName = lines.LevelListFileName;
  if (lines.SheepNoun) set.SheepNoun = *lines.SheepNoun;
  if (lines.SnailNoun) set.SnailNoun = *lines.SnailNoun;
  if (lines.FinalPictureFileName) set.FinalPictureFileName = *lines.FinalPictureFileName;
  for (std::size_t c = 0; c < set.TileBitmaps.size(); ++c) {
    try {
      // Drawing copies rows of this one format, so a draw never converts.
      set.TileBitmaps[c] = LoadPicture(lines.TileFileNames[c]).convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception& error) {
      set.TileBitmaps[c] = QImage();
      report(error);
    }
  }
  set.SoundFileNames = lines.SoundFileNames;
  FillTextTables(tables, random);
}

}  // namespace frontend
