/*
 * Turns the lines of a tune script into a Tune, with the notes of each voice laid out in seconds
 * and Hz. Lines are taken in order: a voice must be declared before a play line names it, and a
 * play line uses the tempo in force at that point. Notes go in at their voice's own cursor, so
 * play lines for one voice follow on from each other, while different voices all start at 0 and
 * sound together. A bad word ends the parse with a ContentError that opens with the line's place.
 */
#include <charconv>
#include <cmath>
#include <map>

#include "tools/contentgen/Image.h"
#include "tools/contentgen/Tune.h"

namespace contentgen {
namespace {

[[noreturn]] void Fail(const ScriptLine& line, const std::string& message) {
  throw ContentError(line.where + ": " + message);
}

// The whole word must be the number: "8x" stops short of the end and fails, an empty word fails in
// from_chars, and "inf" or "nan" parse but are turned away as not finite.
double Number(const ScriptLine& line, std::string_view word, const char* what) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    Fail(line, std::string("expected a number for ") + what + ", not \"" + std::string(word) + "\"");
  return value;
}

// "c4", "f#5", "eb3": the frequency in equal temperament, a4 = 440 Hz.
double PitchHz(const ScriptLine& line, std::string_view pitch) {
  // Semitones from the a of the same octave. Octaves change at c, so c4 lies 9 below a4: 440 *
  // 2^(-9/12) is about 261.6 Hz.
  static const std::map<char, int> kSteps{{'c', -9}, {'d', -7}, {'e', -5}, {'f', -4}, {'g', -2}, {'a', 0}, {'b', 2}};
  const auto step = pitch.empty() ? kSteps.end() : kSteps.find(pitch[0]);
  if (step == kSteps.end()) Fail(line, "not a pitch: \"" + std::string(pitch) + "\"");
  int semitones = step->second;
  std::size_t at = 1;
  // Only the second character can be a sharp or flat, so "bb3" is b flat: 2 - 1 = 1 semitone, less
  // 12 for the octave, gives 2^(-11/12) of 440, about 233.1 Hz.
  if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) semitones += pitch[at++] == '#' ? 1 : -1;
  // A pitch without an octave, such as "c", leaves an empty word here and fails.
  const double octave = Number(line, pitch.substr(at), "the octave");
  if (octave != std::floor(octave) || octave < 0 || octave > 9) Fail(line, "the octave is 0 to 9");
  return 440.0 * std::pow(2.0, (semitones + 12 * (octave - 4)) / 12.0);
}

// PITCH[>PITCH] or r, then /DENOMINATOR[.] or :SECONDS, then optionally !VELOCITY
void AddNote(const ScriptLine& line, Voice& voice, const std::string& token, double tempo) {
  std::string_view rest(token);
  const std::size_t lengthAt = rest.find_first_of("/:");
  if (lengthAt == std::string_view::npos) Fail(line, "note \"" + token + "\" has no length (/8 or :0.1)");
  const std::string_view pitch = rest.substr(0, lengthAt);
  rest.remove_prefix(lengthAt);
  double velocity = 1;
  // The velocity is cut off before the length is read, because the test for a dot looks at the
  // last character of what remains.
  if (const std::size_t bang = rest.find('!'); bang != std::string_view::npos) {
    velocity = Number(line, rest.substr(bang + 1), "the velocity");
    rest = rest.substr(0, bang);
  }
  double seconds = 0;
  if (rest[0] == ':') {
    seconds = Number(line, rest.substr(1), "the seconds");
  } else {
    // The mark itself is still at the front, so back() has a character to look at. For "/8." the
    // substring drops both mark and dot and leaves "8".
    const bool dotted = rest.back() == '.';
    const double denominator = Number(line, rest.substr(1, rest.size() - (dotted ? 2 : 1)), "the note length");
    if (denominator <= 0) Fail(line, "a note length is /1, /2, /4, /8 ...");
    // A whole note is four quarters: at tempo 120 that is 2 s, so /4 lasts 0.5 s and a dotted /8
    // lasts 0.375 s.
    seconds = 4 * 60.0 / tempo / denominator * (dotted ? 1.5 : 1);
  }
  if (seconds <= 0) Fail(line, "note \"" + token + "\" has no length");
  if (pitch != "r") {
    // Without a '>' the position is npos, so the first substr takes the whole pitch and both ends
    // of the note get the same frequency.
    const std::size_t glide = pitch.find('>');
    const double from = PitchHz(line, pitch.substr(0, glide));
    const double to = glide == std::string_view::npos ? from : PitchHz(line, pitch.substr(glide + 1));
    voice.notes.push_back({voice.cursor, seconds, from, to, velocity});
  }
  // Rests move the cursor too; that is how they leave a gap without storing a note.
  voice.cursor += seconds;
}

Wave WaveNamed(const ScriptLine& line, const std::string& name) {
  static const std::map<std::string, Wave> kWaves{{"sine", Wave::kSine},
                                                  {"square", Wave::kSquare},
                                                  {"triangle", Wave::kTriangle},
                                                  {"saw", Wave::kSaw},
                                                  {"noise", Wave::kNoise}};
  const auto wave = kWaves.find(name);
  if (wave == kWaves.end()) Fail(line, "unknown wave \"" + name + "\"; expected sine, square, triangle, saw or noise");
  return wave->second;
}

// voice NAME WAVE [setting VALUE]...
Voice ReadVoice(const ScriptLine& line) {
  const auto& w = line.words;
  if (w.size() < 3) Fail(line, "voice NAME WAVE [setting value]...");
  Voice voice;
  voice.name = w[1];
  voice.wave = WaveNamed(line, w[2]);
  // The table points into this call's own voice, so unlike the maps above it cannot be static. A
  // new plain setting needs only an entry here.
  const std::map<std::string, double*> settings{
      {"volume", &voice.volume},   {"attack", &voice.attack}, {"decay", &voice.decay},   {"sustain", &voice.sustain},
      {"release", &voice.release}, {"duty", &voice.duty},     {"legato", &voice.legato}, {"filter", &voice.filter}};
  for (std::size_t i = 3; i < w.size(); ++i) {
    if (i + 1 >= w.size()) Fail(line, "setting \"" + w[i] + "\" has no value");
    if (w[i] == "vibrato") {
      if (i + 2 >= w.size()) Fail(line, "vibrato DEPTH RATE");
      voice.vibratoDepth = Number(line, w[i + 1], "the vibrato depth");
      voice.vibratoRate = Number(line, w[i + 2], "the vibrato rate");
      // Two values were used; the loop's own ++i then steps on to the next setting's name.
      i += 2;
    } else if (w[i] == "seed") {
      voice.seed = static_cast<unsigned>(Number(line, w[++i], "the seed"));
    } else if (const auto setting = settings.find(w[i]); setting != settings.end()) {
      *setting->second = Number(line, w[++i], setting->first.c_str());
      if (*setting->second < 0) Fail(line, setting->first + " cannot be negative");
    } else {
      Fail(line, "unknown setting \"" + w[i] + "\"");
    }
  }
  return voice;
}

}  // namespace

// Expects at least one word on each line. Settings not given keep the defaults of Tune.
Tune ParseTune(const std::vector<ScriptLine>& lines) {
  Tune tune;
  for (const ScriptLine& line : lines) {
    const auto& w = line.words;
    const std::string& command = w[0];
    if (command == "voice") {
      tune.voices.push_back(ReadVoice(line));
    } else if (command == "play") {
      if (w.size() < 2) Fail(line, "play VOICE NOTE...");
      // The search runs to the end, so where a name is declared twice the later voice gets the
      // notes. The pointer serves this line only: another voice line may move the vector's
      // elements.
      Voice* voice = nullptr;
      for (Voice& v : tune.voices)
        if (v.name == w[1]) voice = &v;
      if (voice == nullptr) Fail(line, "no voice named \"" + w[1] + "\"");
      // Lengths become seconds here, so a later tempo line leaves the notes already placed as they
      // are.
      for (std::size_t i = 2; i < w.size(); ++i) AddNote(line, *voice, w[i], tune.tempo);
    } else if (w.size() == 2 && (command == "rate" || command == "tempo" || command == "peak" || command == "tail")) {
      const double value = Number(line, w[1], command.c_str());
      if (command == "rate") {
        if (value < 8000 || value > 48000 || value != std::floor(value)) Fail(line, "the rate is 8000 to 48000");
        tune.rate = static_cast<int>(value);
      } else if (command == "tempo") {
        if (value <= 0) Fail(line, "the tempo must be above 0");
        tune.tempo = value;
      } else if (command == "peak") {
        if (value <= 0 || value > 0.98) Fail(line, "the peak is above 0 and at most 0.98, so nothing clips");
        tune.peak = value;
      } else {
        // A negative tail is taken as 0 instead of being refused like the other settings.
        tune.tail = std::max(0.0, value);
      }
    } else {
      Fail(line, "unknown command \"" + command + "\"");
    }
  }
  return tune;
}

}  // namespace contentgen
