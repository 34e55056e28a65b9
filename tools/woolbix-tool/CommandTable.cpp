/*
 * Checks a command line against constant tables and renders the same tables as usage lines and
 * manual items. A caller finds the spec by name, gives it with the words to ParseArguments, and
 * reads the result through Has, Text and Number. Number converts its digits again without checking
 * them, so it leans on ParseArguments having passed them. Any word that breaks the table gives the
 * one answer nullopt, which does not tell the words apart. The tables are constants that last as
 * long as the program, so the spans and pointers into them stay valid.
 */
#include "tools/woolbix-tool/CommandTable.h"

#include <array>
#include <charconv>
#include <system_error>

namespace tool {

namespace {

// 24 * 60 * 60 * 1000 - 1, since the first millisecond is 0.
constexpr long kLastMillisecondOfTheDay = 86'399'999;

// The default is told only in the help text: OptionSpec has no field for one, so whoever calls
// Number must pass the same value as `otherwise`.
constexpr OptionSpec kClock{"--clock", "MS",
                            "The time of day the game starts at, in milliseconds after midnight (0 to 86399999): it "
                            "seeds the sheep's wanderings. Default 0.",
                            0, kLastMillisecondOfTheDay};

constexpr std::array kRunOptions{kClock};

constexpr std::array kCheckOptions{
    OptionSpec{"--strict", "", "Exit with status 1 for a level that cannot be won or has sheep out of reach, too."},
};

// The ranges stand twice, as bounds that are enforced and as words in the help, so a change must
// touch both. The order here is the order in the usage and the manual. --script gives no bounds
// and so keeps the 1 to 0 of OptionSpec, which lets any text through.
constexpr std::array kSolveOptions{
    kClock,
    OptionSpec{"--tries", "N",
               "Play N games (1 to 100000), each from another clock spread over the day, and sum them up. Default 1.",
               1, 100'000},
    OptionSpec{"--script", "FILE", "Write the moves of the quickest win to FILE as a run script."},
    OptionSpec{"--view", "", "Play as a person does, seeing only what the game's view has shown."},
    OptionSpec{"--both", "",
               "Play every clock with each player in turn, the all-seeing one and the view-limited one, as the "
               "levels' measure does; the view-limited player's games stop after 2400 ticks unless --max-ticks "
               "says otherwise."},
    OptionSpec{"--require", "WINS",
               "Exit with status 1 unless each player won at least WINS of the games (0 to 100000).", 0, 100'000},
    OptionSpec{"--horizon", "TICKS", "How far ahead each plan is played out on a copy of the game (1 to 1000).", 1,
               1000},
    OptionSpec{"--max-ticks", "TICKS", "Give a game up as unfinished after TICKS ticks (1 to 10000000).", 1,
               10'000'000},
    OptionSpec{"--retreats", "N",
               "How often the all-seeing player may go back a few ticks to try another move (0 to 100000).", 0,
               100'000},
    OptionSpec{"--threads", "N", "Play the games on N threads (1 to 1024); default one per core.", 1, 1024},
    OptionSpec{"--trace", "", "Tell each choice on standard error as it is made."},
};

// The 1, 0 of --out repeats the defaults only to reach the last field, `required`; as an empty
// range it still takes any file name.
constexpr std::array kRenderOptions{
    OptionSpec{"--set", "GFXFILE", "The graphics set whose tiles draw it; default gfx.dat."},
    OptionSpec{"--view", "", "Draw only the first view, as the game shows it at the start."},
    OptionSpec{"--out", "FILE.png", "Where the picture goes.", 1, 0, true},
};

// The operands text is for show; the two numbers after it are what ParseArguments enforces, so
// they must agree. For check, "LEVEL..." goes with 1 and -1: one or more.
constexpr std::array kCommands{
    CommandSpec{"compile", "TEXT OUT", 2, 2, {}, "", "Turn a level text into a level file."},
    CommandSpec{"decompile", "LEVEL", 1, 1, {}, "> TEXT", "Write a level file as level text on standard output."},
    CommandSpec{"check", "LEVEL...", 1, -1, kCheckOptions, "",
                "Load each level as the game does and tell what it holds, with a warning for what loads but is "
                "likely a slip: fewer sheep than needed and no generator that breeds (it cannot be won), sheep the "
                "player can never reach past walls and doors with too few keys, a first view that shows nothing "
                "but the player."},
    CommandSpec{"new",
                "OUT",
                1,
                1,
                {},
                "",
                "Write a new level text to OUT, a file not there yet: walls round the edge, the player in the "
                "middle, no sheep needed."},
    CommandSpec{"run", "LEVEL", 1, 1, kRunOptions, "< SCRIPT",
                "Play a level on the rules alone, from a script of key presses and ticks on standard input, "
                "printing each event of the rules."},
    CommandSpec{"solve", "LEVEL", 1, 1, kSolveOptions, "",
                "The automatic players: can the level be won? A line a game: its clock, won, lost or unfinished "
                "(still going when the player gave up), the sheep eaten and needed, its length in ticks (a tick is "
                "half a second), how often the player went back to try another move, the tick at which the sheep "
                "needed were eaten (the quota), and \"table full\" when it ended on a full sheep table (255 "
                "sheep). After several tries, for each player, the win rate, the median and longest game and the "
                "median time from the quota to the end, then one line of the same in plain words; last the "
                "verdict against the measure every bundled level meets (docs/levels.md): at least 45 wins in 50, "
                "a median game under 6 minutes and the longest under 15, under 2 minutes from the quota to the "
                "end, and no game on a full table or unfinished. \"cannot end\" means more games unfinished than "
                "the measure allows to be lost."},
    CommandSpec{"render", "LEVEL", 1, 1, kRenderOptions, "",
                "Draw a level with a graphics set's tiles, whole or as its first view.", true},
    CommandSpec{"check-set",
                "GFXFILE",
                1,
                1,
                {},
                "",
                "Tell everything that would go wrong when the game starts on a graphics set.",
                true},
};

constexpr std::size_t kColumns = 79;

// from_chars stops at the first character that does not fit, so the end is compared too: "12x"
// would otherwise pass as 12. A leading space or plus sign is refused, and a number too big for
// long comes back as an error in ec.
std::optional<long> NumberIn(std::string_view text, long lowest, long highest) {
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// The name is matched whole, dashes included, so "--clock=5" finds nothing: a value must be a word
// of its own.
const OptionSpec* FindOption(const CommandSpec& command, std::string_view name) {
  for (const OptionSpec& o : command.options)
    if (o.name == name) return &o;
  return nullptr;
}

// Brackets mark what may be left out: "[--clock MS]", but "--out FILE.png" bare.
std::string Shown(const OptionSpec& o) {
  std::string text(o.name);
  if (!o.value.empty()) text += ' ' + std::string(o.value);
  return o.required ? text : '[' + text + ']';
}

// The command and its operands, then each option, then the redirection.
std::vector<std::string> UsageParts(const CommandSpec& command) {
  // This first part is there for every command, so UsageOf may take front() unasked. Each part is
  // kept whole when lines are broken, so an option never parts from its value.
  std::vector<std::string> parts{std::string(command.name) + ' ' + std::string(command.operands)};
  for (const OptionSpec& o : command.options) parts.push_back(Shown(o));
  if (!command.redirection.empty()) parts.emplace_back(command.redirection);
  return parts;
}

}  // namespace

std::span<const CommandSpec> CommandSpecs() { return kCommands; }

const CommandSpec* FindCommandSpec(std::string_view name) {
  for (const CommandSpec& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// A flag that was given yields "", not `otherwise`; Has is the way to ask for a flag.
std::string ParsedArguments::Text(std::string_view option, std::string otherwise) const {
  const auto found = options.find(option);
  return found == options.end() ? otherwise : found->second;
}

// Meant for options with a range: the result of from_chars is not looked at, and a value without
// digits would read as 0. `otherwise` is returned as it is, outside the range or not.
long ParsedArguments::Number(std::string_view option, long otherwise) const {
  const auto found = options.find(option);
  if (found == options.end()) return otherwise;
  long value = 0;
  std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
  return value;
}

std::optional<ParsedArguments> ParseArguments(const CommandSpec& command, std::span<const std::string> words) {
  ParsedArguments parsed;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Options and operands may come in any order. A single dash does not make an option: "-x" is
    // an operand.
    if (!word.starts_with("--")) {
      parsed.operands.push_back(word);
      continue;
    }
    const OptionSpec* option = FindOption(command, word);
    // Without the Has test a second --clock would be dropped silently, as emplace keeps the first
    // value.
    if (option == nullptr || parsed.Has(word)) return std::nullopt;
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 == words.size()) return std::nullopt;
      // Stepping i past the value keeps it from being read as an operand. It is taken whatever it
      // looks like, so "--script --view" names a file "--view".
      value = words[++i];
      if (option->lowest <= option->highest && !NumberIn(value, option->lowest, option->highest)) return std::nullopt;
    }
    parsed.options.emplace(word, std::move(value));
  }
  // Counted only after the last word, since operands may follow options; the cast lets the count
  // be compared with the signed limits.
  const auto operands = static_cast<int>(parsed.operands.size());
  if (operands < command.fewestOperands || (command.mostOperands >= 0 && operands > command.mostOperands))
    return std::nullopt;
  for (const OptionSpec& o : command.options)
    if (o.required && !parsed.Has(o.name)) return std::nullopt;
  return parsed;
}

// Fills lines greedily; the 1 in the test is the joining space. For solve the lead takes 20
// columns and "solve LEVEL " 12, so later lines are indented by 32. The first line grows to 44, 56
// and 72 columns with --clock, --tries and --script; "[--view]" would make 81, so it starts the
// next line. A part too long for a line is still put there whole. The last line has no newline.
std::string UsageOf(const CommandSpec& command, std::string_view lead) {
  const std::vector<std::string> parts = UsageParts(command);
  std::string line = std::string(lead) + parts.front();
  const std::string indent(lead.size() + command.name.size() + 1 + command.operands.size() + 1, ' ');
  std::string text;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (line.size() + 1 + parts[i].size() > kColumns) {
      text += line + '\n';
      line = indent + parts[i];
    } else {
      line += ' ' + parts[i];
    }
  }
  return text + line;
}

std::string ManualItems() {
  std::string items;
  for (const CommandSpec& c : kCommands) {
    std::string term = std::string(c.name) + ' ' + std::string(c.operands);
    if (!c.options.empty()) term += " [OPTION]...";
    if (!c.redirection.empty()) term += ' ' + std::string(c.redirection);
    items += ".item " + term + '\n' + std::string(c.help);
    if (c.needsWindows) items += " Only in builds with the windows.";
    items += "\n\n";
    // Options follow their own command, so a shared one such as --clock appears under run and
    // again under solve. The blank line after each help text ends the item.
    for (const OptionSpec& o : c.options) {
      const std::string value = o.value.empty() ? "" : ' ' + std::string(o.value);
      items += ".item   " + std::string(o.name) + value + '\n' + std::string(o.help) + "\n\n";
    }
  }
  return items;
}

}  // namespace tool
