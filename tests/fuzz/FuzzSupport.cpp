#include "tests/fuzz/FuzzSupport.h"

#include "tests/support/LevelBuilder.h"

namespace fuzz {

std::string ScratchFile(const std::string& name, const std::string& bytes) {
  // One folder for the whole run: made at the first input, removed at exit.
  static const testing_support::TempDir dir;
  const std::string path = dir / name;
  testing_support::WriteFile(path, bytes);
  return path;
}

}  // namespace fuzz
