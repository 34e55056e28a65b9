// The first look of a window program, before it makes its QApplication.
// Qt ends a program that cannot open its display with abort() and the advice
// to reinstall it; asked first, the program says what is wrong and how to
// mend it, and ends as programs end.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Environment.h"
#include "platform/ProgramOptions.h"

namespace platform {

// The arguments that are not Qt's own (-platform NAME, -display NAME,
// -style=NAME, -reverse ...), in their order.
std::vector<char*> WithoutWindowSystemOptions(std::span<char* const> arguments);

// When the window system Qt is to open (its -platform option, or
// QT_QPA_PLATFORM, or else X11 or Wayland as the session offers) is X11 or
// Wayland and no display of those answers: the names of the displays that
// were tried, joined with " or " (empty when none is named). Nothing when
// one answers, or when Qt is to draw elsewhere (offscreen, a frame buffer).
std::optional<std::string> UnreachableDisplay(std::span<char* const> arguments, const Environment& env);

// For a window program's arguments, its own options answered: the usage and
// exit code 2 for an argument that is neither the window system's nor the
// program's; then "PROGRAM: cannot open the display NAME: set DISPLAY or
// WAYLAND_DISPLAY" and exit code 1 when no display answers. Nothing when the
// program may go on to make its QApplication.
std::optional<int> RefuseBeforeTheWindowSystem(std::span<char* const> arguments, std::string_view program,
                                               const ProgramTexts& texts, std::ostream& err,
                                               const Environment& env = ProcessEnvironment());

}  // namespace platform
