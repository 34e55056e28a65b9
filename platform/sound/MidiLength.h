// How long a MIDI file plays, worked out from its events without playing it.
// A few dozen bytes of MIDI can hold a note an hour long, and the mixer
// decodes a sound whole before it is played, so the length must be known
// before the decoding starts; the mixer itself cannot tell it for MIDI.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Whether the bytes are a MIDI file: a standard MIDI file, or one wrapped
// in a RIFF "RMID" file as the old platform kept them.
bool IsMidi(std::string_view bytes);

// The time from the start to the last event of the longest track, in
// seconds, following the tempo changes; nullopt when the file is damaged.
std::optional<double> MidiSeconds(std::string_view bytes);

}  // namespace platform
