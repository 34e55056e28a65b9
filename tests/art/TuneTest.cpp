/*
 * Renders short tunes written as text and checks the sound by measuring it: its length, its peak
 * and its pitch, counted from zero crossings. Tunes with a fault must throw a ContentError whose
 * message holds the expected text. Each test goes through the fixture's Render, which passes the
 * tune by way of a real file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/LevelBuilder.h"
#include "tools/contentgen/Image.h"
#include "tools/contentgen/Tune.h"

namespace contentgen {
namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

class TuneTest : public ::testing::Test {
 protected:
  // The fixed file name is what the expected messages below begin with; a second call in one test
  // replaces the first tune.
  Sound Render(const std::string& tune) {
    WriteFile(dir_ / "t.tune", tune);
    return RenderTuneFile(dir_ / "t.tune");
  }
  TempDir dir_;
};

// Upward zero crossings a second between two times.
double Frequency(const Sound& s, double from, double to) {
  int crossings = 0;
  const auto first = static_cast<std::size_t>(from * s.rate), last = static_cast<std::size_t>(to * s.rate);
  // Starts one past the first sample because it looks back by one. A run of zeros counts nothing,
  // since the earlier sample must be below 0.
  for (std::size_t i = first + 1; i < last; ++i)
    if (s.samples[i - 1] < 0 && s.samples[i] >= 0) ++crossings;
  return crossings / (to - from);
}

TEST_F(TuneTest, NotesFollowTheTempoAndTheLoudestSampleIsThePeak) {
  const Sound s = Render(
      "rate 22050\ntempo 120\npeak 0.5\ntail 0\n"
      "voice v sine attack 0.01 decay 0 sustain 1 release 0.1\n"
      "play v a4/4 r/4\n"
      "play v e5:0.25\n");
  // a quarter note at 120 is half a second: 0.5 + 0.5 rest + 0.25 + 0.1 release
  EXPECT_EQ(s.samples.size(), static_cast<std::size_t>(std::ceil(1.35 * 22050)));
  EXPECT_EQ(Measure(s).peak, std::lround(0.5 * 32767));
  // The window keeps clear of the attack and of the release, which starts at 0.5.
  EXPECT_NEAR(Frequency(s, 0.05, 0.45), 440, 5);
  EXPECT_NEAR(Frequency(s, 1.02, 1.22), 659.3, 8);
  // The first note's release is over at 0.6 and the next note starts at 1.0.
  EXPECT_EQ(Frequency(s, 0.65, 0.95), 0);  // the rest
}

TEST_F(TuneTest, GlidesMoveThePitchAndNoiseIsTheSameEveryTime) {
  const Sound glide = Render("voice v square attack 0 decay 0 sustain 1 release 0\nplay v a5>a4:1\n");
  // The glide falls an octave, a ratio of 2 from end to end; averages over the outer fifths come
  // out nearer to each other, hence 1.6.
  EXPECT_GT(Frequency(glide, 0.0, 0.2), Frequency(glide, 0.8, 1.0) * 1.6);
  const std::string noise = "voice n noise seed 5\nplay n c7:0.2 c6/16\n";
  EXPECT_EQ(Render(noise).samples, Render(noise).samples);
}

TEST_F(TuneTest, FaultsNameTheLine) {
  struct Case {
    const char* tune;
    const char* message;
  };
  const Case cases[] = {
      {"voice v sine\nplay w c4/4\n", "t.tune:2: no voice named \"w\""},
      {"voice v sine\nplay v c4\n", "t.tune:2: note \"c4\" has no length"},
      {"voice v sine\nplay v h4/4\n", "t.tune:2: not a pitch: \"h4\""},
      {"voice v organ\n", "t.tune:1: unknown wave \"organ\""},
      {"voice v sine wobble 3\n", "t.tune:1: unknown setting \"wobble\""},
      {"peak 1\n", "t.tune:1: the peak is above 0 and at most 0.98"},
      {"voice v sine\nplay v r/4\n", "the tune is silent"},
  };
  for (const Case& c : cases) {
    try {
      Render(c.tune);
      ADD_FAILURE() << "no fault for: " << c.tune;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace contentgen
