// The level list read in a folder of 10,000 files, with 10,000 lines that
// each need the any-case lookup: lines in upper case for files in lower
// case, and lines naming nothing, which must look through the whole folder
// before they are given up. The goal is well under a second for the list.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "frontend/logic/LevelList.h"
#include "platform/Error.h"
#include "platform/FileNames.h"

namespace {

constexpr int kFiles = 10'000;

std::string Name(const char* stem, int i) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%05d.lvl", stem, i);
  return name;
}

std::filesystem::path MakeTemporaryFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "lookup_bench.XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw platform::Error("no temporary folder");
  return name;
}

class TemporaryFolder {
 public:
  TemporaryFolder() : path_(MakeTemporaryFolder()) {}
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder, made once, and current while the benchmarks run.
class Folder {
 public:
  Folder() : previous_(std::filesystem::current_path()) {
    for (int i = 0; i < kFiles; ++i) std::ofstream(dir_.path() / Name("level", i));
    std::ofstream missing(dir_.path() / "missing.lst", std::ios::binary);
    for (int i = 0; i < kFiles; ++i) missing << Name("GONE", i) << "\r\n";
    std::ofstream upper(dir_.path() / "upper.lst", std::ios::binary);
    // Past the 100 levels a list can give, the rest is never read: the lines
    // that are found come last, after 9,900 that name nothing.
    for (int i = 0; i < kFiles - 100; ++i) upper << Name("GONE", i) << "\r\n";
    for (int i = 0; i < 100; ++i) upper << Name("LEVEL", i) << "\r\n";
    std::filesystem::current_path(dir_.path());
  }
  ~Folder() { std::filesystem::current_path(previous_); }

 private:
  TemporaryFolder dir_;
  std::filesystem::path previous_;
};

void ReadList(benchmark::State& state, const char* list, int levels) {
  static const Folder folder;
  for (auto _ : state) {
    frontend::GameLevels game;
    frontend::ReadLevelList(game, list);
    if (game.LevelCount != levels) state.SkipWithError("the list gave the wrong number of levels");
    benchmark::DoNotOptimize(game.LevelCount);
  }
}

void BM_TenThousandLinesNamingNothing(benchmark::State& state) { ReadList(state, "missing.lst", 0); }
void BM_TenThousandLinesFoundWithoutRegardToCase(benchmark::State& state) { ReadList(state, "upper.lst", 100); }

// The least a lookup pass costs: the folder read once.
void BM_OneReadOfTheFolder(benchmark::State& state) {
  static const Folder folder;
  for (auto _ : state) {
    platform::FileLookup lookup;
    benchmark::DoNotOptimize(lookup.Exists("NOTHING.LVL"));
  }
}

BENCHMARK(BM_TenThousandLinesNamingNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenThousandLinesFoundWithoutRegardToCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneReadOfTheFolder)->Unit(benchmark::kMillisecond);

}  // namespace
