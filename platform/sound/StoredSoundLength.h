// How long a sound plays, worked out from its header and its blocks, frames
// or packets without decoding a sample, for every kind the mixer takes but
// MIDI and the tracker formats: WAV, AIFF, Creative Voice, FLAC, MP3, Ogg
// Vorbis and Opus. Their headers may say nothing of the length (a Creative
// Voice file), say it wrongly (a FLAC stream's count of samples, an MP3's
// first bitrate, an Ogg page's position may lie), or hold numbers the mixer
// divides by; what the mixer will unpack is bounded by what the file's own
// blocks hold.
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
