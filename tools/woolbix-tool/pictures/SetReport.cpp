/*
 * Writes each finding to the stream as it is told, and keeps the counts and texts from which
 * Finish makes the closing line and the exit status. Tell also remembers its item, so that a
 * warning passed to Detail afterwards is listed under it; Detail must therefore follow the Tell it
 * belongs to.
 */
#include "tools/woolbix-tool/pictures/SetReport.h"

#include <ostream>

#include "platform/FileNames.h"

namespace tool {

namespace {

std::string Plural(int n, const std::string& word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

}  // namespace

void SetReport::Section(const std::string& text) { out_ << text << '\n'; }

void SetReport::Tell(const Finding& finding) {
  out_ << "  " << finding.item << ':';
  // A fault hides both verdict and detail, so its text must itself carry any size or format worth
  // showing.
  if (finding.faults.empty()) {
    out_ << ' ' << finding.verdict;
    if (!finding.detail.empty()) out_ << ", " << finding.detail;
  } else {
    for (std::size_t i = 0; i < finding.faults.size(); ++i)
      out_ << (i == 0 ? " " : "; ") << "error: " << finding.faults[i];
  }
  for (const std::string& warning : finding.warnings) out_ << "; warning: " << warning;
  out_ << '\n';
  faults_ += static_cast<int>(finding.faults.size());
  warnings_ += static_cast<int>(finding.warnings.size());
  lastItem_ = finding.item;
  for (const std::string& fault : finding.faults) faultTexts_.push_back(finding.item + ": " + fault);
  for (const std::string& warning : finding.warnings) warningTexts_.push_back(finding.item + ": " + warning);
}

void SetReport::Note(const std::string& item, const std::string& text) { out_ << "  " << item << ": " << text << '\n'; }

void SetReport::Detail(const std::string& line) {
  const std::size_t start = line.find_first_not_of(' ');
  // "  warning: x" has start 2 and is kept as "x", the 9 characters of the prefix dropped.
  if (start != std::string::npos && line.compare(start, 9, "warning: ") == 0) {
    ++warnings_;
    warningTexts_.push_back(lastItem_ + ": " + line.substr(start + 9));
  }
  // A blank line has no start, and substr would throw on npos; line.size() gives an empty text
  // instead.
  out_ << "    " << line.substr(start == std::string::npos ? line.size() : start) << '\n';
}

int SetReport::Finish(const std::string& setFile) {
  out_ << Quoted(setFile) << ": ";
  // "no fault" is a promise that nothing will go wrong: warnings break it too.
  if (faults_ == 0 && warnings_ == 0)
    out_ << "no fault";
  else
    out_ << Plural(faults_, "error");
  out_ << ", " << Plural(warnings_, "warning") << '\n';
  // Warnings alone do not fail the set: two of them print "0 errors, 2 warnings" and still return
  // 0.
  return faults_ == 0 ? 0 : 1;
}

std::string Quoted(const std::string& text) {
  std::string shown = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up, as in UTF-8 names, would be negative and pass for
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n')
      shown += "<LF>";
    else if (c == '\r')
      shown += "<CR>";
    else if (byte < 0x20 || byte == 0x7F)
      shown += "<" + std::to_string(byte) + ">";
    else
      shown += c;
  }
  return shown + '"';
}

std::string Named(const std::string& written) {
  platform::FileLookup lookup;
  return Named(written, lookup);
}

std::string Named(const std::string& written, platform::FileLookup& lookup) {
  const std::string found = lookup.Resolve(written);
  std::string text = Quoted(written);
  if (found != written) text += " (found as " + found + ")";
  return text;
}

}  // namespace tool
