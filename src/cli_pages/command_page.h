#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "cli/cli11_fwd.h"

// quidqt-cli's command tree as plain values, read from the CLI::App that the
// program parses with: what its manual page and shell completions are
// written from.
namespace cli_pages {

// What an option's value is, for the completions: none (a flag), a file
// (FILE, or a name such as PAYMENTS.csv), one of a few words ("A|E"), or
// anything typed (a number, a name).
enum class ValueKind { None, File, Choice, Typed };

struct OptionPage {
  std::vector<std::string> names;  // "-h", "--help"; a positional's one name, "FILE"
  std::string value;               // its value's name, "NUMBER", "A|E"; empty for a flag
  std::string description;
  bool required = false;
  std::vector<std::string> needs;     // the options it is only taken with
  std::vector<std::string> excludes;  // the options it is never taken with

  ValueKind Kind() const;
  // The words of a choice ("A", "E"); none for any other kind.
  std::vector<std::string> Choices() const;
  // Its longest name, "--help".
  const std::string& Name() const { return names.back(); }
  bool Positional() const { return !names.front().starts_with('-'); }
};

// Options of which at least `min` and at most `max` are given ("format":
// exactly one of --csv and --journal).
struct OptionGroupPage {
  std::string name;
  std::size_t min = 0;
  std::size_t max = 0;  // 0: no limit
  std::vector<OptionPage> options;
};

struct CommandPage {
  std::string name;               // "quidqt-cli", "payment"
  std::vector<std::string> path;  // its words after the program's: {"calc", "payment"}
  std::string description;
  std::string footer;  // its own; empty where it is its parent's
  std::vector<OptionPage> positionals;
  std::vector<OptionPage> options;  // the help flag among them
  std::vector<OptionGroupPage> groups;
  std::vector<CommandPage> subcommands;

  // "calc payment"; empty for the program.
  std::string Words() const;
  // Its subcommands' names, in order: "show", "export", ...
  std::vector<std::string> SubcommandNames() const;
  // Its options, the groups' too, in order.
  std::vector<const OptionPage*> AllOptions() const;
};

// The command and everything below it.
CommandPage DescribeCommand(const CLI::App& app);

// Every command of the tree, depth first, the program first.
std::vector<const CommandPage*> EveryCommand(const CommandPage& program);

}  // namespace cli_pages
