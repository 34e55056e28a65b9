// The play area's benchmarks run on the real window, headless, in the game
// folder the build lays out, on a screen large enough for the window at 4x.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  // The plain offscreen platform's screen is 800 x 600: too small for 4x.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || std::strcmp(platform, "offscreen") == 0)
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" WOOLBIX_BENCH_SCREEN, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  std::filesystem::current_path(WOOLBIX_GAME_DIR);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
