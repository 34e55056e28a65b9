#include "platform/sound/TrackerLength.h"

#include <array>
#include <limits>

#include "platform/SharedLibrary.h"

namespace platform {

namespace {

// libmodplug's settings, as its header lays them out.
struct ModPlugSettings {
  int Flags, Channels, Bits, Frequency, ResamplingMode, StereoSeparation, MaxMixChannels, ReverbDepth, ReverbDelay,
      BassAmount, BassRange, SurroundDepth, SurroundDelay, LoopCount;
};

struct ModPlug {
  bool Found = false;
  void* (*Load)(const void*, int) = nullptr;
  void (*Unload)(void*) = nullptr;
  int (*Read)(void*, void*, int) = nullptr;
  void (*GetSettings)(ModPlugSettings*) = nullptr;
  void (*SetSettings)(const ModPlugSettings*) = nullptr;
};

ModPlug OpenModPlug() {
  ModPlug m;
  const SharedLibrary library = OpenSharedLibrary("libmodplug.so.1");
  std::string e;
  m.Found = Bind(library, "ModPlug_Load", m.Load, e) && Bind(library, "ModPlug_Unload", m.Unload, e) &&
            Bind(library, "ModPlug_Read", m.Read, e) && Bind(library, "ModPlug_GetSettings", m.GetSettings, e) &&
            Bind(library, "ModPlug_SetSettings", m.SetSettings, e);
  return m;
}

const ModPlug& Library() {
  static const ModPlug library = OpenModPlug();
  return library;
}

// One byte a second's sample is enough to count by.
constexpr int kCountingRate = 8000;

// The library's settings hold for every module it loads after them: the
// mixer's own are put back once the module is loaded.
void* LoadToCount(const ModPlug& m, const std::string& bytes) {
  ModPlugSettings kept{};
  m.GetSettings(&kept);
  ModPlugSettings counting = kept;
  counting.Channels = 1;
  counting.Bits = 8;
  counting.Frequency = kCountingRate;
  counting.ResamplingMode = 0;
  counting.Flags = 0;
  m.SetSettings(&counting);
  void* module = m.Load(bytes.data(), static_cast<int>(bytes.size()));
  m.SetSettings(&kept);
  return module;
}

}  // namespace

std::optional<double> TrackerSeconds(const std::string& bytes, double limitSeconds) {
  const ModPlug& m = Library();
  if (!m.Found) return std::nullopt;
  void* module = LoadToCount(m, bytes);
  if (module == nullptr) return std::nullopt;
  const double limitSamples = limitSeconds * kCountingRate;
  std::array<char, 256> scratch{};  // the last read may be filled whole: small, so that it adds little
  double samples = 0;
  for (int read = 0; samples <= limitSamples && (read = m.Read(module, scratch.data(), scratch.size())) > 0;)
    samples += read;
  m.Unload(module);
  if (samples > limitSamples) return std::numeric_limits<double>::infinity();
  return samples / kCountingRate;
}

}  // namespace platform
