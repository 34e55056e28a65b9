// Plays each bundled level, the day's and the night's (level01 ... night16),
// with both automatic players at the clocks of the level figures (50 tries,
// 4 threads, the view player stopped after 2,400 ticks) and prints, level by
// level, the wall and CPU time each player took and a digest of its games:
// the moves, outcome and counts of every try. A change meant only to make
// the players quicker must leave every digest as it was.
//
//   players_bench [--tries N] [--threads N] [--game DIR] [LEVEL ...]
#include <sys/resource.h>

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/solver/GameDigest.h"
#include "tools/solver/Solver.h"
#include "tools/solver/ViewPlayer.h"

namespace {

struct Options {
  int tries = 50;
  int threads = 4;
  std::string gameDir = WOOLBIX_GAME_DIR;
  std::vector<std::string> levels;
};

struct Timing {
  double wall = 0;  // seconds
  double cpu = 0;   // user and system time of the whole process, seconds
  std::uint64_t digest = 0;
  int wins = 0;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Timing Measure(const std::string& level, const Options& options, bool view) {
  solver::SolveOptions solve;
  if (view) solve.maxTicks = 2400;
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  const std::vector<solver::SolveResult> results = solver::SolveAll(
      level, solver::TryClocks(0, options.tries), solve, view ? solver::SolveInView : solver::Solve, options.threads);
  Timing t;
  t.cpu = CpuSeconds() - cpuStart;
  t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  t.digest = solver::GamesDigest(results);
  for (const solver::SolveResult& r : results) t.wins += r.won ? 1 : 0;
  return t;
}

bool Number(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && value > 0;
}

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool takesValue = a == "--tries" || a == "--threads" || a == "--game";
    if (takesValue && i + 1 == argc) return false;
    if (a == "--tries") {
      if (!Number(argv[++i], options.tries)) return false;
    } else if (a == "--threads") {
      if (!Number(argv[++i], options.threads)) return false;
    } else if (a == "--game") {
      options.gameDir = argv[++i];
    } else if (a.starts_with("--")) {
      return false;
    } else {
      options.levels.emplace_back(a);
    }
  }
  if (options.levels.empty())
    for (const char* campaign : {"level", "night"})
      for (int n = 1; n <= 16; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%02d", campaign, n);
        options.levels.emplace_back(name);
      }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: players_bench [--tries N] [--threads N] [--game DIR] [LEVEL ...]\n");
    return 2;
  }
  std::printf("%d tries a player, %d threads\n", options.tries, options.threads);
  std::printf(
      "| Level | All-seeing: wall s | CPU s | View: wall s | CPU s | Both: wall s | Digests, all-seeing; view |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  double wall = 0;
  double cpu = 0;
  for (const std::string& name : options.levels) {
    const std::string level = options.gameDir + "/" + name + ".lvl";
    try {
      const Timing all = Measure(level, options, false);
      const Timing view = Measure(level, options, true);
      std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.1f | %016llx; %016llx |\n", name.c_str(), all.wall, all.cpu,
                  view.wall, view.cpu, all.wall + view.wall, static_cast<unsigned long long>(all.digest),
                  static_cast<unsigned long long>(view.digest));
      std::fflush(stdout);
      wall += all.wall + view.wall;
      cpu += all.cpu + view.cpu;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
      return 1;
    }
  }
  std::printf("total: wall %.1f s, CPU %.1f s\n", wall, cpu);
  return 0;
}
