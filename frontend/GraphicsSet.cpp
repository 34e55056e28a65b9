#include "frontend/GraphicsSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

#include "frontend/MetafilePicture.h"
#include "frontend/logic/PlayAreaView.h"
#include "platform/ByteFile.h"
#include "platform/FileNames.h"
#include "platform/IoError.h"
#include "platform/qt/TextConversion.h"

namespace frontend {

namespace {

platform::Error PictureFailure(const std::string& fileName, const std::string& cause, int code = platform::kNoIoCode) {
  return platform::Error("Can't load the picture \"" + fileName + "\": " + cause, code, fileName, cause);
}

std::int64_t LittleEndian(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return size == 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
}

// Qt's bitmap reader takes a bitmap whose pixel rows stop short of what its
// header promises without a word, and leaves the rows it never read holding
// whatever memory held: a tile of random colours, or a picture of a million
// rows from a file of a few KB. Rows without compression have a fixed
// length, so the header tells how long the file must be; it is looked at
// before anything is decoded.
bool BitmapCutShort(const QByteArray& file) {
  constexpr int kHeaderBytes = 34;
  constexpr std::int64_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
  if (file.size() < kHeaderBytes || !file.startsWith("BM")) return false;
  const std::int64_t pixelsAt = LittleEndian(file, 10, 4) & 0xffffffff;
  const bool core = LittleEndian(file, 14, 4) == 12;  // the oldest header: 16-bit sizes, no compression
  const std::int64_t width = std::llabs(core ? LittleEndian(file, 18, 2) : LittleEndian(file, 18, 4));
  const std::int64_t height = std::llabs(core ? LittleEndian(file, 20, 2) : LittleEndian(file, 22, 4));
  const std::int64_t bitsPerPixel = core ? LittleEndian(file, 24, 2) : LittleEndian(file, 28, 2);
  const std::int64_t compression = core ? kUncompressed : LittleEndian(file, 30, 4);
  if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) return false;
  // In floating point: sides of 2^31 would overflow any integer, and beyond
  // 2^53 bytes no file is long enough anyway.
  const double rowBytes = std::floor((static_cast<double>(width) * static_cast<double>(bitsPerPixel) + 31) / 32) * 4;
  return static_cast<double>(file.size()) < static_cast<double>(pixelsAt) + rowBytes * static_cast<double>(height);
}

std::string PictureBytes(const std::string& fileName) {
  try {
    return platform::ReadWholeFile(platform::ResolveFileName(fileName));
  } catch (const platform::IoError& error) {
    throw PictureFailure(fileName, error.cause(), error.code());
  }
}

// What the bytes are, by their contents; failing that, what the name's
// ending says, when its reader takes them: as Qt chose when it read a name.
QByteArray PictureFormat(QBuffer& file, const std::string& fileName) {
  // The two kinds a set is made of are told by their first bytes, which no
  // other reader takes: asking Qt would load every format plug-in to ask it.
  const QByteArray start = file.peek(8);
  if (start.startsWith("BM")) return "bmp";
  if (start == QByteArray("\x89PNG\r\n\x1a\n", 8)) return "png";
  QByteArray format = QImageReader::imageFormat(&file);
  if (format.isEmpty()) {
    const QByteArray ending = QFileInfo(platform::FromFileName(fileName)).suffix().toLower().toLatin1();
    if (QImageReader(&file, ending).canRead()) format = ending;
  }
  file.seek(0);
  return format;
}

// What Qt could not read may be a metafile, which it has no reader for: the
// bytes are read again, within bounds, and drawn. None when they are no
// metafile.
std::optional<QImage> MetafileIn(QIODevice* file, const std::string& fileName) {
  if (file == nullptr || !file->isOpen() || file->isSequential() || !file->seek(0)) return std::nullopt;
  const QByteArray bytes = file->read(kMaxMetafileBytes + 1);
  if (!LooksLikeMetafile(bytes)) return std::nullopt;
  try {
    // The final screen shows it in the view's place, from its top-left corner.
    return RenderMetafile(bytes, QSize(kViewPixels, kViewPixels));
  } catch (const std::exception& error) {
    throw PictureFailure(fileName, error.what());
  }
}

// Whether a reader for `format` may load a picture of this use: a tile is a
// Windows bitmap, and the final picture also an icon (a metafile, which Qt
// has no reader for, is drawn apart). Other readers are left unasked: a JPEG
// that repeats its scans took half a minute to decode.
bool Allowed(const QByteArray& format, PictureUse use) {
  if (format == "bmp") return true;
  return use == PictureUse::FinalPicture && (format == "ico" || format == "cur");
}

std::string KindsAllowed(PictureUse use) {
  return use == PictureUse::Tile ? "tile pictures are Windows bitmaps (BMP)"
                                 : "the final picture is a Windows bitmap (BMP), icon (ICO) or metafile (WMF)";
}

static_assert(kMaxPictureSide == kMaxMetafileSide, "one bound for every picture");

std::string SizeText(const QSize& size) {
  return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

}  // namespace

QImage LoadPicture(const std::string& fileName, PictureUse use) {
  // Read through the checked open, never by Qt from the name: Qt would wait
  // for ever on a FIFO and read a device without end.
  const std::string stored = PictureBytes(fileName);
  // Read where they lie: a copy would hold a final picture's bytes twice.
  QByteArray bytes = QByteArray::fromRawData(stored.data(), static_cast<qsizetype>(stored.size()));
  if (BitmapCutShort(bytes)) throw PictureFailure(fileName, platform::IoErrorText(platform::kReadBeyondEndOfFile));
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  const QByteArray format = PictureFormat(file, fileName);
  if (!format.isEmpty() && !Allowed(format, use))
    throw PictureFailure(fileName, "it is a " + format.toUpper().toStdString() + " picture: " + KindsAllowed(use));
  // What no reader recognised is refused unread, unless it is a metafile.
  QImageReader reader(&file, format);
  reader.setAutoDetectImageFormat(false);
  // The header's size, before a pixel is decoded.
  if (const QSize size = reader.size(); size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
    throw PictureFailure(
        fileName, SizeText(size) + ", larger than a picture may be (" + std::to_string(kMaxPictureSide) + " a side)");
  QImage picture = reader.read();
  if (picture.isNull()) {
    if (use == PictureUse::FinalPicture)
      if (std::optional<QImage> drawn = MetafileIn(reader.device(), fileName)) return *drawn;
    throw PictureFailure(fileName, platform::ToDataText(reader.errorString()));
  }
  return picture;
}

QImage LoadTilePicture(const std::string& fileName) {
  QImage picture = LoadPicture(fileName, PictureUse::Tile);
  // Drawn at its own size from its cell's corner, a tile covers no more than
  // the view; the rest is never shown, and would be kept and enlarged for
  // nothing.
  if (picture.width() > kViewPixels || picture.height() > kViewPixels)
    picture = picture.copy(0, 0, std::min(picture.width(), kViewPixels), std::min(picture.height(), kViewPixels));
  // Drawing copies rows of this one format, so a draw never converts.
  return picture.convertToFormat(QImage::Format_RGB32);
}

void ReadGraphicsSet(GraphicsSet& set, TextTables& tables, platform::Generator& random, const ReportError& report) {
  GraphicsSetLines lines = ReadGraphicsSetLines();
  set.LevelListFileName = lines.LevelListFileName;
  if (lines.SheepNoun) set.SheepNoun = *lines.SheepNoun;
  if (lines.SnailNoun) set.SnailNoun = *lines.SnailNoun;
  if (lines.FinalPictureFileName) set.FinalPictureFileName = *lines.FinalPictureFileName;
  for (std::size_t c = 0; c < set.TileBitmaps.size(); ++c) {
    try {
      set.TileBitmaps[c] = LoadTilePicture(lines.TileFileNames[c]);
    } catch (const std::exception& error) {
      set.TileBitmaps[c] = QImage();
      report(error);
    }
  }
  set.SoundFileNames = lines.SoundFileNames;
  FillTextTables(tables, random);
}

}  // namespace frontend
