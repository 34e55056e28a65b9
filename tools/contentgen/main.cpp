// woolbix-contentgen: makes the game's pictures, sounds and set files from
// the text sources in data/art and data/sets.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/MachineLimits.h"
#include "tools/contentgen/Bmp.h"
#include "tools/contentgen/Manual.h"
#include "tools/contentgen/Palette.h"
#include "tools/contentgen/Picture.h"
#include "tools/contentgen/Png.h"
#include "tools/contentgen/Preview.h"
#include "tools/contentgen/TextLines.h"
#include "tools/contentgen/Tune.h"

namespace contentgen {
namespace {

constexpr const char* kUsage =
    "usage: woolbix-contentgen picture SOURCE.art OUT.bmp|OUT.png\n"
    "       woolbix-contentgen sound SOURCE.tune OUT.wav\n"
    "       woolbix-contentgen lines SOURCE OUT        (CR LF line ends)\n"
    "       woolbix-contentgen preview OUT.png SCALE PICTURE...   (.bmp or .art)\n"
    "       woolbix-contentgen figures SOUND.wav...\n"
    "       woolbix-contentgen manual SOURCE VERSION OUT.h OUT.PAGE   (--help text and manual page)\n";

// The extension alone picks the format: exactly `.png` gives a PNG, and anything else, `.PNG`
// included, is written as a BMP.
void MakePicture(const std::filesystem::path& source, const std::filesystem::path& out) {
  const Picture picture = RenderPicture(source);
  if (out.extension() == ".png") {
    // A palette of n bits holds 1 << n colours, so a 4-bit picture is quantised to 16; a 24-bit
    // one is cut to 256 instead of 1 << 24.
    const std::size_t colours = picture.bitsPerPixel == 24 ? 256 : std::size_t{1} << picture.bitsPerPixel;
    WriteBytes(out, EncodePng(Quantise(picture.image, colours)), {source});
  } else {
    WriteBytes(out, EncodeBmp(picture.image, picture.bitsPerPixel), {source});
  }
}

Image Load(const std::filesystem::path& file) {
  if (file.extension() == ".art") return RenderPicture(file).image;
  return DecodeBmp(ReadBytes(file)).image;
}

// Run lets this be called only with at least one picture: the output is at 2, the scale at 3 and
// the pictures from 4 on. A scale that is no number makes std::stoi throw, which main reports.
void Preview(const std::vector<std::string>& args) {
  const int scale = std::stoi(args.at(3));
  if (scale < 1 || scale > 16) throw ContentError("the scale is 1 to 16");
  std::vector<Image> pictures;
  std::vector<std::filesystem::path> inputs;
  for (std::size_t i = 4; i < args.size(); ++i) {
    pictures.push_back(Load(args[i]));
    inputs.emplace_back(args[i]);
  }
  WriteBytes(args[2], EncodePng(ContactSheet(pictures, scale)), inputs);
}

// Both texts are complete before the first write, so a source that fails to parse leaves neither
// output written; if the second write throws, the header is already out.
void MakeManual(const std::vector<std::string>& args) {
  const std::filesystem::path source = args.at(2);
  const std::string name = source.filename().string();
  const Manual manual = ParseManual(ReadText(source), name);
  const std::string header = HelpHeader(manual, args.at(3), name);
  const std::string page = ManualPage(manual, args.at(3), name);
  WriteBytes(args.at(4), Bytes(header.begin(), header.end()), {source});
  WriteBytes(args.at(5), Bytes(page.begin(), page.end()), {source});
}

void Figures(const std::vector<std::string>& args) {
  for (std::size_t i = 2; i < args.size(); ++i) {
    // Files are handled one at a time, so one that fails to decode ends the run after the figures
    // of those before it are printed.
    const WavFile wav = DecodeWav(ReadBytes(args[i]));
    const SoundFigures f = Measure(wav.sound);
    std::printf("%s: %d Hz, %d bit, %d channel(s), %.3f s, peak %d (%.1f dBFS), rms %.1f dBFS, %d full-scale samples\n",
                args[i].c_str(), wav.sound.rate, wav.bitsPerSample, wav.channels, f.seconds, f.peak, f.peakDb, f.rmsDb,
                f.fullScale);
  }
}

// args[0] is the program's name, so a command with two operands has a size of 4. These checks let
// the helpers take arguments by position; a wrong count or unknown command returns 2, where main
// returns 1 for a failure.
int Run(const std::vector<std::string>& args) {
  const std::string command = args.size() > 1 ? args[1] : "";
  if (command == "picture" && args.size() == 4) {
    MakePicture(args[2], args[3]);
  } else if (command == "sound" && args.size() == 4) {
    const Bytes wav = EncodeWav(RenderTuneFile(args[2]));
    WriteBytes(args[3], wav, {args[2]});
  } else if (command == "lines" && args.size() == 4) {
    // WithCrLf throws before WriteBytes is reached, so a source with a bad line writes no output.
    const std::string text = WithCrLf(ReadText(args[2]), args[2]);
    WriteBytes(args[3], Bytes(text.begin(), text.end()), {args[2]});
  } else if (command == "preview" && args.size() >= 5) {
    Preview(args);
  } else if (command == "manual" && args.size() == 6) {
    MakeManual(args);
  } else if (command == "figures" && args.size() >= 3) {
    Figures(args);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace contentgen

int main(int argc, char** argv) {
  platform::FailWritesPastTheFileSizeLimit();
  try {
    return contentgen::Run(std::vector<std::string>(argv, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "woolbix-contentgen: " << e.what() << "\n";
    return 1;
  }
}
