// The scripted, headless run of the rules: the way they are checked from
// outside, so its output is kept stable to the byte.
#include <charconv>
#include <ios>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/IoError.h"
#include "rules/GameState.h"
#include "rules/HeadlessGame.h"
#include "tools/woolbix-tool/Commands.h"
#include "tools/woolbix-tool/StateDump.h"

namespace tool {

namespace {

// A script line is a short command; past this, standard input is no script
// (it may be a device that never ends a line) and the run stops.
constexpr std::size_t kMaxScriptLine = 4096;
// Kept apart from status 1, a first level that did not load, and 2, a line that is no command.
constexpr int kScriptUnreadable = 3;

enum class LineRead { kLine, kEnd, kTooLong };

// One line, without its LF. A read error of standard input throws
// std::ios_base::failure, which the caller has asked the stream for.
LineRead ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  char c;
  // The length is tested after the LF, so a line of exactly 4096 bytes passes and one more byte
  // makes it too long. A last line without an LF still counts as a line; the call after it finds
  // nothing and returns kEnd.
  while (in.get(c)) {
    if (c == '\n') return LineRead::kLine;
    if (line.size() == kMaxScriptLine) return LineRead::kTooLong;
    line.push_back(c);
  }
  return line.empty() ? LineRead::kEnd : LineRead::kLine;
}

// Only a code of the system or generic category is taken as an errno value. For any other, what()
// is all there is to tell.
std::string ReadFailure(const std::ios_base::failure& e) {
  const int err = e.code().category() == std::system_category() || e.code().category() == std::generic_category()
                      ? e.code().value()
                      : 0;
  if (err == 0) return e.what();
  return platform::CauseText(platform::ErrnoError(err, "standard input"));
}

// Prints each event at the moment it is raised, so events and dumps stand in the output in the
// order they happened. The state must be that of the game raising the events, as TitleRequested
// stops it.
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

// The whole text must be a number no higher than highest: "12x", "+5", " 5" and the empty text
// give nothing, and so does 70000 for a 16-bit key.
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
  // "dump" and "dump " both give an empty rest, which is why Execute also compares the whole line
  // for tick and dump.
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

// Members are built in the order declared: events needs io and game.State, so it stands last. The
// game is given the address of events before events is built, so it must not call it while being
// constructed. Pass a Run by reference, since the events of a copy would still refer to the first
// one's state.
struct Run {
  Streams io;
  rules::HeadlessGame game;
  PrintedEvents events{io.out, game.State};

  Run(Streams streams, std::uint32_t startClock) : io(streams), game(startClock, &events) {}

  bool Start(const std::string& fileName) {
    try {
      game.Start(fileName);
      return true;
    } catch (const std::exception& e) {
      // Goes to io.out, among what the run prints, and not to io.err. A load command that fails
      // leaves the script running; only a failure of the first level ends the run.
      io.out << "error: " << e.what() << '\n';
      return false;
    }
  }

  // False for a line that is no command.
  bool Execute(std::string_view line) {
    const auto [word, rest] = SplitCommand(line);
    if (word == "key") {
      const auto key = ParseNumber<std::uint16_t>(rest, 65535);
      if (!key) return false;
      game.Press(*key);
    } else if (word == "tick" && rest.empty() && line == "tick") {
      game.Tick();
    } else if (word == "ticks") {
      const auto count = ParseNumber<std::uint64_t>(rest, UINT64_MAX);
      if (!count) return false;
      for (std::uint64_t i = 0; i < *count; ++i) game.Tick();
    } else if (word == "load" && !rest.empty()) {
      Start(std::string(rest));
    } else if (word == "running" && (rest == "0" || rest == "1")) {
      game.State.Running = rest == "1" ? 1 : 0;
    } else if (word == "dump" && line == "dump") {
      WriteStateDump(io.out, game.State);
    } else {
      return false;
    }
    return true;
  }
};

int RunScript(Run& run, Streams io) {
  std::string line;
  try {
    for (int number = 1;; ++number) {
      const LineRead read = ReadScriptLine(io.in, line);
      if (read == LineRead::kEnd) break;
      if (read == LineRead::kTooLong) {
        // Flushed before the error is written, so that where both streams go to one place the
        // run's output comes first.
        io.out.flush();
        io.err << "error: line " << number << " of the script is longer than " << kMaxScriptLine << " bytes\n";
        return kScriptUnreadable;
      }
      // Lets scripts end their lines in CR LF. Blank lines are passed over but still counted, so
      // number is the line's place in the script.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (IsBlank(line)) continue;
      if (!run.Execute(line)) {
        io.out.flush();
        io.err << "error: unknown command: " << line << '\n';
        return 2;
      }
    }
  } catch (const std::ios_base::failure& e) {
    io.out.flush();
    io.err << "error: the script on standard input cannot be read: " << ReadFailure(e) << '\n';
    return kScriptUnreadable;
  }
  io.out.flush();
  return 0;
}

}  // namespace

int RunCommand(Arguments args, Streams io) {
  Run run(io, static_cast<std::uint32_t>(args.Number("--clock", 0)));
  if (!run.Start(args.operands[0])) return 1;

  const std::ios_base::iostate wasThrowing = io.in.exceptions();
  // Without this a read error would look like the end of the script. The end itself sets only
  // eofbit and failbit, which do not throw here.
  io.in.exceptions(std::ios_base::badbit);
  const int status = RunScript(run, io);
  // badbit is cleared first, because exceptions() throws at once when the stream already has a bit
  // set that it is asked to throw for.
  io.in.clear(io.in.rdstate() & ~std::ios_base::badbit);
  io.in.exceptions(wasThrowing);
  return status;
}

}  // namespace tool
