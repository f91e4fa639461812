/*
 * Writes the command tree as a manual page in roff's man macros, appending to one string section
 * by section. ManPage sets the order: name, synopsis, description, the program's options, then
 * each command with those below it. Text from the tree is broken into paragraphs and words, and
 * RoffText escapes it piece by piece, while the macros and font changes are added around it
 * unescaped. Escaping therefore has to happen exactly once, at the last step before the text joins
 * the page.
 */
#include "cli_pages/man_page.h"

#include <cctype>
#include <vector>

namespace cli_pages {
namespace {

std::string Upper(std::string text) {
  // toupper is undefined for a negative char, hence the cast to unsigned first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Bold(std::string_view text) { return "\\fB" + RoffText(text) + "\\fR"; }
std::string Italic(std::string_view text) { return "\\fI" + RoffText(text) + "\\fR"; }

// The text's paragraphs (parted by empty lines), each a line of its own.
std::vector<std::string> Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  std::string current;
  std::size_t start = 0;
  // The last line ends at the text's size, so start passes it and the loop stops. "a\n  b\n\nc"
  // gives "a b" and "c": indents go, single line ends become spaces, and several empty lines in a
  // row add nothing.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    if (line.empty()) {
      if (!current.empty()) paragraphs.push_back(std::move(current));
      // A string that was moved from holds an unspecified value, so it is emptied before the next
      // paragraph.
      current.clear();
    } else {
      current += (current.empty() ? "" : " ") + std::string(line);
    }
    start = end + 1;
  }
  if (!current.empty()) paragraphs.push_back(std::move(current));
  return paragraphs;
}

// A text as roff text lines of at most 80 bytes where its words allow, each
// ended.
std::string TextLines(std::string_view text) {
  constexpr std::size_t kWidth = 80;
  std::string lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // Each word is escaped by itself, so one that starts with a dot is protected wherever the
    // wrapping puts it. The width counts the escaped bytes.
    const std::string word = RoffText(text.substr(start, end - start));
    // The 1 is the space between: 76 bytes and a word of 3 make 80 and stay, a word of 4 makes 81
    // and starts a new line. A word longer than the width gets a line to itself.
    if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  if (!line.empty()) lines += line + "\n";
  return lines;
}

void AddParagraphs(std::string& page, std::string_view text) {
  bool first = true;
  for (const std::string& paragraph : Paragraphs(text)) {
    if (!first) page += ".PP\n";
    page += TextLines(paragraph);
    first = false;
  }
}

// The program's description without its name before it ("quidqt-cli: ").
std::string Description(const CommandPage& program) {
  std::string description = program.description;
  if (const std::string prefix = program.name + ": "; description.starts_with(prefix)) {
    description.erase(0, prefix.size());
  }
  return description;
}

// The name, "quidqt-cli", and what it is: the description's first clause.
std::string NameLine(const CommandPage& program) {
  const std::vector<std::string> paragraphs = Paragraphs(Description(program));
  const std::string what = paragraphs.empty() ? "" : paragraphs.front();
  // Cuts before the first comma or full stop; with neither, the find gives npos and the whole
  // first paragraph is kept.
  return TextLines(program.name + " - " + what.substr(0, what.find_first_of(",.")));
}

std::string NamesWithValue(const OptionPage& option) {
  std::string text;
  for (const std::string& name : option.names) text += (text.empty() ? "" : ", ") + Bold(name);
  if (!option.value.empty()) text += " " + Italic(option.value);
  return text;
}

std::string Joined(const std::vector<std::string>& words, std::string_view last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " " + std::string(last) + " " : ", ";
    text += words[i];
  }
  return text;
}

// An option as a tagged paragraph: its names and value, then its description
// and when it is needed or refused.
void AddOption(std::string& page, const OptionPage& option) {
  page += ".TP\n";
  // .TP takes the one line after it as the tag and what follows as the indented text, so the names
  // aren't wrapped by TextLines.
  page += option.Positional() ? Italic(option.Name()) : NamesWithValue(option);
  page += "\n";
  std::string text = option.description;
  std::vector<std::string> notes;
  if (option.required) notes.push_back("required");
  if (!option.needs.empty()) notes.push_back("only with " + Joined(option.needs, "and"));
  if (!option.excludes.empty()) notes.push_back("not with " + Joined(option.excludes, "or"));
  if (!notes.empty()) text += " (" + Joined(notes, ";") + ")";
  page += TextLines(text);
}

std::string GroupRule(const OptionGroupPage& group) {
  const std::string min = std::to_string(group.min);
  const std::string max = std::to_string(group.max);
  // The order of the tests matters. Equal bounds such as 1 and 1 read "Exactly 1"; a maximum of 0
  // stands for no limit and must be caught before the last line, where 1 and 0 would read "From 1
  // to 0".
  if (group.min == group.max) return "Exactly " + min + " of these options is required:";
  if (group.max == 0) return "At least " + min + " of these options is required:";
  if (group.min == 0) return "At most " + max + " of these options may be given:";
  return "From " + min + " to " + max + " of these options are required:";
}

bool IsHelp(const OptionPage& option) { return option.Name() == "--help"; }

// A command's line of the synopsis: its words, its subcommands or, where
// all of them take the same positionals, those.
void AddSynopsisLine(std::string& page, std::string_view name, const CommandPage& command) {
  page += Bold(std::string(name) + " " + command.Words());
  const std::vector<OptionPage>* positionals = &command.positionals;
  if (!command.subcommands.empty()) {
    const std::vector<std::string> names = command.SubcommandNames();
    // Up to four subcommands are spelt out with bars between them; more would make the line too
    // long, so a placeholder stands for them.
    if (names.size() <= 4) {
      std::string choice;
      for (const std::string& sub : names) choice += (choice.empty() ? "" : "|") + Bold(sub);
      page += " " + choice;
    } else {
      page += " " + Italic("COMMAND");
    }
    // The first subcommand's positionals stand for all of them as long as the others have the same
    // number; at the first that differs the pointer becomes null and none are shown.
    positionals = &command.subcommands.front().positionals;
    for (const CommandPage& sub : command.subcommands) {
      if (sub.positionals.size() != positionals->size()) positionals = nullptr;
      if (positionals == nullptr) break;
    }
  }
  if (positionals != nullptr) {
    for (const OptionPage& positional : *positionals) page += " " + Italic(positional.Name());
  }
  page += " [" + Italic("OPTIONS") + "]\n";
}

void AddCommand(std::string& page, std::string_view name, const CommandPage& command) {
  page += ".SS \"" + RoffText(std::string(name) + " " + command.Words()) + "\"\n";
  AddParagraphs(page, command.description);
  for (const OptionPage& positional : command.positionals) AddOption(page, positional);
  for (const OptionPage& option : command.options) {
    // The help flag is told once, under the program's options, and not again for each command.
    if (!IsHelp(option)) AddOption(page, option);
  }
  for (const OptionGroupPage& group : command.groups) {
    page += ".PP\n" + TextLines(GroupRule(group));
    for (const OptionPage& option : group.options) AddOption(page, option);
  }
  if (!command.subcommands.empty()) {
    page += ".PP\n" + TextLines("Its commands: " + Joined(command.SubcommandNames(), "and") + ".");
  }
  if (!command.footer.empty()) {
    page += ".PP\n";
    AddParagraphs(page, command.footer);
  }
  // Commands below follow their parent as headings of the same level, each with its full words, so
  // the nesting shows in the heading's text.
  for (const CommandPage& sub : command.subcommands) AddCommand(page, name, sub);
}

}  // namespace

std::string RoffText(std::string_view text) {
  std::string roff;
  for (const char c : text) {
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-') {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  // A dot or a single quote at the start of a line would make roff read it as a request. The
  // zero-width \& before it keeps ".csv" as text.
  if (roff.starts_with('.') || roff.starts_with('\'')) roff.insert(0, "\\&");
  return roff;
}

std::string ManPage(const CommandPage& program, std::string_view versionLine,
                    std::string_view date) {
  const std::string& name = program.name;
  std::string page =
      ".\\\" " + name + "(1), written from the program's own command tree by quidqt-cli-pages.\n";
  page += ".TH " + Upper(name) + " 1 " + std::string(date) + " \"" + std::string(versionLine) +
          "\" \"User Commands\"\n";
  page += ".SH NAME\n" + NameLine(program);
  page += ".SH SYNOPSIS\n" + Bold(name);
  std::string flags;
  for (const OptionPage& option : program.options) {
    // One name is enough for each flag here; the options section below gives them all.
    flags += (flags.empty() ? "" : " | ") + Bold(option.Name());
  }
  page += " [" + flags + "]\n";
  for (const CommandPage& command : program.subcommands) {
    page += ".br\n";
    AddSynopsisLine(page, name, command);
  }
  page += ".SH DESCRIPTION\n";
  AddParagraphs(page, Description(program));
  // The program's own footer belongs to the description; those of the commands are added by
  // AddCommand.
  if (!program.footer.empty()) {
    page += ".PP\n";
    AddParagraphs(page, program.footer);
  }
  page += ".SH OPTIONS\n";
  for (const OptionPage& option : program.options) AddOption(page, option);
  page += ".SH COMMANDS\n";
  for (const CommandPage& command : program.subcommands) AddCommand(page, name, command);
  page += ".SH SEE ALSO\n.BR quidqt (1),\n.BR hledger (1)\n";
  return page;
}

}  // namespace cli_pages
