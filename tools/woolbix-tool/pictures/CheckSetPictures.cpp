// The pictures of a set, loaded by the game's own loader.
#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "frontend/MetafilePicture.h"
#include "frontend/logic/PlayAreaView.h"
#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/qt/TextConversion.h"
#include "tools/woolbix-tool/pictures/CheckSet.h"

namespace tool {

namespace {

constexpr std::array<const char*, frontend::kTileCount> kCodeNames{
    "Empty", "Wall",  "Door",        "Key",    "PushableBlock", "SheepGenerator",
    "Sheep", "Snail", "FreezerTile", "Player", "FrozenTile"};

constexpr int kFirstTileLine = 3;
constexpr int kFinalPictureLine = 20;

// What the file holds by its contents, whatever its name says.
std::string FormatOf(const std::string& fileName) {
  // Through the checked open, as the loader reads it: Qt opening the name would wait on a FIFO.
  QByteArray bytes;
  // A file that cannot be read here gives "unknown" instead of ending the whole check.
  try {
    bytes = QByteArray::fromStdString(platform::ReadWholeFile(platform::ResolveFileName(fileName)));
  } catch (const std::exception&) {
    return "unknown";
  }
  // The buffer works on bytes without copying them, so bytes must outlive it.
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&file);
  if (!format.isEmpty()) return format.toUpper().toStdString();
  return frontend::LooksLikeMetafile(bytes) ? "WMF" : "unknown";  // which Qt has no reader for
}

std::string Size(const QImage& picture) {
  return std::to_string(picture.width()) + " x " + std::to_string(picture.height());
}

// The picture when the game can load it; otherwise a fault, why and what
// the game does then.
std::optional<QImage> Load(const std::string& fileName, frontend::PictureUse use, const std::string& consequence,
                           Finding& finding) {
  try {
    return frontend::LoadPicture(fileName, use);
  } catch (const std::exception& e) {
    finding.faults.push_back((platform::EntryExists(fileName) ? std::string(e.what()) : "not found") + ": " +
                             consequence);
  }
  return std::nullopt;
}

// The extension must be passed in upper case, since only the name's ending is converted. The
// length test comes first because the subtraction is unsigned: for "a" and ".BMP", 1 - 4 would
// wrap round.
bool HasExtension(const std::string& fileName, const std::string& extension) {
  return fileName.size() >= extension.size() &&
         platform::UpperCase(fileName.substr(fileName.size() - extension.size())) == extension;
}

}  // namespace

void CheckTilePictures(const std::array<std::string, frontend::kTileCount>& fileNames, SetReport& report) {
  for (std::size_t c = 0; c < fileNames.size(); ++c) {
    const std::string& name = fileNames[c];
    Finding f{.item = "line " + std::to_string(kFirstTileLine + static_cast<int>(c)) + ", " + kCodeNames[c] +
                      " picture: " + Named(name)};
    // The game's own loader refuses a tile in another format than a bitmap.
    if (const std::optional<QImage> picture = Load(name, frontend::PictureUse::Tile,
                                                   "the game draws nothing for its cells", f)) {
      f.detail = FormatOf(name) + " " + Size(*picture);
      if (picture->width() != frontend::kTileSize || picture->height() != frontend::kTileSize)
        f.faults.push_back(Size(*picture) +
                           " pixels: a tile is 30 x 30 (drawn at its own size, a larger one covers its "
                           "neighbours and a smaller one leaves what was drawn there before)");
    }
    report.Tell(f);
  }
}

void CheckFinalPicture(const std::optional<std::string>& fileName, SetReport& report) {
  const std::string name = fileName.value_or(frontend::kDefaultFinalPictureFileName);
  Finding f{.item = fileName ? "line " + std::to_string(kFinalPictureLine) + ", final picture: " + Named(name)
                             : "final picture (no line 20, so the default): " + Named(name)};
  if (const std::optional<QImage> picture = Load(name, frontend::PictureUse::FinalPicture,
                                                 "the final screen shows no picture", f)) {
    f.detail = FormatOf(name) + " " + Size(*picture);
    if (!HasExtension(name, ".BMP") && !HasExtension(name, ".ICO") && !HasExtension(name, ".WMF"))
      f.warnings.push_back("the old game knew a picture by its name's ending, .bmp, .ico or .wmf");
  }
  report.Tell(f);
}

}  // namespace tool
