/*
 * Turns data bytes into QString and back, and passes file names through Qt's own encoding instead.
 * Reading tries ASCII, then UTF-8, then code page 1252. Writing gives code page 1252 only, so
 * non-ASCII text read as UTF-8 comes back as different bytes.
 */
#include "platform/qt/TextConversion.h"

#include <algorithm>

#include <QFile>
#include <QStringDecoder>

#include "platform/CodePage1252.h"

namespace platform {

namespace {

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString FromCodePage1252(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) text.append(QChar(CodePage1252ToUnicode(static_cast<unsigned char>(c))));
  return text;
}

char ToCodePage1252(char16_t unit) {
  // Outside 0x80..0x9F the code page matches Latin-1; only those 32 bytes need a search, which
  // finds the euro sign U+20AC at 0x80.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (int byte = 0x80; byte < 0xA0; ++byte)
    if (CodePage1252ToUnicode(static_cast<unsigned char>(byte)) == unit) return static_cast<char>(byte);
  return '?';
}

}  // namespace

QString FromDataText(std::string_view bytes) {
  if (IsAscii(bytes)) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  // Ask only after the conversion above; being stateless, it also counts a sequence cut short as
  // an error.
  if (!utf8.hasError()) return text;
  return FromCodePage1252(bytes);
}

std::string ToDataText(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar unit = text.at(i);
    // A surrogate pair is one character, so its second half is skipped and a single '?' written.
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    bytes.push_back(unit.isSurrogate() ? '?' : ToCodePage1252(unit.unicode()));
  }
  return bytes;
}

QString FromFileName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

std::string ToFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

}  // namespace platform
