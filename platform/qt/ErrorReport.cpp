#include "platform/qt/ErrorReport.h"

#include "platform/IoError.h"
#include "platform/qt/TextConversion.h"

namespace platform {

ErrorReport::ErrorReport(MessageBoxes& boxes, QString applicationTitle)
    : boxes_(boxes), caption_(applicationTitle.left(kMaxApplicationTitle)) {}

void ErrorReport::Report(QWidget* parent, const std::exception& error) {
  boxes_.Show(parent, caption_, ErrorReportText(error), BoxIcon::Stop);
}

void ErrorReport::ReportUnknown(QWidget* parent) {
  boxes_.Show(parent, caption_, UnknownErrorReportText(), BoxIcon::Stop);
}

void ErrorReport::ReportQuietly(QWidget* parent, const std::exception* error) noexcept {
  try {
    if (error != nullptr) {
      Report(parent, *error);
    } else {
      ReportUnknown(parent);
    }
  } catch (...) {
    // The box itself failed (out of memory, most likely); the program still
    // goes on, as it would have after the box.
  }
}

QString ErrorReportText(const std::exception& error) { return FromDataText(UserMessage(error)) + QLatin1Char('.'); }

QString UnknownErrorReportText() { return QStringLiteral("Unknown error."); }

}  // namespace platform
