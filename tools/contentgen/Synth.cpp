#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/contentgen/Image.h"
#include "tools/contentgen/Random.h"
#include "tools/contentgen/Tune.h"

namespace contentgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kEdgeFade = 0.002;  // seconds; keeps the first and last sample from clicking

// Rounds the corners of the square and saw waves (polyBLEP), which keeps
// their upper partials from folding back as whistles at a low sample rate.
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Envelope(const Voice& v, double t, double gate) {
  const auto held = [&v](double u) {
    if (u < v.attack) return u / v.attack;
    if (u < v.attack + v.decay) return 1 - (1 - v.sustain) * (u - v.attack) / v.decay;
    return v.sustain;
  };
  if (t < gate) return held(t);
  if (v.release <= 0) return 0;
  return std::max(0.0, held(gate) * (1 - (t - gate) / v.release));
}

double EndOf(const Voice& v, const Note& n) { return n.start + n.length * v.legato + v.release; }

void RenderNote(const Voice& v, const Note& n, int rate, Scatter& noise, std::vector<double>& out) {
  const auto first = static_cast<std::size_t>(std::lround(n.start * rate));
  const auto count = static_cast<std::size_t>(std::ceil((EndOf(v, n) - n.start) * rate));
  if (out.size() < first + count) out.resize(first + count, 0.0);
  const double gate = n.length * v.legato;
  double phase = 0, low = 0, filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double hz = n.fromHz * std::pow(n.toHz / n.fromHz, std::min(t / n.length, 1.0));
    if (v.vibratoDepth > 0) hz *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12);
    const double dt = std::min(hz / rate, 0.5);
    double s = 0;
    switch (v.wave) {
      case Wave::kSine: s = std::sin(kTwoPi * phase); break;
      case Wave::kTriangle: s = 4 * std::abs(phase - 0.5) - 1; break;
      case Wave::kSaw: s = 2 * phase - 1 - Blep(phase, dt); break;
      case Wave::kSquare: {
        // A pulse narrower or wider than half its cycle spends longer on one
        // side: centred on zero, it carries no constant offset, which would
        // take headroom and thump at the sound's start and end.
        const double duty = std::clamp(v.duty, 0.05, 0.95);
        s = (phase < duty ? 1 : -1) - (2 * duty - 1) + Blep(phase, dt) - Blep(std::fmod(phase + 1 - duty, 1.0), dt);
        break;
      }
      case Wave::kNoise: {  // white noise, darkened at the note's "pitch"
        const double k = 1 - std::exp(-kTwoPi * std::min(hz, rate * 0.45) / rate);
        low += (noise.Between(-1, 1) - low) * k;
        s = low * 1.6;
        break;
      }
    }
    phase += dt;
    if (phase >= 1) phase -= 1;
    if (v.filter > 0) {
      filtered += (s - filtered) * (1 - std::exp(-kTwoPi * v.filter / rate));
      s = filtered;
    }
    out[first + i] += s * Envelope(v, t, gate) * v.volume * n.velocity;
  }
}

}  // namespace

Sound RenderTune(const Tune& tune) {
  std::vector<double> mix;
  double end = 0;
  for (const Voice& voice : tune.voices) {
    Scatter noise(voice.seed);
    for (const Note& note : voice.notes) {
      RenderNote(voice, note, tune.rate, noise, mix);
      end = std::max(end, EndOf(voice, note));
    }
  }
  mix.resize(static_cast<std::size_t>(std::ceil((end + tune.tail) * tune.rate)), 0.0);
  const auto fade = static_cast<std::size_t>(kEdgeFade * tune.rate);
  for (std::size_t i = 0; i < fade && i < mix.size(); ++i) {
    const double k = static_cast<double>(i) / fade;
    mix[i] *= k;
    mix[mix.size() - 1 - i] *= k;
  }
  double loudest = 0;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  if (loudest == 0) throw ContentError("the tune is silent");
  const double gain = tune.peak * 32767 / loudest;
  Sound sound{tune.rate, {}};
  sound.samples.reserve(mix.size());
  for (double s : mix) sound.samples.push_back(static_cast<std::int16_t>(std::lround(s * gain)));
  return sound;
}

}  // namespace contentgen
