/*
 * Turns a manual's source text into a Manual and prints that as help text, as a C++ header or as a
 * roff page. ParseManual cuts the text into lines and feeds them in order to a Parser, which
 * gathers titles, usages and blocks until Finish checks that the required ones are there. HelpText
 * lays out the parts marked for help and HelpHeader wraps its result in string literals.
 * ManualPage takes all the parts and leaves line filling to roff.
 */
#include "tools/contentgen/Manual.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "tools/contentgen/Image.h"

namespace contentgen {
namespace {

constexpr std::size_t kColumns = 79;
// Columns where a term and its description start. The gap between them leaves room for a term of
// 14 characters with two blanks after it.
constexpr std::size_t kTermColumn = 2, kTextColumn = 18;

// Blank lines are kept, because they end paragraphs and because the caller numbers lines by their
// index. A final newline adds no extra line, and a carriage return at the end of a line is
// dropped.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(from, end - from));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

bool Directive(const std::string& line, std::string_view name, std::string& rest) {
  // The name must be followed by a space and at least one more character. A bare ".name" therefore
  // matches nothing and ends up as an unknown directive in Parser::Line. The rest is written only
  // on a match.
  if (line.size() <= name.size() + 1 || line.compare(0, name.size(), name) != 0 || line[name.size()] != ' ')
    return false;
  rest = line.substr(name.size() + 1);
  return true;
}

// Holds the manual being built and the block that plain text is added to. It keeps a reference to
// the source name, so that string must outlive the parser.
class Parser {
 public:
  explicit Parser(const std::string& sourceName) : sourceName_(sourceName) {}

  void Line(const std::string& line, std::size_t number) {
    number_ = number;
    std::string rest;
    if (line.starts_with('#')) return;
    if (line.empty()) {
      // A blank line closes the block, so text after it starts a new plain paragraph, even when
      // the closed block was an item.
      open_ = nullptr;
    } else if (Directive(line, ".name", rest)) {
      manual_.name = rest;
    } else if (Directive(line, ".section", rest)) {
      manual_.section = rest;
    } else if (Directive(line, ".summary", rest)) {
      manual_.summary = rest;
    } else if (Directive(line, ".usage", rest)) {
      manual_.usages.push_back(rest);
    } else if (Directive(line, ".part", rest) || Directive(line, ".helppart", rest)) {
      manual_.parts.push_back({rest, line.starts_with(".helppart"), {}});
      // Adding a part may move the existing ones in memory, so the pointer to the open block has
      // to be dropped here.
      open_ = nullptr;
    } else if (Directive(line, ".item", rest)) {
      Part().blocks.push_back({rest, {}});
      open_ = &Part().blocks.back();
    } else if (line.starts_with('.')) {
      Fail("unknown directive: " + line);
    } else {
      if (open_ == nullptr) {
        Part().blocks.push_back({});
        open_ = &Part().blocks.back();
      }
      // Source lines of one block are joined with single blanks, so a block's text is one long
      // line for Fill and Roff.
      if (!open_->text.empty()) open_->text += ' ';
      open_->text += line;
    }
  }

  Manual Finish() {
    // A missing field shows only at the end, so the error names the last line read.
    if (manual_.name.empty() || manual_.section.empty() || manual_.summary.empty() || manual_.usages.empty())
      Fail("a manual needs .name, .section, .summary and .usage");
    // Moves the manual out, so the parser is finished after this call.
    return std::move(manual_);
  }

 private:
  ManualPart& Part() {
    if (manual_.parts.empty()) Fail("text before the first .part");
    return manual_.parts.back();
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw ContentError(sourceName_ + ":" + std::to_string(number_) + ": " + what);
  }

  const std::string& sourceName_;
  std::size_t number_ = 0;
  Manual manual_;
  ManualBlock* open_ = nullptr;
};

// Words filled into lines of kColumns, each line starting at `indent`; the
// first line continues whatever `out` already holds up to `first` columns.
void Fill(std::string& out, const std::string& text, std::size_t indent, std::size_t first) {
  std::istringstream words(text);
  std::string word;
  std::size_t column = first;
  bool lineEmpty = true;
  while (words >> word) {
    // The 1 is the blank before the word. At column 75 a word of three characters ends at 79 and
    // fits, while one of four would reach 80 and wraps. A word longer than the line is written
    // whole.
    if (!lineEmpty && column + 1 + word.size() > kColumns) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineEmpty = false;
  }
  out += '\n';
}

// "EXIT STATUS" becomes "Exit status:". The casts to unsigned char are needed because tolower and
// toupper are undefined for negative values other than EOF.
std::string HelpTitle(const std::string& title) {
  std::string shown;
  for (char c : title) shown += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!shown.empty()) shown[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[0])));
  return shown + ":";
}

// Text for roff: backslashes and minus signs as roff means them, and no line
// that roff would take for a request.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // The zero-width \& hides a leading dot or quote from roff. Looking at the start is enough for
  // parsed text, since it holds no newlines.
  if (out.starts_with('.') || out.starts_with('\'')) out.insert(0, "\\&");
  return out;
}

std::string Upper(const std::string& text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string CString(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Each newline also ends the literal and opens another on the next source line. The compiler
    // joins adjacent literals, so the string is unchanged.
    if (c == '\n')
      out += "\\n\"\n    \"";
    else if (c == '"' || c == '\\')
      out += std::string("\\") + c;
    else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      // Three octal digits are the most an escape can take, so a digit that follows in the text
      // cannot be read as part of it.
      std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned char>(c));
      out += escaped;
    } else
      out += c;
  }
  return out + "\"";
}

}  // namespace

Manual ParseManual(std::string_view text, const std::string& sourceName) {
  Parser parser(sourceName);
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) parser.Line(lines[i], i + 1);
  return parser.Finish();
}

std::string HelpText(const Manual& manual) {
  std::string out;
  for (std::size_t i = 0; i < manual.usages.size(); ++i)
    out += (i == 0 ? "usage: " : "       ") + manual.usages[i] + '\n';
  out += '\n';
  Fill(out, manual.name + " - " + manual.summary, 0, 0);
  for (const ManualPart& part : manual.parts) {
    if (!part.inHelp) continue;
    out += '\n' + HelpTitle(part.title) + '\n';
    for (std::size_t b = 0; b < part.blocks.size(); ++b) {
      const ManualBlock& block = part.blocks[b];
      if (block.term.empty()) {
        if (b > 0) out += '\n';
        Fill(out, block.text, 0, 0);
        continue;
      }
      out.append(kTermColumn, ' ');
      out += block.term;
      std::size_t column = kTermColumn + block.term.size();
      // Fewer than two blanks would remain, so the description moves to the next line. A term of
      // 14 ends at column 16 and stays, one of 15 ends at 17 and breaks. This also keeps the
      // subtraction below from wrapping round.
      if (column + 2 > kTextColumn) {
        out += '\n';
        column = 0;
      }
      out.append(kTextColumn - column, ' ');
      Fill(out, block.text, kTextColumn, kTextColumn);
    }
  }
  return out;
}

std::string HelpHeader(const Manual& manual, const std::string& version, const std::string& sourceName) {
  return "// Made by woolbix-contentgen from " + sourceName +
         "; edit that instead.\n#pragma once\n\n"
         "namespace manual {\n\n"
         "inline constexpr char kHelp[] =\n    " +
         CString(HelpText(manual)) +
         ";\n\n"
         "inline constexpr char kVersion[] = " +
         CString(manual.name + " " + version + "\n") +
         ";\n\n"
         "}  // namespace manual\n";
}

std::string ManualPage(const Manual& manual, const std::string& version, const std::string& sourceName) {
  const char* shelf = manual.section == "6" ? "Games" : manual.section == "1" ? "User Commands" : "";
  std::string out = ".\\\" Made by woolbix-contentgen from " + sourceName + "; edit that instead.\n";
  out += ".TH " + Upper(manual.name) + " " + manual.section + " \"\" \"" + manual.name + " " + version + "\" \"" +
         shelf + "\"\n";
  out += ".SH NAME\n" + Roff(manual.name) + " \\- " + Roff(manual.summary) + "\n";
  out += ".SH SYNOPSIS\n.nf\n";
  for (const std::string& usage : manual.usages) out += Roff(usage) + '\n';
  out += ".fi\n";
  for (const ManualPart& part : manual.parts) {
    out += ".SH " + Roff(part.title) + '\n';
    bool first = true;
    for (const ManualBlock& block : part.blocks) {
      if (block.term.empty()) {
        // A plain paragraph right after the heading needs no break. Later ones do, and after an
        // item .PP also ends its indentation.
        if (!first) out += ".PP\n";
        out += Roff(block.text) + '\n';
      } else {
        out += ".TP\n.B " + Roff(block.term) + '\n' + Roff(block.text) + '\n';
      }
      first = false;
    }
  }
  return out;
}

}  // namespace contentgen
