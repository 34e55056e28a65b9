// The content as the build laid it out in the game folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "platform/TextFile.h"
#include "tools/contentgen/Bmp.h"
#include "tools/contentgen/Wav.h"

namespace contentgen {
namespace {

// The tests join each file name to this folder, so they leave the working directory as it is.
const std::filesystem::path kGameDir = WOOLBIX_GAME_DIR;

std::vector<std::string> SetLines(const std::string& name) {
  platform::TextReader reader((kGameDir / name).string());
  std::vector<std::string> lines;
  while (!reader.Eof()) lines.push_back(reader.ReadLine());
  return lines;
}

// Lines 3 to 13 name the tiles in cell-code order, line 20 the final picture.
std::vector<std::string> PictureNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names(lines.begin() + 2, lines.begin() + 13);
  names.push_back(lines.at(19));
  return names;
}

// The mean absolute difference per colour channel. Two one-pixel pictures that differ by 30 in red
// alone give 30 / 3 = 10. The index runs over a's pixels, so b must have at least as many, and a
// must not be empty.
double Difference(const Image& a, const Image& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    sum += std::abs(a.pixels[i].r - b.pixels[i].r) + std::abs(a.pixels[i].g - b.pixels[i].g) +
           std::abs(a.pixels[i].b - b.pixels[i].b);
  return sum / (3.0 * a.pixels.size());
}

// The standard deviation of the lightness, taken in one pass as the root of the mean square less
// the squared mean. Half the pixels at 0 and half at 100 give sqrt(5000 - 2500) = 50. The weights
// add up to 1, so a grey keeps its own value.
double LightnessSpread(const Image& image) {
  double sum = 0, squares = 0;
  for (const Rgb& c : image.pixels) {
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    sum += l;
    squares += l * l;
  }
  const double n = static_cast<double>(image.pixels.size());
  return std::sqrt(squares / n - (sum / n) * (sum / n));
}

TEST(GameFolderTest, DefaultSetHasItsTwentyCrLfLinesNamingFilesThatExist) {
  // Line ends are checked on the raw bytes, because the lines SetLines returns no longer carry
  // them.
  const Bytes raw = ReadBytes(kGameDir / "gfx.dat");
  const std::string text(raw.begin(), raw.end());
  std::size_t lineEnds = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ASSERT_LT(i + 1, text.size());
      EXPECT_EQ(text[i + 1], '\n') << "a CR without its LF at byte " << i;
      ++lineEnds;
    } else if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << "an LF alone at byte " << i << " would join two lines for the game";
    }
  }
  // Each CR counted once. With the CR LF asserted at the very end, twenty ends mean twenty
  // finished lines.
  EXPECT_EQ(lineEnds, 20u);
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");

  const std::vector<std::string> lines = SetLines("gfx.dat");
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "Mr Woolbix's own farm, by day");
  EXPECT_EQ(lines[1], "levels.lst");
  EXPECT_EQ(lines[17], "Sheep");
  EXPECT_EQ(lines[18], "Snails");
  EXPECT_EQ(lines[19], "day/win.bmp");
  for (std::size_t i = 2; i < 17; ++i)
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / lines[i])) << "line " << i + 1 << ": " << lines[i];
  EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / lines[19]));
#ifdef WOOLBIX_HAVE_LEVELS
  EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / lines[1]));
#endif
  EXPECT_EQ(ReadBytes(kGameDir / "woolbix.wbx"), raw);
}

TEST(GameFolderTest, NightSetDiffersInItsDescriptionLevelListAndEveryPicture) {
  const std::vector<std::string> day = SetLines("gfx.dat"), night = SetLines("night.wbx");
  ASSERT_EQ(night.size(), 20u);
  EXPECT_NE(night[0], day[0]);
  EXPECT_FALSE(night[0].empty());
  // Counted from 0, these are the four sounds and the two nouns.
  for (std::size_t i : {13, 14, 15, 16, 17, 18}) EXPECT_EQ(night[i], day[i]) << "line " << i + 1 << " is shared";
  EXPECT_EQ(night[1], "night.lst") << "the night plays a campaign of its own";
  const std::vector<std::string> dayPictures = PictureNames(day), nightPictures = PictureNames(night);
  for (std::size_t i = 0; i < dayPictures.size(); ++i) {
    ASSERT_NE(nightPictures[i], dayPictures[i]);
    const Image a = DecodeBmp(ReadBytes(kGameDir / dayPictures[i])).image;
    const Image b = DecodeBmp(ReadBytes(kGameDir / nightPictures[i])).image;
    ASSERT_EQ(a.width, b.width);
    EXPECT_GT(Difference(a, b), 10) << nightPictures[i] << " looks too much like " << dayPictures[i];
  }
}

TEST(GameFolderTest, TilesAreThirtyPixelBitmapsEachItsOwn) {
  for (const char* set : {"gfx.dat", "night.wbx"}) {
    const std::vector<std::string> names = PictureNames(SetLines(set));
    std::vector<Image> tiles;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const Bytes raw = ReadBytes(kGameDir / names[i]);
      const BmpFile bmp = DecodeBmp(raw);
      const int side = i == 11 ? 300 : 30;  // the last is the final picture
      // A BMP stores its own file size in four bytes at offset 2, which must agree with the bytes
      // really there.
      EXPECT_EQ(GetU32(raw, 2, "size"), raw.size()) << names[i];
      EXPECT_EQ(bmp.headerSize, kInfoHeaderSize) << names[i];
      EXPECT_EQ(bmp.image.width, side) << names[i];
      EXPECT_EQ(bmp.image.height, side) << names[i];
      // The final picture stays out, as Difference needs pictures of one size. Pushing in order
      // keeps tiles[i] the picture of names[i], which the messages below rely on.
      if (i < 11) tiles.push_back(bmp.image);
    }
    // Starting b at a + 1 compares each pair once: eleven tiles make 55 pairs.
    for (std::size_t a = 0; a < tiles.size(); ++a) {
      for (std::size_t b = a + 1; b < tiles.size(); ++b)
        EXPECT_GT(Difference(tiles[a], tiles[b]), 8) << names[a] << " and " << names[b] << " are hard to tell apart";
      // Most of a level is Empty: it must be the quietest tile.
      if (a != 0) {
        EXPECT_LT(LightnessSpread(tiles[0]), LightnessSpread(tiles[a])) << names[a];
      }
    }
  }
}

TEST(GameFolderTest, SoundsArePcmWavesOfTheirLengthsWithoutClipping) {
  struct Case {
    std::size_t line;  // of gfx.dat, from 1
    double shortest, longest;
  };
  const Case cases[] = {{14, 1.0, 2.0}, {15, 1.0, 2.0}, {16, 0.1, 0.5}, {17, 0.1, 0.5}};
  const std::vector<std::string> lines = SetLines("gfx.dat");
  for (const Case& c : cases) {
    const std::string& name = lines.at(c.line - 1);
    EXPECT_EQ(std::filesystem::path(name).extension(), ".wav") << "the munching cue plays wave audio only";
    const WavFile wav = DecodeWav(ReadBytes(kGameDir / name));
    EXPECT_EQ(wav.format, 1) << name;
    EXPECT_EQ(wav.channels, 1) << name;
    EXPECT_EQ(wav.bitsPerSample, 16) << name;
    EXPECT_EQ(wav.sound.rate, 22050) << name;
    const SoundFigures f = Measure(wav.sound);
    EXPECT_GE(f.seconds, c.shortest) << name;
    EXPECT_LE(f.seconds, c.longest) << name;
    EXPECT_EQ(f.fullScale, 0) << name;
    // The peak must lie between 0.3 * 32767 = 9830.1 and 0.9 * 32767 = 29490.3, loud enough to
    // hear yet with headroom left.
    EXPECT_LE(f.peak, 0.9 * 32767) << name;
    EXPECT_GE(f.peak, 0.3 * 32767) << name << " is too quiet";
  }
}

// The mean sample as a share of full scale.
double Offset(const Sound& sound) {
  double sum = 0;
  for (std::int16_t s : sound.samples) sum += s;
  return sum / 32768.0 / static_cast<double>(sound.samples.size());
}

// The share of the sound's energy between two frequencies, by a plain DFT
// of the bins in the band against the whole energy (Parseval).
double EnergyShare(const Sound& sound, double lowHz, double highHz) {
  const std::size_t n = sound.samples.size();
  double total = 0;
  for (std::int16_t s : sound.samples) total += static_cast<double>(s) * s;
  // Bin k stands for k * rate / n hertz, so rounding up and then down keeps the bins inside the
  // band. For 4410 samples at 22050 Hz the bins are 5 Hz apart, and 400 to 1000 Hz is bins 80 to
  // 200.
  const auto first = static_cast<std::size_t>(std::ceil(lowHz * n / sound.rate));
  const auto last = static_cast<std::size_t>(std::floor(highHz * n / sound.rate));
  double band = 0;
  for (std::size_t k = first; k <= last; ++k) {
    double re = 0, im = 0;
    const double step = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
      re += sound.samples[i] * std::cos(step * static_cast<double>(i));
      im -= sound.samples[i] * std::sin(step * static_cast<double>(i));
    }
    // Samples are real numbers, so bin n - k holds the same energy as bin k. Bin 0 and bin n / 2
    // have no such twin, so the band must lie strictly between them.
    band += 2 * (re * re + im * im) / static_cast<double>(n);  // the bin and its mirror
  }
  // A silent sound has a total of 0 and no meaningful share.
  return band / total;
}

Sound SoundOnLine(std::size_t line) { return DecodeWav(ReadBytes(kGameDir / SetLines("gfx.dat").at(line - 1))).sound; }

TEST(GameFolderTest, NoSoundCarriesAConstantOffset) {
  // The limit of 0.005 is a mean of about 164 sample steps out of 32768.
  for (std::size_t line = 14; line <= 17; ++line) EXPECT_NEAR(Offset(SoundOnLine(line)), 0, 0.005) << "line " << line;
}

// The snail's meal is the warning the player most needs, and small speakers
// give next to nothing below a few hundred hertz.
TEST(GameFolderTest, TheSnailsMealSoundsMostlyWhereSmallSpeakersCarry) {
  EXPECT_GT(EnergyShare(SoundOnLine(16), 400, 1000), 0.5);
}

}  // namespace
}  // namespace contentgen
