/*
 * Reads a graphics set file in order and sorts its lines into the fields of GraphicsSetLines.
 * ReadGraphicsSetLines checks that the file exists and opens it, ReadLines takes the lines and
 * judges them only once reading is over, and a platform read failure is passed to ThrowReadError.
 */
#include "frontend/logic/GraphicsSetLines.h"

#include <cstddef>

#include "frontend/logic/FatalSetUpError.h"
#include "frontend/logic/ReadError.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "platform/TextFile.h"

namespace frontend {

namespace {

// The eleven picture lines and the four sound lines, in file order.
constexpr int kEntryCount = kTileCount + kSoundCount;

GraphicsSetLines ReadLines(platform::TextReader& file) {
  GraphicsSetLines lines;
  std::array<std::string, kEntryCount> entries;
  int n = 0;
  // Told once for the whole file, not as a box for each name it cannot hold.
  bool zeroBytes = false;
  const auto readLine = [&file, &zeroBytes] {
    std::string line = file.ReadLine();
    zeroBytes = zeroBytes || HoldsZeroBytes(line);
    return line;
  };
  if (!file.Eof()) {
    readLine();  // the description, for the manager
    lines.LevelListFileName = readLine();
    do {
      entries[static_cast<std::size_t>(n)] = readLine();
      ++n;
    } while (!file.Eof() && n != kEntryCount);
    // The file may end before any of these three; a field stays unset then, and so do those after
    // it.
    if (!file.Eof()) lines.SheepNoun = readLine();
    if (!file.Eof()) lines.SnailNoun = readLine();
    if (!file.Eof()) lines.FinalPictureFileName = readLine();
  }
  // Tested before the line count, so that a file that is both too short and no text is reported as
  // no text.
  if (zeroBytes) ThrowNotText("GFX.DAT");
  if (file.Eof() && n != kEntryCount) throw FatalSetUpError("GFX.DAT is a pile of shite. Oh bugger.");
  for (int c = 0; c < kTileCount; ++c)
    lines.TileFileNames[static_cast<std::size_t>(c)] = entries[static_cast<std::size_t>(c)];
  // The sounds follow the pictures in entries: with eleven pictures, sound 2 is entry 13.
  for (int s = 0; s < kSoundCount; ++s)
    lines.SoundFileNames[static_cast<std::size_t>(s)] = entries[static_cast<std::size_t>(kTileCount + s)];
  return lines;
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

}  // namespace frontend
