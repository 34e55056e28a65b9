/*
 * Reads lines from a file or from memory through one shared loop, which sees its source only as a
 * peek and a take. TextReader keeps one byte of lookahead to offer that peek; TextLines just moves
 * an index.
 */
#include "platform/TextFile.h"

#include <cstdint>

#include "platform/IoError.h"

namespace platform {

namespace {

// One line by the shared rules; `peek` yields the next byte or -1, `take` consumes it.
template <typename Peek, typename Take>
std::string ReadLineFrom(Peek peek, Take take) {
  std::string line;
  for (;;) {
    int c = peek();
    // The mark is left untaken, so Eof stays true and further reads give empty lines.
    if (c < 0 || c == kEndOfFileMark) return line;
    take();
    if (c == '\r') {
      if (peek() == '\n') take();
      return line;
    }
    // Characters past the limit are still taken but dropped: a line of 300 yields its first 255,
    // and the next read starts after its CR.
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
  }
}

}  // namespace

void TextReader::Open(const std::string& name) {
  file_.Open(name, OpenMode::kRead);
  lookahead_ = -2;
  bytesRead_ = 0;
}

int TextReader::Peek() {
  if (lookahead_ != -2) return lookahead_;
  if (file_.Eof()) return lookahead_ = -1;
  if (++bytesRead_ > kMaxDataFileBytes) throw IoError(kFileTooLarge, file_.name(), TooLargeText(kMaxDataFileBytes));
  return lookahead_ = file_.ReadByte();
}

bool TextReader::Eof() {
  int c = Peek();
  return c < 0 || c == kEndOfFileMark;
}

std::string TextReader::ReadLine() {
  return ReadLineFrom([this] { return Peek(); }, [this] { lookahead_ = -2; });
}

bool TextLines::Eof() const { return at_ >= bytes_.size() || bytes_[at_] == kEndOfFileMark; }

std::string TextLines::ReadLine() {
  // Without the cast, byte 0xFF could turn into -1 and pass for the end.
  return ReadLineFrom([this] { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : -1; },
                      [this] { ++at_; });
}

std::string ReadFirstLine(const std::string& name, SysCalls& sys) {
  ByteFile file(name, OpenMode::kRead, sys);
  std::uint8_t head[kMaxLineLength];
  const std::size_t n = file.Read(head);
  file.Close();
  return TextLines(std::string_view(reinterpret_cast<const char*>(head), n)).ReadLine();
}

}  // namespace platform
