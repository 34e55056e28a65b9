/*
 * Runs the tool's check with a stream nobody reads, and returns the faults and warnings its report
 * gathered.
 */
#include "manager/SetCheck.h"

#include <sstream>

#include "tools/woolbix-tool/pictures/CheckSet.h"

namespace woolart {

SetFindings CheckSetFile(const std::string& setFile) {
  std::ostringstream unread;
  tool::SetReport report(unread);
  tool::CheckGraphicsSet(setFile, report);
  return {report.Faults(), report.Warnings()};
}

}  // namespace woolart
