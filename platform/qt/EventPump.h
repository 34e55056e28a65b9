// What a window does while a sound is played to its end: it keeps painting
// but takes no input.
#pragma once

namespace platform {

// Delivers pending paint and timer events and leaves keys and clicks waiting
// in the queue, so that they reach the window only after the blocking work.
void ProcessEventsExceptInput();

}  // namespace platform
