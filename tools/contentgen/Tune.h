// Sound sources: voices of a small synthesizer (tone waves and filtered
// noise, each with its own envelope) playing note sequences. The format is
// described in docs/content.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/ScriptText.h"
#include "tools/contentgen/Wav.h"

namespace contentgen {

enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

struct Note {
  double start = 0, length = 0;  // seconds
  double fromHz = 0, toHz = 0;   // a glide when they differ; for noise, the brightness
  double velocity = 1;
};

struct Voice {
  std::string name;
  Wave wave = Wave::kSquare;
  double volume = 0.5;
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
  double duty = 0.5;                         // of the square wave
  double vibratoDepth = 0, vibratoRate = 0;  // semitones, Hz
  double legato = 1;                         // how much of its length a note sounds before its release
  double filter = 0;                         // low-pass corner in Hz, 0 for none
  unsigned seed = 1;                         // of the noise
  double cursor = 0;                         // where the next note of this voice starts
  std::vector<Note> notes;
};

struct Tune {
  int rate = 22050;
  double tempo = 120;  // quarter notes a minute
  double peak = 0.7;   // the loudest sample, as a share of full scale
  double tail = 0.02;  // silence after the last release
  std::vector<Voice> voices;
};

Tune ParseTune(const std::vector<ScriptLine>& lines);
// Deterministic; the result's loudest sample is exactly tune.peak of full scale.
Sound RenderTune(const Tune& tune);

inline Sound RenderTuneFile(const std::filesystem::path& file) { return RenderTune(ParseTune(ReadScript(file))); }

}  // namespace contentgen
