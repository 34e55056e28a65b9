// What a window does while a sound is played to its end: it keeps painting
// and can be closed, but takes no input.
#pragma once

namespace platform {

// Delivers pending paint, timer and window events, a request to close a
// window included, and drops keys and clicks: they would otherwise be kept
// back, a click on the spot where a button is yet to appear included, and
// reach the window when the blocking work is over. The window system counts
// a close among the user's input, so leaving input queued would also leave
// the window deaf to closing while a long sound plays.
void ProcessEventsExceptInput();

}  // namespace platform
