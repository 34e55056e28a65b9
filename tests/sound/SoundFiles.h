// Tiny sound files written by the tests themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace testing_support {

// A 16-bit mono PCM WAV file of a square wave.
std::string WaveFileBytes(std::chrono::milliseconds length, int rate = 22050);
// The same kind of sound as a Creative Voice file: a format the mixer decodes
// that is no WAV.
std::string VoiceFileBytes(std::chrono::milliseconds length, int rate = 22050);

// A standard MIDI file of one track: one note held for `ticks` at 96 ticks a
// quarter note, at the default tempo (120 quarter notes a minute) unless
// `tempo` (microseconds a quarter note) is set at the start.
std::string MidiFileBytes(std::uint32_t ticks, std::uint32_t tempo = 0);

}  // namespace testing_support
