// The report of last resort: an error that no code of the program caught is
// shown in a stop box captioned with the application title, the handler that
// raised it is abandoned, and the program goes on. Every event handler of a
// window runs inside Run, so no exception ever reaches Qt's event loop.
#pragma once

#include <exception>
#include <utility>

#include <QString>

#include "platform/qt/MessageBoxes.h"

class QWidget;

namespace platform {

// The old application object kept at most this many characters of its title.
inline constexpr int kMaxApplicationTitle = 63;

class ErrorReport {
 public:
  ErrorReport(MessageBoxes& boxes, QString applicationTitle);

  const QString& Caption() const noexcept { return caption_; }

  template <typename Handler>
  void Run(QWidget* parent, Handler&& handler) noexcept {
    try {
      std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
      ReportQuietly(parent, &error);
    } catch (...) {
      ReportQuietly(parent, nullptr);
    }
  }

  // The error's text followed by a full stop.
  void Report(QWidget* parent, const std::exception& error);
  // For a thrown object that is no std::exception.
  void ReportUnknown(QWidget* parent);

 private:
  // Shows the report and swallows anything the showing itself throws, since
  // there is nobody left above to catch it.
  void ReportQuietly(QWidget* parent, const std::exception* error) noexcept;

  MessageBoxes& boxes_;
  QString caption_;
};

// The text shown for an error, full stop included.
QString ErrorReportText(const std::exception& error);
QString UnknownErrorReportText();

}  // namespace platform
