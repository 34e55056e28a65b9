// What check-set tells: one line for each thing it looked at, in the order
// the game meets them, and a count of the faults and warnings at the end.
#pragma once

#include "platform/FileNames.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tool {

// One thing looked at: a line of a file, and the file it names.
struct Finding {
  std::string item{};                   // what was looked at, the file as written and as found
  std::string verdict{"ok"};            // when there is no fault
  std::string detail{};                 // what it turned out to be
  std::vector<std::string> faults{};    // what goes wrong when the game starts on it
  std::vector<std::string> warnings{};  // what works here but is likely a slip
};

class SetReport {
 public:
  explicit SetReport(std::ostream& out) : out_(out) {}

  // A heading, flush left; the findings under it are indented.
  void Section(const std::string& text);
  // "item: ok, detail" (or another verdict), or "item: error: ..." for each
  // fault; "warning: ..." for each warning follows.
  void Tell(const Finding& finding);
  // A finding that is neither good nor bad: "item: text".
  void Note(const std::string& item, const std::string& text);
  // A line under the last finding; one that starts with "warning: " counts.
  void Detail(const std::string& line);

  // The count of faults and warnings; 0 for a set without a fault, else 1.
  int Finish(const std::string& setFile);

  // Each fault and warning told so far, after the item it concerns, for a
  // window that shows them in its own way.
  const std::vector<std::string>& Faults() const { return faultTexts_; }
  const std::vector<std::string>& Warnings() const { return warningTexts_; }

 private:
  std::ostream& out_;
  std::vector<std::string> faultTexts_;
  std::vector<std::string> warningTexts_;
  std::string lastItem_;
  int faults_ = 0;
  int warnings_ = 0;
};

// A text in double quotes, with its control characters shown: <LF>, <CR>, <9>.
std::string Quoted(const std::string& text);

// A file name as written, quoted, and the name it was found as, where the
// `\` and case rules made a difference.
std::string Named(const std::string& written);
// The same within one pass of lookups.
std::string Named(const std::string& written, platform::FileLookup& lookup);

}  // namespace tool
