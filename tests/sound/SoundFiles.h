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

// Kinds whose header does not tell the length, each of a square wave (or
// silence) at any rate, 1 Hz included.
// A Creative Voice file of one sound block that gives its own rate.
std::string VoiceFileBytesAtRate(std::uint32_t samples, std::uint32_t rate);
// A Creative Voice file of `blocks` silence blocks of 65,536 samples each, at
// the slowest rate the mixer takes for a time constant (3922 Hz), after one sound block
// at that rate.
std::string VoiceSilenceBytes(std::uint32_t blocks);
// An IMA-ADPCM WAV file, mono, of 256-byte blocks of 505 samples each.
std::string ImaAdpcmWaveBytes(std::uint32_t blocks, std::uint32_t rate);
// A 16-bit mono FLAC file of `frames` frames of `frameSamples` samples; its
// header gives the length only when `lengthKnown`.
std::string FlacFileBytes(std::uint32_t frames, std::uint32_t frameSamples, std::uint32_t rate, bool lengthKnown);
// An MP3 file of `frames` silent MPEG-1 Layer III frames, mono at 32 kHz, of
// 1152 samples each: the first at `firstKbps`, the rest at `kbps`.
std::string SilentMp3Bytes(std::uint32_t frames, std::uint32_t kbps, std::uint32_t firstKbps);
// An Ogg Opus file, mono, of `packets` packets of the packet's first byte
// alone (`toc`: the frame's mode and length): frames of no bytes, which the
// decoder fills as lost ones. Its pages give their true positions.
std::string OpusFileBytes(std::uint32_t packets, std::uint8_t toc);
// An Ogg Vorbis file, mono, whose audio packets are `packets` long blocks of
// one byte each, which the decoder unpacks as silence; every page claims a
// position of 0.
std::string VorbisFileBytes(std::uint32_t packets, std::uint32_t rate);
// A ProTracker module of one pattern (64 rows at 6 ticks a row: 7.68 s) with
// one short sample; when `jumpsBack`, its last row jumps back to its start,
// so that it never ends.
std::string TrackerModuleBytes(bool jumpsBack);
// A 16-bit AIFF file of `frames` frames of `channels` channels.
std::string AiffFileBytes(std::uint32_t frames, std::uint32_t rate, std::uint32_t channels);
// A 16-bit PCM WAV file's header and `frames` frames of `channels` channels.
std::string WaveFileBytesOfChannels(std::uint32_t frames, std::uint32_t rate, std::uint32_t channels);

// A standard MIDI file of one track: one note held for `ticks` at 96 ticks a
// quarter note, at the default tempo (120 quarter notes a minute) unless
// `tempo` (microseconds a quarter note) is set at the start.
std::string MidiFileBytes(std::uint32_t ticks, std::uint32_t tempo = 0);

}  // namespace testing_support
