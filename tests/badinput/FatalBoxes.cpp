/*
 * Tells, as a death test's process ends, whether the game's folder changed, and builds the regular
 * expression that matches the report.
 */
#include "tests/badinput/FatalBoxes.h"

#include <filesystem>

#include "tests/badinput/FolderSnapshot.h"

namespace badinput {

testing_support::FakeMessageBoxes FatalBoxes() {
  const std::filesystem::path folder = std::filesystem::current_path();
  // The capture takes the first snapshot now, before start-up; the body takes the second when
  // called.
  return testing_support::StartUpDeathBoxes([folder, before = Snapshot(folder)] {
    return std::string(Snapshot(folder) == before ? "|unchanged" : "|changed");
  });
}

std::string FatalBoxPattern(const std::string& text) {
  std::string literal;
  for (const char c : text) {
    if (std::string("\\.[](){}*+?|^$").find(c) != std::string::npos) literal += '\\';
    literal += c;
  }
  return "\\[Error\\|" + literal + "\\|stop\\|windows shown: 0\\|unchanged\\]";
}

}  // namespace badinput
