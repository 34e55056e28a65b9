// How long a sound of the kinds the mixer unpacks by itself plays (WAV,
// AIFF, Creative Voice, FLAC), worked out from its header and its blocks or
// frames without decoding a sample. Their headers may say nothing of the
// length (a Creative Voice file), say it wrongly (a FLAC stream's count of
// samples may be absent, or lie), or hold numbers the mixer divides by; what
// the mixer will unpack is bounded by what the file's own blocks hold.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct StoredSoundLength {
  bool Recognised = false;  // one of the kinds above, by its first bytes
  // At least what decoding would give; none when the file is too damaged to
  // tell, and the mixer's own reader is left to say why.
  std::optional<double> Seconds;
};

// Throws SoundError for a sound that cannot be played at all: one with no
// channels, or a rate of 0 (numbers the mixer divides by).
StoredSoundLength StoredSoundSeconds(std::string_view bytes);

}  // namespace platform
