#include "frontend/GraphicsSet.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

#include "frontend/MetafilePicture.h"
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
// whatever memory held: a tile of random colours. Rows without compression
// have a fixed length, so the header tells how long the file must be.
bool BitmapCutShort(QIODevice* file) {
  constexpr int kHeaderBytes = 34;
  constexpr std::int64_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
  constexpr std::int64_t kMaxSide = 1 << 20;
  if (file == nullptr || !file->isOpen() || file->isSequential() || !file->seek(0)) return false;
  const QByteArray header = file->read(kHeaderBytes);
  if (header.size() < kHeaderBytes || !header.startsWith("BM")) return false;
  const std::int64_t pixelsAt = LittleEndian(header, 10, 4) & 0xffffffff;
  const bool core = LittleEndian(header, 14, 4) == 12;  // the oldest header: 16-bit sizes, no compression
  const std::int64_t width = std::llabs(core ? LittleEndian(header, 18, 2) : LittleEndian(header, 18, 4));
  const std::int64_t height = std::llabs(core ? LittleEndian(header, 20, 2) : LittleEndian(header, 22, 4));
  const std::int64_t bitsPerPixel = core ? LittleEndian(header, 24, 2) : LittleEndian(header, 28, 2);
  const std::int64_t compression = core ? kUncompressed : LittleEndian(header, 30, 4);
  if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields) return false;
  if (width > kMaxSide || height > kMaxSide) return false;  // no picture Qt decodes; and no overflow below
  const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  return file->size() < pixelsAt + rowBytes * height;
}

QByteArray PictureBytes(const std::string& fileName) {
  try {
    return QByteArray::fromStdString(platform::ReadWholeFile(platform::ResolveFileName(fileName)));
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
    return RenderMetafile(bytes);
  } catch (const std::exception& error) {
    throw PictureFailure(fileName, error.what());
  }
}

}  // namespace

QImage LoadPicture(const std::string& fileName) {
  // Read through the checked open, never by Qt from the name: Qt would wait
  // for ever on a FIFO and read a device without end.
  QByteArray bytes = PictureBytes(fileName);
  QBuffer file(&bytes);
  file.open(QIODevice::ReadOnly);
  const QByteArray format = PictureFormat(file, fileName);
  QImageReader reader(&file, format);
  // Once the format is known, asking every plug-in again would load them all.
  if (!format.isEmpty()) reader.setAutoDetectImageFormat(false);
  QImage picture = reader.read();
  if (picture.isNull()) {
    if (std::optional<QImage> drawn = MetafileIn(reader.device(), fileName)) return *drawn;
    throw PictureFailure(fileName, platform::ToDataText(reader.errorString()));
  }
  if (BitmapCutShort(reader.device()))
    throw PictureFailure(fileName, platform::IoErrorText(platform::kReadBeyondEndOfFile),
                         platform::kReadBeyondEndOfFile);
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
