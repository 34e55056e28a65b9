// A sound operation that failed, with the sound library's own description.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class SoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A play asked of a player that is not open; this follows only a failed open.
inline constexpr char kSoundNotOpenText[] = "The sound player is not open";

}  // namespace platform
