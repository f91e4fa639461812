/*
 * Carries out the commands that create a ledger file or change its lines. An edit opens the file
 * into an EditedLedger, checks the options against it, changes the parsed ledger and the file
 * image together, and ends in Save, the one place that writes. The two halves must stay in step:
 * checks and the printed table read the ledger, while the bytes saved come from the image. Every
 * refusal before Save returns early and leaves the file on disk as it was.
 */
#include "cli/ledger_edit_command.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "cli/cli_run.h"
#include "cli/command.h"
#include "cli/input_options.h"
#include "cli/ledger_dates.h"
#include "cli/ledger_output.h"
#include "cli/payment_csv.h"
#include "engine/output/text_fields.h"
#include "engine/tracker/backup_name.h"
#include "engine/tracker/file_errors.h"
#include "engine/tracker/ledger_edits.h"
#include "engine/tracker/ledger_view.h"
#include "engine/tracker/tracker_date.h"
#include "pc/keys/dos_error.h"

namespace cli {
namespace {

using calc::CalcInput;

// The most of a payments file's problems told.
constexpr std::size_t kMostProblemsTold = 20;

// A ledger file as the tracker's Ctrl-F3 opens it for the ledger screen: the
// image of the file and the ledger parsed from it.
struct EditedLedger {
  std::string path;
  // Held by pointer, so moving an EditedLedger into or out of a variant hands the image over
  // instead of copying its bytes. It also makes the struct move-only, which is why the edits take
  // it by reference.
  std::unique_ptr<tracker::TrackerImage> image = std::make_unique<tracker::TrackerImage>();
  tracker::Ledger ledger;
  // First and last are positions counted from 1, both included, with the opening line at position
  // 1. Line number n is therefore at position n + 1.
  tracker::LedgerView view;  // the lines the ledger screen shows after the edit
  std::string note;          // for standard error: lines the count promised and the file lacks
};

CliRun Refused(const std::string& path, std::string_view text) {
  return BadValue(path + ": " + std::string(text));
}

// Judges the name alone, before the file is read; an empty result means the command may go on.
std::optional<CliRun> RefuseBackup(const std::string& path) {
  if (!tracker::IsBackupPath(path)) return std::nullopt;
  return Refused(path, OneLine({tracker::kBackupRefusal, tracker::kBackupRename}));
}

// The file is parsed twice: ReadLedgerFile checks it and supplies the stored count for the note,
// then ParseImage fills the ledger that the edit will change along with the image.
std::variant<EditedLedger, CliRun> OpenLedger(const FileReader& read, const std::string& path) {
  if (auto refused = RefuseBackup(path)) return *refused;
  auto opened = ReadLedgerFile(read, path);
  if (auto* refused = std::get_if<CliRun>(&opened)) return *refused;
  const LedgerFile& file = std::get<LedgerFile>(opened);
  EditedLedger edit{.path = path};
  // ReadLedgerFile has refused anything longer than kImageSize, which bounds this copy.
  std::copy(file.bytes.begin(), file.bytes.end(), edit.image->bytes.begin());
  switch (tracker::ParseImage(*edit.image, file.bytes.size(), edit.ledger)) {
    // A ledger that is too long is refused for every edit, and the text tells how many lines were
    // parsed.
    case tracker::LedgerFit::TooLong:
      return Refused(path, tracker::ReadOnlyText(edit.ledger.lines.size()));
    case tracker::LedgerFit::Short:
      // A short file can still be edited. If it counts 12 lines and holds 9, the edit goes on with
      // the 9, and the note travels in the EditedLedger until Save puts it on standard error.
      edit.note = LineCountNote(file, "; the file saved keeps those alone");
      break;
    case tracker::LedgerFit::Whole:
      break;
  }
  return edit;
}

// The ledger table as the ledger screen shows it after an edit: the title,
// the terms, the headings and the lines in view.
std::string ViewText(const tracker::Ledger& ledger, const tracker::LedgerView& view) {
  tracker::Ledger shown{.header = ledger.header};
  // Positions from 1 become a half-open range of indexes: a view of 3 to 5 copies indexes 2, 3 and
  // 4. First is raised to 1 so that first - 1 cannot go below the start, and last is cut to the
  // lines there are. If nothing remains, the title, terms and headings are printed without lines.
  const auto first = static_cast<std::size_t>(std::max(view.first, 1));
  const auto last = std::min<std::size_t>(view.last, ledger.lines.size());
  if (first <= last)
    shown.lines.assign(ledger.lines.begin() + first - 1, ledger.lines.begin() + last);
  return LedgerViewText(shown);
}

// Saved as the tracker saves when the ledger screen is left: the line count
// stored, the image up to its cursor written whole, the file that was there
// kept as the ".BAK" backup.
CliRun Save(const FileWriter& write, EditedLedger& edit) {
  // The count has to be in the image before InUse hands out the bytes, or the file would be
  // written with the count from before the edit.
  tracker::StoreLineCount(*edit.image, edit.ledger.header.lineCount);
  const int code = write(edit.path, edit.image->InUse(), tracker::BackupPath(edit.path));
  // On failure the table is not printed, since it would show an edit that the file does not hold.
  if (code != pc::dos_error::kNone) {
    return Refused(edit.path, OneLine({tracker::SaveErrorText(code), tracker::kSaveKeptText}));
  }
  return {.out = ViewText(edit.ledger, edit.view), .err = edit.note};
}

// A line number as the insert and delete prompts take it: a 16-bit integer
// from 1 to 480.
std::variant<int, std::string> ReadLineNumber(std::string_view option, const std::string& text) {
  // Text that is no number and a number out of range get different messages: 0 parses, then fails
  // the range test with the reminder about the opening line.
  const std::optional<int> number = tracker::ParseLineNumber(text);
  const std::string named = std::string(option) + ": ";
  if (!number) return named + Quoted(text) + " is not a whole number";
  // This range is the same for every ledger. Whether this ledger has such a line is left to
  // InsertRefusal and DeleteRefusal, which the callers must ask before they use the number as an
  // index.
  if (*number < 1 || *number > tracker::kHighestLineNumber) {
    return named + text + " is not from 1 to " + std::to_string(tracker::kHighestLineNumber) +
           ", the lines a ledger can change (the opening line, 0, is never named)";
  }
  return *number;
}

// Puts the option's name before the problem, as the reader of the date does not know which option
// it came from.
std::variant<GivenDate, std::string> ReadDate(std::string_view option, const std::string& text) {
  auto date = ReadGivenDate(text);
  if (auto* problem = std::get_if<std::string>(&date)) return std::string(option) + ": " + *problem;
  return date;
}

// Amounts go through the MonthlyPayment input, the same one that AmountToAdd uses for the offered
// amount, so typed and offered amounts meet the same limits.
std::variant<double, std::string> ReadAmount(const std::string& text) {
  auto amount = ReadInput(CalcInput::MonthlyPayment, text);
  if (auto* problem = std::get_if<std::string>(&amount)) return "--amount: " + *problem;
  return amount;
}

// A date that comes before the line's, which the ledger would count as days
// back ("ledger check" would find it).
bool Before(const GivenDate& date, const tracker::LedgerLine& line) {
  // Only a negative count is refused; a date that counts 0 days from the line's passes, so two
  // payments may share a day.
  return tracker::DayCount360(line.date, date.text) < 0;
}
bool After(const GivenDate& date, const tracker::LedgerLine& line) {
  // The same count with its arguments swapped, so here too an equal date passes.
  return tracker::DayCount360(date.text, line.date) < 0;
}
std::string LineDate(const tracker::LedgerLine& line) {
  return "line " + std::to_string(line.number) + "'s " + line.date;
}

// An edit of the ledger file its options name, once it opens for one.
template <typename Options, typename Edit>
CommandAction OnOpened(const FileReader& read, std::shared_ptr<Options> options, Edit edit) {
  return [read, options, edit] {
    auto opened = OpenLedger(read, options->path);
    if (auto* refused = std::get_if<CliRun>(&opened)) return *refused;
    return edit(std::get<EditedLedger>(opened), *options);
  };
}

// ---------------------------------------------------------------------------
// ledger new

struct NewOptions {
  // The texts are kept as typed and read in RunNew, which can then name the option in its
  // messages.
  std::string path;
  std::string opened;
  InputTexts terms;
  std::string method;
  bool overwrite = false;
};

constexpr CalcInput kLoanTerms[] = {CalcInput::Principal, CalcInput::MonthlyPayment,
                                    CalcInput::Rate, CalcInput::PaymentCount};

// Name, date and terms are checked before the disk is touched, so a bad option is reported whether
// or not the file exists.
CliRun RunNew(const FileReader& read, const FileWriter& write, const NewOptions& options) {
  const std::string& path = options.path;
  if (auto refused = RefuseBackup(path)) return *refused;
  const auto opened = ReadDate("--opened", options.opened);
  if (const auto* problem = std::get_if<std::string>(&opened)) return BadValue(*problem);
  const auto terms = ReadInputs(options.terms);
  if (const auto* problem = std::get_if<std::string>(&terms)) return BadValue(*problem);
  // A limit of 0 asks for no bytes; only the error code matters, as it tells whether a file is
  // there.
  const FileBytes there = read(path, 0);
  if (there.error == pc::dos_error::kNone && !options.overwrite) {
    return Refused(path, "WARNING:  Path \"" + path +
                             "\" already exists!  --overwrite replaces it, "
                             "the file there kept as " +
                             tracker::BackupPath(path));
  }
  // Only "file not found" clears the way for a new file. Any other error, such as access denied,
  // stops here, even with --overwrite.
  if (there.error != pc::dos_error::kNone && there.error != pc::dos_error::kFileNotFound) {
    return Refused(path, tracker::CreateErrorText(there.error));
  }
  const calc::CalcInputs& given = std::get<calc::CalcInputs>(terms);
  tracker::LoanHeader header{.dateOpened = std::get<GivenDate>(opened).text,
                             .principal = given.principal,
                             .scheduledPayment = given.payment,
                             .annualRate = given.rate,
                             .method = tracker::FileMethodOf(MethodOf(options.method)),
                             .paymentCount = static_cast<std::int16_t>(given.paymentCount)};
  EditedLedger edit{.path = path};
  // The image starts with the file header bytes, and the terms and opening line are written next.
  // Without those bytes a later open would not take the file for a ledger.
  std::copy(tracker::kFileHeader.begin(), tracker::kFileHeader.end(), edit.image->bytes.begin());
  tracker::WriteNewFileContents(*edit.image, header);
  // The ledger as Ctrl-F3 would open the file, to show it.
  static_cast<void>(tracker::ParseImage(*edit.image, edit.image->cursor, edit.ledger));
  // Until the parse above, edit.ledger is empty. Save stores its line count in the image and
  // prints its lines, so both depend on that parse having filled it.
  edit.view = tracker::LastLines(edit.ledger.header.lineCount);
  return Save(write, edit);
}

void DefineNew(Command& command, const FileReader& read, const FileWriter& write) {
  // Shared because parsing writes into this object after DefineNew has returned, and the action
  // reads it later still. The options are bound to its fields, so it must neither move nor be
  // freed before then.
  auto options = std::make_shared<NewOptions>();
  AddLedgerPath(command, options->path);
  command.AddOption("--opened", options->opened, "the date the loan was opened (see below)")
      .Required()
      .TypeName("DATE");
  AddInputOptions(command, kLoanTerms, options->terms);
  AddMethodOption(command, options->method).Required();
  command.AddFlag("--overwrite", options->overwrite,
                  "replace FILE if it exists (it is kept as its .BAK backup)");
  command.Footer(
      "\nWrites the file Alt-F3 writes for the same answers: the terms and the opening\n"
      "line (the principal lent on the date opened), and prints it. --payment is the\n"
      "scheduled monthly payment. A DATE is month-day-year as the tracker's date prompt\n"
      "takes it (3-5-91, 03/05/1991: a year of two digits is 1980-2079, of three 1900\n"
      "plus it, of four itself, 1980 to 2107) or year-month-day (1991-03-05), and a day\n"
      "the calendar has. A FILE named *.BAK is refused, as the tracker never opens one.");
  // This command does not use OnOpened, which would refuse a file that does not exist yet.
  command.SetAction([read, write, options] { return RunNew(read, write, *options); });
}

// ---------------------------------------------------------------------------
// ledger add

struct AddOptions {
  std::string path;
  // Empty means the option was not given. That choice decides between RunAdd and RunAddCsv, and
  // for the amount between the typed one and the offer.
  std::optional<std::string> date;
  std::optional<std::string> amount;
  std::optional<std::string> csv;
  PaymentColumns columns;
};

// The amount given, or the one the tracker's payment prompt offers (the
// last line's, to the cent) when Enter takes it.
std::variant<double, std::string> AmountToAdd(const tracker::Ledger& ledger,
                                              const std::optional<std::string>& given) {
  // Without a given amount the offer is formatted with two decimals and read back as if typed, so
  // the rounded amount is the one added: 258.137 becomes 258.14.
  if (given) return ReadAmount(*given);
  const std::string offered = output::FixedText(tracker::AppendOffer(ledger), 0, 2);
  auto amount = ReadInput(CalcInput::MonthlyPayment, offered);
  // An offered amount can fail the limits too. Nobody typed it, so the message names the line it
  // came from.
  if (auto* problem = std::get_if<std::string>(&amount)) {
    return "no --amount, and the amount offered, line " +
           std::to_string(ledger.lines.back().number) + "'s: " + *problem;
  }
  return amount;
}

// Refusals go from the ledger to the options: a ledger that takes no more payments is reported
// before a bad date or amount.
CliRun RunAdd(EditedLedger& edit, const FileWriter& write, const AddOptions& options) {
  tracker::Ledger& ledger = edit.ledger;
  if (const auto refusal = tracker::AppendRefusal(ledger)) return Refused(edit.path, *refusal);
  // The date can be dereferenced because this function runs only without --csv, and the option
  // group requires one of the two.
  const auto date = ReadDate("--date", *options.date);
  if (const auto* problem = std::get_if<std::string>(&date)) return BadValue(*problem);
  const GivenDate& given = std::get<GivenDate>(date);
  // There is always a last line to compare with, since a file without an opening line is refused
  // when it is opened.
  if (Before(given, ledger.lines.back())) {
    return BadValue("--date: " + Quoted(*options.date) + " comes before " +
                    LineDate(ledger.lines.back()) + ", the last line");
  }
  const auto amount = AmountToAdd(ledger, options.amount);
  if (const auto* problem = std::get_if<std::string>(&amount)) return BadValue(*problem);
  tracker::AppendPayment(ledger, *edit.image, given.text, std::get<double>(amount));
  // The count is read after the payment is appended, so the view ends with the new line.
  edit.view = tracker::LastLines(ledger.header.lineCount);
  return Save(write, edit);
}

// The problems of a payments file, each by its line, at most so many told.
CliRun CsvRefused(const std::string& csv, const std::string& path,
                  const std::vector<CsvProblem>& problems) {
  // Each problem is written as file:line: text. With 25 problems, 20 are told and one more line
  // says "5 more problems"; the last line always says that nothing was added.
  std::string told;
  for (std::size_t i = 0; i < problems.size() && i < kMostProblemsTold; ++i) {
    told += "quidqt-cli: " + csv + ":" + std::to_string(problems[i].line) + ": " +
            problems[i].text + "\n";
  }
  if (problems.size() > kMostProblemsTold) {
    told += "quidqt-cli: " + csv + ": " + std::to_string(problems.size() - kMostProblemsTold) +
            " more problems\n";
  }
  return {.exitCode = kBadValue, .err = told + "quidqt-cli: " + path + ": nothing added\n"};
}

// The problem of the first payment that does not follow the ledger's last
// line or that the ledger has no room for.
std::optional<CsvProblem> PaymentsProblem(const tracker::Ledger& ledger,
                                          const std::vector<CsvPayment>& payments) {
  // The payments must be in date order and not empty. Given that order, comparing the first with
  // the last line is enough for all of them.
  const tracker::LedgerLine& last = ledger.lines.back();
  const CsvPayment& first = payments.front();
  if (Before({first.date, first.parts}, last)) {
    return CsvProblem{first.line, "date: " + Quoted(first.date) + " comes before " +
                                      LineDate(last) + ", the ledger's last line"};
  }
  // The line count is capped before the subtraction, as an unsigned result below zero would wrap
  // to a huge amount of room.
  const std::size_t room =
      tracker::kLedgerLines - std::min<std::size_t>(ledger.lines.size(), tracker::kLedgerLines);
  if (payments.size() > room) {
    // The index room is the first payment that does not fit: with room for 3 and 5 payments,
    // payments[3], the fourth, is named by its line in the CSV.
    return CsvProblem{payments[room].line, std::string(tracker::kLedgerFullMessage)};
  }
  return std::nullopt;
}

CliRun RunAddCsv(const FileReader& read, EditedLedger& edit, const FileWriter& write,
                 const AddOptions& options) {
  const std::string& csv = *options.csv;
  // One byte beyond the limit is enough to show that the file is too large without reading the
  // rest.
  const FileBytes file = read(csv, kMostCsvBytes + 1);
  if (file.error != pc::dos_error::kNone) return Refused(csv, tracker::OpenErrorText(file.error));
  if (file.bytes.size() > kMostCsvBytes) {
    return Refused(csv, "larger than " + std::to_string(kMostCsvBytes) + " bytes");
  }
  const std::string text(file.bytes.begin(), file.bytes.end());
  const auto readRows = ReadPaymentCsv(text, options.columns);
  // Every row is read, and the whole set checked against the ledger, before the first payment is
  // appended; this is what makes the import all or none.
  if (const auto* problems = std::get_if<std::vector<CsvProblem>>(&readRows)) {
    return CsvRefused(csv, edit.path, *problems);
  }
  const auto& payments = std::get<std::vector<CsvPayment>>(readRows);
  if (const auto problem = PaymentsProblem(edit.ledger, payments)) {
    return CsvRefused(csv, edit.path, {*problem});
  }
  for (std::size_t i = 0; i < payments.size(); ++i) {
    tracker::AppendPayment(edit.ledger, *edit.image, payments[i].date, payments[i].amount);
    // The ledger screen leaves by itself here; the next payment is typed
    // after the file is saved and opened again.
    if (tracker::PaidByCount(edit.ledger.header) && i + 1 < payments.size()) {
      // The count goes into the image first because the parse compares it with the lines it finds.
      // This repeats the save and open in memory only; the file is not written between payments.
      // After the last payment it is skipped, which leaves the ledger as a single add would.
      tracker::StoreLineCount(*edit.image, edit.ledger.header.lineCount);
      static_cast<void>(tracker::ParseImage(*edit.image, edit.image->cursor, edit.ledger));
    }
  }
  edit.view = tracker::LastLines(edit.ledger.header.lineCount);
  // One save for the whole import, so the backup is the ledger as it was before the first of these
  // payments.
  return Save(write, edit);
}

void DefineAdd(Command& command, const FileReader& read, const FileWriter& write) {
  auto options = std::make_shared<AddOptions>();
  AddLedgerPath(command, options->path);
  // The group holds the two sources of payments, and RunAdd relies on its requirement when it uses
  // the date without a test.
  Command source =
      command.AddOptionGroup("payment", "one payment by its --date, or many from --csv");
  const Option date =
      source.AddOption("--date", options->date, "the payment's date").TypeName("DATE");
  const Option csv = source.AddOption("--csv", options->csv, "the payments of a CSV file")
                         .TypeName("PAYMENTS.csv");
  source.RequireOptions(1);
  // Tied to --date, because with --csv the amounts come from the file and this one would go
  // unused.
  command
      .AddOption("--amount", options->amount,
                 "the payment in dollars, above 0, at most 50,000; without it the last line's "
                 "amount, as the tracker offers it")
      .TypeName("NUMBER")
      .Needs(date);
  command
      .AddOption("--date-column", options->columns.date, "the CSV's column of dates (default date)")
      .TypeName("NAME")
      .Needs(csv);
  command
      .AddOption("--amount-column", options->columns.amount,
                 "the CSV's column of amounts (default amount)")
      .TypeName("NAME")
      .Needs(csv);
  command.Footer(
      "\nThe line is computed from the one before it under the file's method, and the\n"
      "file saved as the tracker saves it, the previous one kept as its .BAK backup.\n"
      "A DATE is month-day-year as the tracker's date prompt takes it or year-month-day\n"
      "(1991-03-05), no earlier than the last line's. Prints the lines in view after it.\n"
      "\n"
      "--csv: the first line names the columns (any case); every later line that is not\n"
      "blank is a payment, added in date order. Amounts are payments whatever their\n"
      "sign: a bank's export shows a payment as money out (-258.14, (258.14)), a\n"
      "spreadsheet as it is (258.14); a \"$\" and commas are allowed. All or none: a bad\n"
      "row is told by its line number and nothing is written.");
  // The reader is used twice: OnOpened opens the ledger with it, and the inner function keeps a
  // copy to read the CSV file.
  command.SetAction(
      OnOpened(read, options, [read, write](EditedLedger& edit, const AddOptions& given) {
        if (given.csv) return RunAddCsv(read, edit, write, given);
        return RunAdd(edit, write, given);
      }));
}

// ---------------------------------------------------------------------------
// ledger insert and delete

struct InsertOptions {
  std::string path;
  std::string above;
  std::string date;
  std::string amount;
};

struct DeleteOptions {
  std::string path;
  std::string line;
};

CliRun RunInsert(EditedLedger& edit, const FileWriter& write, const InsertOptions& options) {
  tracker::Ledger& ledger = edit.ledger;
  const auto n = ReadLineNumber("--above", options.above);
  if (const auto* problem = std::get_if<std::string>(&n)) return BadValue(*problem);
  const int above = std::get<int>(n);
  // Has to come before the two lookups below, which index the lines without a bounds check.
  if (const auto refusal = tracker::InsertRefusal(ledger, above))
    return Refused(edit.path, *refusal);
  const auto date = ReadDate("--date", options.date);
  if (const auto* problem = std::get_if<std::string>(&date)) return BadValue(*problem);
  const GivenDate& given = std::get<GivenDate>(date);
  // The opening line is number 0 at index 0, so a line's number is its index. For --above 3 the
  // new payment goes between lines[2] and lines[3].
  const tracker::LedgerLine& before = ledger.lines[static_cast<std::size_t>(above - 1)];
  const tracker::LedgerLine& after = ledger.lines[static_cast<std::size_t>(above)];
  // The date may equal that of either neighbour; only one outside the two is refused, which keeps
  // the ledger in date order.
  if (Before(given, before)) {
    return BadValue("--date: " + Quoted(options.date) + " comes before " + LineDate(before));
  }
  if (After(given, after)) {
    return BadValue("--date: " + Quoted(options.date) + " comes after " + LineDate(after) +
                    ", the line it goes above");
  }
  const auto amount = ReadAmount(options.amount);
  if (const auto* problem = std::get_if<std::string>(&amount)) return BadValue(*problem);
  // The references before and after point into ledger.lines and must not be used from here on, as
  // inserting a line can move the others.
  tracker::InsertPayment(ledger, *edit.image, above, given.text, std::get<double>(amount));
  // The new payment has number above, which is position above + 1 in a view counted from 1.
  edit.view = tracker::LinesFrom(ledger.header.lineCount, above + 1);
  return Save(write, edit);
}

CliRun RunDelete(EditedLedger& edit, const FileWriter& write, const std::string& line) {
  const auto n = ReadLineNumber("--line", line);
  if (const auto* problem = std::get_if<std::string>(&n)) return BadValue(*problem);
  const int number = std::get<int>(n);
  // Asked before anything changes, as the number has so far been tested only against the fixed
  // range.
  if (const auto refusal = tracker::DeleteRefusal(edit.ledger, number)) {
    return Refused(edit.path, *refusal);
  }
  tracker::DeletePayment(edit.ledger, *edit.image, number);
  // After the deletion this position holds the line that moved up into the gap, if there was one.
  edit.view = tracker::LinesFrom(edit.ledger.header.lineCount, number + 1);
  return Save(write, edit);
}

void DefineInsert(Command& command, const FileReader& read, const FileWriter& write) {
  auto options = std::make_shared<InsertOptions>();
  AddLedgerPath(command, options->path);
  // The number is taken as text and read in RunInsert, so a bad one gets the same kind of message
  // as a bad date or amount.
  command.AddOption("--above", options->above, "the number of the line it goes above, 1 to 480")
      .Required()
      .TypeName("N");
  command.AddOption("--date", options->date, "the payment's date").Required().TypeName("DATE");
  command.AddOption("--amount", options->amount, "the payment in dollars, above 0, at most 50,000")
      .Required()
      .TypeName("NUMBER");
  command.Footer(
      "\nThe payment becomes line N; it and every later line are numbered and computed\n"
      "again under the file's method, and the file saved as the tracker saves it, the\n"
      "previous one kept as its .BAK backup. The DATE (as ledger add takes it) lies\n"
      "between those of the lines around it. Prints the lines in view after it.");
  command.SetAction(
      OnOpened(read, options, [write](EditedLedger& edit, const InsertOptions& given) {
        return RunInsert(edit, write, given);
      }));
}

void DefineDelete(Command& command, const FileReader& read, const FileWriter& write) {
  auto options = std::make_shared<DeleteOptions>();
  AddLedgerPath(command, options->path);
  command.AddOption("--line", options->line, "the number of the line, 1 to 480")
      .Required()
      .TypeName("N");
  command.Footer(
      "\nEvery later line moves up, is numbered and computed again under the file's\n"
      "method, and the file is saved as the tracker saves it, the previous one kept as\n"
      "its .BAK backup. The opening line (0) is never deleted. Prints the lines in view\n"
      "after it.");
  // Only the line's text is passed on; the path was already used by OnOpened to open the file.
  command.SetAction(
      OnOpened(read, options, [write](EditedLedger& edit, const DeleteOptions& given) {
        return RunDelete(edit, write, given.line);
      }));
}

}  // namespace

// The callbacks capture the reader and writer by reference and so must run before this function
// returns. The Define functions copy both into the actions, which run later.
void AddLedgerEditCommands(Command& ledger, const FileReader& read, const FileWriter& write) {
  ledger.AddSubcommand("new",
                       "A new ledger file: the loan's terms, as the tracker's Alt-F3 asks them",
                       [&](Command& command) { DefineNew(command, read, write); });
  ledger.AddSubcommand(
      "add", "Add a payment as the last line, as the tracker's Y does, or many from a CSV file",
      [&](Command& command) { DefineAdd(command, read, write); });
  ledger.AddSubcommand("insert", "Insert a payment above a line, as the tracker's Ins does",
                       [&](Command& command) { DefineInsert(command, read, write); });
  ledger.AddSubcommand("delete", "Delete a line, as the tracker's Del does",
                       [&](Command& command) { DefineDelete(command, read, write); });
}

}  // namespace cli
