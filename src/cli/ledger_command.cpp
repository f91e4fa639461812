/*
 * Declares the show, export and check subcommands of a ledger and carries them out. Each Define
 * function puts its options in a shared object, which the parser fills and the action reads once
 * parsing is done. The Run functions read the ledger through the given reader, hand back a refused
 * file's CliRun unchanged, and otherwise turn the ledger into the text of a new one. Show and
 * export pass their result through Noted, which adds the remark on the lines read; check reports
 * its findings without it.
 */
#include "cli/ledger_command.h"

#include <memory>

#include "cli/chart_options.h"
#include "cli/command.h"
#include "cli/ledger_check.h"
#include "cli/ledger_journal.h"
#include "cli/ledger_output.h"
#include "cli/output_format.h"

namespace cli {
namespace {

struct ShowOptions {
  std::string path;
  OutputOptions output;
  ChartOptions chart;
};

// The accounts matter only with journal set; their initial values are the defaults the help names.
struct ExportOptions {
  std::string path;
  OutputOptions output;  // --csv and --output
  bool journal = false;
  JournalAccounts accounts;
};

// A run on a ledger, after any note on how many of its lines were read.
CliRun Noted(const LedgerFile& file, CliRun run) {
  // The note replaces err, so it is set only on success; a failed run keeps its own message.
  if (run.exitCode == kSuccess) run.err = LineCountNote(file);
  return run;
}

CliRun PrintedLedger(const LedgerFile& file, std::string text, const OutputOptions& output) {
  return Noted(file, Printed(std::move(text), output));
}

CliRun RunShow(const FileReader& read, const ShowOptions& options, bool utf8) {
  const auto opened = ReadLedgerFile(read, options.path);
  if (const auto* refused = std::get_if<CliRun>(&opened)) return *refused;
  const LedgerFile& file = std::get<LedgerFile>(opened);
  // A wanted chart goes first, and the format is then not asked for here; the output options still
  // go along to Charted.
  if (options.chart.Wanted()) {
    return Noted(file, Charted(LedgerChart(file), options.chart, options.output, utf8));
  }
  switch (options.output.ChosenFormat()) {
    case Format::Csv:
      return PrintedLedger(file, LedgerShowCsv(file), options.output);
    case Format::Json:
      return PrintedLedger(file, LedgerJson(file), options.output);
    // Text leaves the switch for the return after it. With no default, a compiler can warn of a
    // Format that has no case.
    case Format::Text:
      break;
  }
  return PrintedLedger(file, LedgerText(file), options.output);
}

// The journal's accounts: each a name the journal can hold, and each its own.
std::optional<std::string> AccountsProblem(const JournalAccounts& accounts) {
  // The pairs refer to the names without copying them, so accounts must outlive the loop.
  const std::pair<std::string_view, const std::string&> given[] = {{"--account", accounts.loan},
                                                                   {"--from", accounts.from}};
  for (const auto& [option, name] : given) {
    const std::string named = std::string(option) + " \"" + Echoed(name) + "\": ";
    if (const auto problem = AccountNameProblem(name)) return named + *problem;
    // The journal books interest and the opening balance to these two accounts itself, so a loan
    // or paying account of the same name would mix its sums with theirs.
    if (name == kInterestAccount || name == kOpeningAccount) {
      return named + "the journal keeps it for the " +
             (name == kInterestAccount ? "interest" : "opening balance");
    }
  }
  // With one account for both, a payment and the principal it pays off would be booked to the same
  // place, and its balance would no longer follow the ledger's balance due.
  if (accounts.loan == accounts.from) {
    return "--from \"" + Echoed(accounts.from) + "\": the loan's own account";
  }
  return std::nullopt;
}

CliRun RunExport(const FileReader& read, const ExportOptions& options) {
  // Bad account names are refused before the file is read, as they can be judged without it. For
  // CSV they are not looked at.
  if (options.journal) {
    if (const auto problem = AccountsProblem(options.accounts)) return BadValue(*problem);
  }
  const auto opened = ReadLedgerFile(read, options.path);
  if (const auto* refused = std::get_if<CliRun>(&opened)) return *refused;
  const LedgerFile& file = std::get<LedgerFile>(opened);
  if (!options.journal) return PrintedLedger(file, LedgerCsv(file), options.output);
  // This check needs the ledger's own contents, so it comes after the reading and names the file;
  // JournalText is reached only when it finds nothing.
  if (const auto problem = JournalProblem(file)) return BadValue(file.path + ": " + *problem);
  return PrintedLedger(file, JournalText(file, options.accounts), options.output);
}

CliRun RunCheck(const FileReader& read, const std::string& path) {
  const auto opened = ReadLedgerFile(read, path);
  if (const auto* refused = std::get_if<CliRun>(&opened)) return *refused;
  const std::vector<std::string> problems = LedgerProblems(std::get<LedgerFile>(opened));
  if (problems.empty()) return {.out = "ok\n"};
  // The problems are this command's answer, so they go to standard output although the exit code
  // is 1, and only their count goes to standard error. Two problems give two lines of output and
  // "2 problems found".
  CliRun run{.exitCode = kBadValue};
  for (const std::string& problem : problems) run.out += problem + "\n";
  run.err = "quidqt-cli: " + path + ": " + std::to_string(problems.size()) +
            (problems.size() == 1 ? " problem" : " problems") + " found\n";
  return run;
}

void DefineShow(Command& command, const FileReader& read, bool utf8) {
  // The options are bound to members of this object, and parsing happens after this function has
  // returned. The action's copy of the pointer keeps the object alive until it runs, so a local
  // variable would not do.
  auto options = std::make_shared<ShowOptions>();
  AddLedgerPath(command, options->path);
  AddOutputOptions(command, options->output);
  AddChartOptions(command, options->chart);
  command.Footer(
      "\nPlain text is the printed ledger without its page breaks. --csv and --json give\n"
      "each line's number, ISO date, amount, the payment's interest and principal, the\n"
      "balances due before and after it and the scheduled balance (kept under method E).\n"
      "Beside the nominal rate stands the true rate, a year, of the payments as made: the\n"
      "XIRR of the balance lent on the opening date, each payment on its date and the\n"
      "balance due after the last line on its date, compounded yearly over 365 days, so\n"
      "10% paid monthly on time comes to about 10.47%. In text it is under the rate, in\n"
      "JSON true_rate in the loan, in CSV a last column true_rate on the last line; where\n"
      "there is none (no payment yet, a date off the calendar) the text says why.\n"
      "--chart and --svg draw the balance due after each payment beside the planned\n"
      "balance (calc schedule's for the file's terms), and each calendar year's interest\n"
      "and principal.");
  // Read is copied into the action, which therefore does not depend on the caller's reader still
  // being there.
  command.SetAction([read, options, utf8] { return RunShow(read, *options, utf8); });
}

void DefineExport(Command& command, const FileReader& read) {
  auto options = std::make_shared<ExportOptions>();
  AddLedgerPath(command, options->path);
  Command format = command.AddOptionGroup("format");
  format.AddFlag("--csv", options->output.csv, "CSV: a header line, then a record a line");
  // The option is kept so that the account options below can be tied to it.
  const Option journal = format.AddFlag("--journal", options->journal,
                                        "a plain-text accounting journal, a transaction a line");
  // Neither or both of --csv and --journal is a usage error, so RunExport can take a missing
  // journal flag to mean CSV.
  format.RequireOptions(1);
  // The help text is put together while storage still holds its initial value, so the default it
  // shows is the one in JournalAccounts and cannot drift from it. Needs makes an account without
  // --journal a usage error.
  const auto account = [&](const char* name, std::string& storage, const std::string& help) {
    command.AddOption(name, storage, help + " (default " + storage + ")")
        .TypeName("NAME")
        .Needs(journal);
  };
  account("--account", options->accounts.loan, "the loan's account in the journal");
  account("--from", options->accounts.from, "the account the payments come from");
  // Only the output file is added, not the whole set of output options, since the format group
  // above already offers --csv.
  AddOutputFileOption(command, options->output);
  command.Footer(
      "\nThe journal opens with the loan's opening balance (the loan's account against\n"
      "equity:opening balances), then a transaction for each payment: paid from --from,\n"
      "its interest to expenses:interest and its principal off the loan, so the loan's\n"
      "balance after each is the ledger's balance due after the payment. A ledger with a\n"
      "date the calendar does not have is no journal (ledger check lists them).");
  command.SetAction([read, options] { return RunExport(read, *options); });
}

void DefineCheck(Command& command, const FileReader& read) {
  // Shared for the same reason as the option structs: the parser writes the path after this
  // function has ended.
  auto path = std::make_shared<std::string>();
  AddLedgerPath(command, *path);
  command.Footer(
      "\nEach line is computed again from the line above it under the file's method and\n"
      "compared to the cent, as the screen shows it. Prints \"ok\" (exit code 0), or each\n"
      "problem on a line of its own by line number (the opening line is 0) and their\n"
      "count on standard error (exit code 1).");
  command.SetAction([read, path] { return RunCheck(read, *path); });
}

}  // namespace

void AddLedgerCommands(Command& ledger, const FileReader& read, bool utf8) {
  // The three definitions hold read by reference and must run while it lives; the actions they set
  // take copies.
  ledger.AddSubcommand("show",
                       "The loan's terms and every line, as the printed ledger lays them out",
                       [&read, utf8](Command& command) { DefineShow(command, read, utf8); });
  ledger.AddSubcommand(
      "export", "The ledger as CSV with ISO dates, or as a journal that hledger and ledger read",
      [&read](Command& command) { DefineExport(command, read); });
  ledger.AddSubcommand(
      "check", "Check the file: size, signature, line count, dates, every line computed again",
      [&read](Command& command) { DefineCheck(command, read); });
}

}  // namespace cli
