// The play area's benchmarks run on the real window, headless, in the game
// folder the build lays out.
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  std::filesystem::current_path(WOOLBIX_GAME_DIR);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
