/*
 * Checks the encoders byte by byte against the file formats, then reads files back to see that
 * nothing is lost. BMP and WAV have decoders here, so they are also tested by round trip and with
 * damaged input, which must throw ContentError. The PNG writer is checked by its header fields and
 * by known checksums instead. The palette tests cover the step between a picture and the indexed
 * files, and the last test covers line endings in text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/contentgen/Bmp.h"
#include "tools/contentgen/Palette.h"
#include "tools/contentgen/Png.h"
#include "tools/contentgen/TextLines.h"
#include "tools/contentgen/Wav.h"

namespace contentgen {
namespace {

// Both helpers read at a byte offset from the start of the file, so the numbers in the tests below
// are the formats' own field offsets.
std::uint32_t U32(const Bytes& b, std::size_t at) { return GetU32(b, at, "test"); }
std::uint32_t U16(const Bytes& b, std::size_t at) { return GetU16(b, at, "test"); }

// Three colours in a 3 x 2 picture: red, green, blue over white, black, white.
Image SmallPicture() {
  Image image(3, 2);
  image.at(0, 0) = {255, 0, 0};
  image.at(1, 0) = {0, 255, 0};
  image.at(2, 0) = {0, 0, 255};
  image.at(0, 1) = {255, 255, 255};
  image.at(1, 1) = {0, 0, 0};
  image.at(2, 1) = {255, 255, 255};
  return image;
}

TEST(BmpWriterTest, TwentyFourBitFileIsLaidOutAsTheOldLoaderReadsIt) {
  const Bytes b = EncodeBmp(SmallPicture(), 24);
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(U32(b, 2), b.size());
  EXPECT_EQ(U32(b, 10), 54u);  // pixels right after the headers
  EXPECT_EQ(U32(b, 14), 40u);
  EXPECT_EQ(U32(b, 18), 3u);
  EXPECT_EQ(U32(b, 22), 2u);  // positive: the bottom row comes first
  EXPECT_EQ(U16(b, 26), 1u);
  EXPECT_EQ(U16(b, 28), 24u);
  EXPECT_EQ(U32(b, 30), 0u);
  // The size of the pixel data with its padding: 2 rows of 12 bytes.
  EXPECT_EQ(U32(b, 34), 24u);
  const Bytes bottomRow(b.begin() + 54, b.begin() + 66);
  EXPECT_EQ(bottomRow, (Bytes{255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0}));
  const Bytes topRow(b.begin() + 66, b.end());
  EXPECT_EQ(topRow, (Bytes{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));  // blue, green, red bytes
}

TEST(BmpWriterTest, PaletteFilesPackPixelsAndPadRows) {
  const Image picture = SmallPicture();
  const Bytes four = EncodeBmp(picture, 4);
  EXPECT_EQ(U16(four, 28), 4u);
  // The palette takes its full 16 entries of 4 bytes although the picture has five colours, so the
  // pixels start at 118.
  EXPECT_EQ(U32(four, 10), 14u + 40 + 16 * 4);
  EXPECT_EQ(four.size(), U32(four, 10) + 2 * 4);  // two nibble rows of 2 bytes padded to 4
  const Bytes eight = EncodeBmp(picture, 8);
  EXPECT_EQ(U32(eight, 10), 14u + 40 + 256 * 4);
  // A row is 3 index bytes and one of padding.
  EXPECT_EQ(eight.size(), U32(eight, 10) + 2 * 4);

  // The palette is sorted, so black is entry 0 and white entry 4 of the five
  // colours; the left pixel of a pair is the high nibble.
  const IndexedImage indexed = Quantise(picture, 16);
  // The indices below rest on this count, so the test stops if it is wrong.
  ASSERT_EQ(indexed.palette.size(), 5u);
  const std::size_t white = 4, black = 0;
  const std::size_t bottom = U32(four, 10);
  // The bottom row is white, black, white: 0x40 for the first pair, then 0x40 again for the last
  // pixel with an empty low nibble. Two zero bytes pad the row to 4.
  EXPECT_EQ(four[bottom], (white << 4) | black);
  EXPECT_EQ(four[bottom + 1], white << 4);
  EXPECT_EQ(four[bottom + 2], 0);
  EXPECT_EQ(four[bottom + 3], 0);
}

TEST(BmpWriterTest, EveryDepthReadsBackTheSamePicture) {
  Image picture(7, 5);  // an odd width exercises the nibble and row padding
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      picture.at(x, y) = {static_cast<std::uint8_t>(x * 36), static_cast<std::uint8_t>(y * 60),
                          static_cast<std::uint8_t>((x + y) % 2 * 200)};
  for (int bits : {4, 8, 24}) {
    // The 35 pixels all differ in colour, more than 4 bits can index. Reducing the picture first
    // makes the comparison one of the file format and not of the colour reduction.
    const Image fewColours = bits == 4 ? Expand(Quantise(picture, 16)) : picture;
    const BmpFile read = DecodeBmp(EncodeBmp(fewColours, bits));
    EXPECT_EQ(read.bitsPerPixel, bits);
    EXPECT_EQ(read.headerSize, 40u);
    EXPECT_EQ(read.image, fewColours) << bits << " bits";
  }
}

TEST(BmpWriterTest, DamagedFilesAreRefused) {
  const Bytes good = EncodeBmp(SmallPicture(), 8);
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
  };
  // Each case overwrites one byte of a good file: the first signature byte, or the low byte of the
  // compression, depth or header size field.
  const Case cases[] = {{"not BM", 0, 'X'}, {"compressed", 30, 1}, {"16 bits", 28, 16}, {"short header", 14, 12}};
  for (const Case& c : cases) {
    Bytes bad = good;
    bad[c.at] = c.value;
    EXPECT_THROW(DecodeBmp(bad), ContentError) << c.name;
  }
  // The byte cut off is the padding of the last row, so even a file with every pixel present is
  // refused when its size is short.
  EXPECT_THROW(DecodeBmp(Bytes(good.begin(), good.end() - 1)), ContentError) << "cut short";
  EXPECT_THROW(EncodeBmp(SmallPicture(), 16), ContentError);
}

TEST(PaletteTest, TooManyColoursKeepsTheLargeFlatAreasExact) {
  Image picture(40, 40, {0, 0, 0});
  // Gives the first ten rows 400 different colours: i % 256 repeats after 256 pixels, but i / 2
  // has moved on by 128 by then. Blue is 77 throughout, so none of them is the black of the other
  // 1200 pixels.
  for (int i = 0; i < 400; ++i)
    picture.pixels[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i % 256), static_cast<std::uint8_t>(i / 2),
                                                   77};
  const IndexedImage reduced = Quantise(picture, 16);
  EXPECT_LE(reduced.palette.size(), 16u);
  const Image back = Expand(reduced);
  EXPECT_EQ(back.pixels.back(), (Rgb{0, 0, 0}));  // the black background
  EXPECT_EQ(back.pixels.size(), picture.pixels.size());
}

TEST(WavWriterTest, MonoSixteenBitPcmFile) {
  const Bytes b = EncodeWav({22050, {0, 1000, -2}});
  ASSERT_EQ(b.size(), 44u + 6);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out the 8 bytes of its own tag and size field.
  EXPECT_EQ(U32(b, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1u);  // PCM
  EXPECT_EQ(U16(b, 22), 1u);  // mono
  EXPECT_EQ(U32(b, 24), 22050u);
  // Bytes a second: 22050 samples of 2 bytes on one channel.
  EXPECT_EQ(U32(b, 28), 44100u);
  EXPECT_EQ(U16(b, 32), 2u);
  EXPECT_EQ(U16(b, 34), 16u);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(U32(b, 40), 6u);
  // Samples are stored low byte first: 1000 is 0x03E8 and -2 is 0xFFFE.
  EXPECT_EQ(Bytes(b.begin() + 44, b.end()), (Bytes{0, 0, 0xE8, 0x03, 0xFE, 0xFF}));
}

TEST(WavWriterTest, ReaderSkipsOtherChunksAndRefusesWhatIsNotPcm) {
  Bytes withList = EncodeWav({11025, {5, -5, 32767}});
  // The size field says 3 and leaves out the padding byte. A reader that doesn't round up to an
  // even offset would look for the next chunk one byte early.
  const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};  // odd size, padded
  // Byte 36 is where the data chunk begins, so the extra chunk lands between the format and the
  // samples.
  withList.insert(withList.begin() + 36, list.begin(), list.end());
  const WavFile read = DecodeWav(withList);
  EXPECT_EQ(read.sound.rate, 11025);
  EXPECT_EQ(read.sound.samples, (std::vector<std::int16_t>{5, -5, 32767}));
  EXPECT_EQ(Measure(read.sound).fullScale, 1);
  EXPECT_EQ(Measure(read.sound).peak, 32767);

  Bytes floatFormat = EncodeWav({22050, {1}});
  // Byte 20 is the low byte of the format tag, where 1 is PCM and 3 is floating point.
  floatFormat[20] = 3;
  EXPECT_THROW(DecodeWav(floatFormat), ContentError);
  EXPECT_THROW(DecodeWav(Bytes(10, 0)), ContentError);
}

TEST(PngWriterTest, ChecksumsMatchTheirPublishedValues) {
  const std::string digits = "123456789", word = "Wikipedia";
  // Compared with known values because no test here reads a PNG back, so a wrong checksum would
  // not show up elsewhere.
  EXPECT_EQ(Crc32(Bytes(digits.begin(), digits.end())), 0xCBF43926u);
  EXPECT_EQ(Adler32(Bytes(word.begin(), word.end())), 0x11E60398u);
}

TEST(PngWriterTest, SixteenColourPictureIsAFourBitPaletteFile) {
  const Bytes png = EncodePng(Quantise(SmallPicture(), 16));
  EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // The four bytes skipped before the tag are the chunk's length. Width and height follow it at 16
  // and 20, which puts the depth at 24.
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  EXPECT_EQ(png[24], 4);  // bit depth
  EXPECT_EQ(png[25], 3);  // palette colour type
  // The tag is followed by the 4 bytes of its checksum, which end the file.
  EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(TextLinesTest, EveryLineEndsInCrLf) {
  struct Case {
    const char* name;
    std::string in, out;
  };
  const Case cases[] = {{"LF", "a\nb\n", "a\r\nb\r\n"},
                        {"CR LF", "a\r\nb\r\n", "a\r\nb\r\n"},
                        {"no end on the last line", "a\nb", "a\r\nb\r\n"},
                        {"empty lines kept", "a\n\nb\n", "a\r\n\r\nb\r\n"},
                        {"spaces kept", " x \n", " x \r\n"}};
  for (const Case& c : cases) EXPECT_EQ(WithCrLf(c.in, "t"), c.out) << c.name;
  EXPECT_THROW(WithCrLf(std::string(256, 'x') + "\n", "t"), ContentError);
  EXPECT_THROW(WithCrLf("a\rb\n", "t"), ContentError);
  // The literal is split because a hex escape takes in every hex digit after it: written as one,
  // the b would become part of the escape.
  EXPECT_THROW(WithCrLf("a\x1a"
                        "b\n",
                        "t"),
               ContentError);
}

}  // namespace
}  // namespace contentgen
