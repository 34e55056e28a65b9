// Set-up errors after which the program cannot usefully go on.
#pragma once

#include <QString>

#include "platform/qt/MessageBoxes.h"

class QWidget;

namespace platform {

// Shows text in a stop box captioned "Error" and ends the program with exit
// code 0 once the box has been dismissed.
[[noreturn]] void FatalError(MessageBoxes& boxes, QWidget* parent, const QString& text);

// Ends the program at once, without returning to the event loop and without
// tearing down the live windows and the sound device one by one.
[[noreturn]] void EndProgramNow(int code);

}  // namespace platform
