// A sound operation that failed, with the sound library's own description.
#pragma once

#include "platform/Error.h"

namespace platform {

class SoundError : public Error {
 public:
  using Error::Error;
};

// A play asked of a player that is not open; this follows only a failed open.
inline constexpr char kSoundNotOpenText[] = "The sound player is not open";

}  // namespace platform
