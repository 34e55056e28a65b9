#include "platform/TextFile.h"

namespace platform {

namespace {

// One line by the shared rules; `peek` yields the next byte or -1, `take` consumes it.
template <typename Peek, typename Take>
std::string ReadLineFrom(Peek peek, Take take) {
  std::string line;
  for (;;) {
    int c = peek();
    if (c < 0 || c == kEndOfFileMark) return line;
    take();
    if (c == '\r') {
      if (peek() == '\n') take();
      return line;
    }
    if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
  }
}

}  // namespace

void TextReader::Open(const std::string& name) {
  file_.Open(name, OpenMode::kRead);
  lookahead_ = -2;
}

int TextReader::Peek() {
  if (lookahead_ == -2) lookahead_ = file_.Eof() ? -1 : file_.ReadByte();
  return lookahead_;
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
  return ReadLineFrom([this] { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : -1; },
                      [this] { ++at_; });
}

std::string ReadFirstLine(const std::string& name, SysCalls& sys) {
  TextReader reader(name, sys);
  std::string line = reader.ReadLine();
  reader.Close();
  return line;
}

}  // namespace platform
