// The scripted, headless run of the rules: the way they are checked from
// outside, so its output is kept stable to the byte.
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "rules/GameState.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/StateDump.h"

namespace tool {

namespace {

constexpr std::uint32_t kTickMilliseconds = 500;

class PrintedEvents final : public rules::GameEvents {
 public:
  PrintedEvents(std::ostream& out, rules::GameState& state) : out_(out), state_(state) {}
  void SheepEatenByPlayer() override { out_ << "SheepEatenByPlayer\n"; }
  void SheepEatenBySnail() override { out_ << "SheepEatenBySnail\n"; }
  void StatusChanged() override { out_ << "StatusChanged\n"; }
  void ViewChanged() override { out_ << "ViewChanged\n"; }
  void TitleRequested() override {
    out_ << "TitleRequested\n";
    state_.Running = 0;  // as the title screen does
  }
  void LevelOver(bool won) override { out_ << (won ? "LevelOver won\n" : "LevelOver lost\n"); }

 private:
  std::ostream& out_;
  rules::GameState& state_;
};

template <typename T>
std::optional<T> ParseNumber(std::string_view text, T highest) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value > highest) return std::nullopt;
  return value;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Splits "word rest" at the first space; rest may itself hold spaces.
std::pair<std::string_view, std::string_view> SplitCommand(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

struct Run {
  Streams io;
  rules::GameState state;
  platform::ManualClock clock;
  platform::Generator random{clock};
  PrintedEvents events{io.out, state};
  rules::Game game{state, events, random};

  Run(Streams streams, std::uint32_t startClock) : io(streams), clock(startClock) {}

  bool Start(const std::string& fileName) {
    try {
      rules::StartLevel(game, fileName);
      return true;
    } catch (const std::exception& e) {
      io.out << "error: " << e.what() << '\n';
      return false;
    }
  }

  void Tick() {
    clock.Advance(kTickMilliseconds);
    rules::Timer1Timer(game);
  }

  // False for a line that is no command.
  bool Execute(std::string_view line) {
    const auto [word, rest] = SplitCommand(line);
    if (word == "key") {
      const auto key = ParseNumber<std::uint16_t>(rest, 65535);
      if (!key) return false;
      rules::Keypress(game, *key);
    } else if (word == "tick" && rest.empty() && line == "tick") {
      Tick();
    } else if (word == "ticks") {
      const auto count = ParseNumber<std::uint64_t>(rest, UINT64_MAX);
      if (!count) return false;
      for (std::uint64_t i = 0; i < *count; ++i) Tick();
    } else if (word == "load" && !rest.empty()) {
      if (Start(std::string(rest))) state.Running = 1;
    } else if (word == "running" && (rest == "0" || rest == "1")) {
      state.Running = rest == "1" ? 1 : 0;
    } else if (word == "dump" && line == "dump") {
      WriteStateDump(io.out, state);
    } else {
      return false;
    }
    return true;
  }
};

int Usage(std::ostream& err) {
  err << "usage: woolbix-tool run LEVELFILE [--clock MS] < SCRIPT\n";
  return 2;
}

}  // namespace

int RunCommand(Arguments args, Streams io) {
  std::optional<std::string> levelFile;
  std::uint32_t startClock = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--clock") {
      if (i + 1 == args.size()) return Usage(io.err);
      const auto ms = ParseNumber<std::uint32_t>(args[++i], platform::kMillisecondsPerDay - 1);
      if (!ms) return Usage(io.err);
      startClock = *ms;
    } else if (!levelFile) {
      levelFile = args[i];
    } else {
      return Usage(io.err);
    }
  }
  if (!levelFile) return Usage(io.err);

  Run run(io, startClock);
  run.state.Running = 0;
  run.state.TickMod2 = 0;
  run.state.TickMod10 = 0;
  if (!run.Start(*levelFile)) return 1;
  run.state.Running = 1;

  std::string line;
  while (std::getline(io.in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsBlank(line)) continue;
    if (!run.Execute(line)) {
      io.out.flush();
      io.err << "error: unknown command: " << line << '\n';
      return 2;
    }
  }
  io.out.flush();
  return 0;
}

}  // namespace tool
