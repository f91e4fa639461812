/*
 * Walks the parser's CLI::App from the program down and copies what it says of each command into
 * plain values. Describe calls itself for each named subcommand, handing down the path and the
 * footer; nameless subcommands are option groups and become part of their command. An option's
 * kind is worked out later, from its value's name. EveryCommand and AllOptions return pointers
 * into the tree, so it must outlive them unchanged.
 */
#include "cli_pages/command_page.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace cli_pages {
namespace {

// The set is ordered by address, which can differ from run to run, so the names are sorted to keep
// the written pages the same.
std::vector<std::string> NamesOf(const std::set<CLI::Option*>& options) {
  std::vector<std::string> names;
  for (const CLI::Option* option : options) names.push_back(option->get_name());
  std::sort(names.begin(), names.end());
  return names;
}

OptionPage DescribeOption(const CLI::Option& option) {
  OptionPage page;
  if (option.get_positional()) {
    page.names = {option.get_name()};
  } else {
    // The parser keeps names without their dashes. Short names go first because Name() takes the
    // last one and must find "--help", not "-h"; Positional() looks for the dash.
    for (const std::string& name : option.get_snames()) page.names.push_back("-" + name);
    for (const std::string& name : option.get_lnames()) page.names.push_back("--" + name);
  }
  // A flag's type size is 0, so its value stays empty, which is how Kind() knows it.
  if (option.get_type_size() != 0) page.value = option.get_type_name();
  page.description = option.get_description();
  page.required = option.get_required();
  page.needs = NamesOf(option.get_needs());
  page.excludes = NamesOf(option.get_excludes());
  return page;
}

bool IsOptionGroup(const CLI::App* sub) { return sub->get_name().empty(); }

// An option group's help flag is its command's, told there.
std::vector<OptionPage> DescribeOptions(const CLI::App& app, bool positional) {
  std::vector<OptionPage> pages;
  for (const CLI::Option* option : app.get_options()) {
    if (IsOptionGroup(&app) && option == app.get_help_ptr()) continue;
    if (option->get_positional() == positional) pages.push_back(DescribeOption(*option));
  }
  return pages;
}

CommandPage Describe(const CLI::App& app, std::vector<std::string> path,
                     const std::string& parentFooter) {
  CommandPage page;
  page.name = app.get_name();
  page.path = std::move(path);
  page.description = app.get_description();
  // CLI11 gives a new subcommand its parent's footer, so an equal one is left out rather than
  // printed again under each command.
  if (app.get_footer() != parentFooter) page.footer = app.get_footer();
  page.positionals = DescribeOptions(app, true);
  page.options = DescribeOptions(app, false);
  for (const CLI::App* group : app.get_subcommands(IsOptionGroup)) {
    page.groups.push_back({.name = group->get_group(),
                           .min = group->get_require_option_min(),
                           .max = group->get_require_option_max(),
                           .options = DescribeOptions(*group, false)});
  }
  for (const CLI::App* sub :
       app.get_subcommands([](const CLI::App* sub) { return !IsOptionGroup(sub); })) {
    std::vector<std::string> subPath = page.path;
    subPath.push_back(sub->get_name());
    page.subcommands.push_back(Describe(*sub, std::move(subPath), app.get_footer()));
  }
  return page;
}

void AddEvery(const CommandPage& command, std::vector<const CommandPage*>& every) {
  every.push_back(&command);
  for (const CommandPage& sub : command.subcommands) AddEvery(sub, every);
}

}  // namespace

// PAYMENTS.csv has a dot and is a File, "A|E" has a bar and is a Choice, NUMBER is Typed. A
// positional without a value is judged by its own name, so it is never None.
ValueKind OptionPage::Kind() const {
  if (value.empty() && !Positional()) return ValueKind::None;
  const std::string& shown = value.empty() ? names.front() : value;
  // FILE, or a file's name for an example (PAYMENTS.csv).
  if (shown == "FILE" || shown.find('.') != std::string::npos) return ValueKind::File;
  if (shown.find('|') != std::string::npos) return ValueKind::Choice;
  return ValueKind::Typed;
}

std::vector<std::string> OptionPage::Choices() const {
  std::vector<std::string> words;
  if (Kind() != ValueKind::Choice) return words;
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = value.find('|', start);
    // With "A|E" the first turn takes "A" and start becomes 2; then no bar is found, and substr
    // cuts the huge count at the text's end, giving "E".
    words.push_back(value.substr(start, bar - start));
    if (bar == std::string::npos) return words;
    start = bar + 1;
  }
}

std::string CommandPage::Words() const {
  std::string words;
  for (const std::string& word : path) words += (words.empty() ? "" : " ") + word;
  return words;
}

std::vector<std::string> CommandPage::SubcommandNames() const {
  std::vector<std::string> names;
  for (const CommandPage& sub : subcommands) names.push_back(sub.name);
  return names;
}

std::vector<const OptionPage*> CommandPage::AllOptions() const {
  std::vector<const OptionPage*> all;
  for (const OptionPage& option : options) all.push_back(&option);
  for (const OptionGroupPage& group : groups) {
    for (const OptionPage& option : group.options) all.push_back(&option);
  }
  return all;
}

CommandPage DescribeCommand(const CLI::App& app) { return Describe(app, {}, ""); }

std::vector<const CommandPage*> EveryCommand(const CommandPage& program) {
  std::vector<const CommandPage*> every;
  AddEvery(program, every);
  return every;
}

}  // namespace cli_pages
