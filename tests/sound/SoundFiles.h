// Tiny sound files written by the tests themselves.
#pragma once

#include <chrono>
#include <string>

namespace testing_support {

// A 16-bit mono PCM WAV file of a square wave.
std::string WaveFileBytes(std::chrono::milliseconds length, int rate = 22050);
// The same kind of sound as a Creative Voice file: a format the mixer decodes
// that is no WAV.
std::string VoiceFileBytes(std::chrono::milliseconds length, int rate = 22050);

}  // namespace testing_support
