// Text files by the old rules (docs/hacking.md, "Not bugs"): a line ends at
// CR with an optional LF after it, an LF alone is part of the line, a Ctrl-Z
// ends the file, a line keeps at most 255 characters and nothing is trimmed.
// A text file is a data file: past kMaxDataFileBytes it is refused, as
// ReadWholeFile refuses one, so that a file that never ends a line is not
// read to its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ByteFile.h"

namespace platform {

inline constexpr std::size_t kMaxLineLength = 255;
inline constexpr char kEndOfFileMark = 26;

class TextReader {
 public:
  explicit TextReader(SysCalls& sys = RealSysCalls()) : file_(sys) {}
  explicit TextReader(const std::string& name, SysCalls& sys = RealSysCalls()) : file_(sys) { Open(name); }

  void Open(const std::string& name);  // for reading only
  // At the physical end of the file or at a Ctrl-Z.
  bool Eof();
  // The next line, or the empty text at the end of the file.
  std::string ReadLine();
  void Close() { file_.Close(); }

 private:
  int Peek();  // the next byte, or -1 at the end
  ByteFile file_;
  int lookahead_ = -2;  // -2: nothing read ahead
  std::size_t bytesRead_ = 0;
};

// The same rules over bytes already in memory.
class TextLines {
 public:
  explicit TextLines(std::string_view bytes) : bytes_(bytes) {}
  bool Eof() const;
  std::string ReadLine();

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Line 1 of a text file, as the game and the manager read a description;
// nothing past what the line keeps is read.
std::string ReadFirstLine(const std::string& name, SysCalls& sys = RealSysCalls());

}  // namespace platform
