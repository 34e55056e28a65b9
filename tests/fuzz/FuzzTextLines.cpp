// The text-line reader on arbitrary bytes: the reader over a file and the one
// over memory must agree, and every line keep the old rules.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> fromMemory;
  platform::TextLines lines(bytes);
  while (!lines.Eof()) {
    fromMemory.push_back(lines.ReadLine());
    const std::string& line = fromMemory.back();
    if (line.size() > platform::kMaxLineLength) std::abort();
    if (line.find('\r') != std::string::npos || line.find('\x1a') != std::string::npos) std::abort();
    if (fromMemory.size() > size + 1) std::abort();  // each line takes at least one byte
  }
  const std::string file = fuzz::ScratchFile("text", bytes);
  platform::TextReader reader(file);
  std::vector<std::string> fromFile;
  while (!reader.Eof()) fromFile.push_back(reader.ReadLine());
  reader.Close();
  if (fromFile != fromMemory) std::abort();
  return 0;
}
