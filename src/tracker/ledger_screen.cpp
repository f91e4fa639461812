#include "tracker/ledger_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/output/output_target.h"
#include "engine/tracker/ledger_edits.h"
#include "engine/tracker/ledger_table.h"
#include "engine/tracker/ledger_view.h"
#include "entry/value_prompts.h"
#include "pc/keys/box_chars.h"
#include "pc/keys/scan_codes.h"
#include "pc/machine/pc.h"
#include "services/dos/program_launch.h"
#include "services/help/help_viewer.h"
#include "services/output/printed_reports.h"
#include "services/output/printer_status.h"
#include "services/settings/color_scheme.h"
#include "services/tracker/tracker_boxes.h"
#include "services/tracker/tracker_file.h"
#include "tracker/tracker_prompts.h"

namespace tracker {
namespace {

constexpr std::string_view kViewKeys =
    "\x18\x19/PgUp/PgDn: View file entries.       Ins/Del: Insert or Delete a data line.";
constexpr std::string_view kServiceKeys =
    "  Alt-P:  Print Current File.            Alt-C: Calculator           F10: Help";
constexpr std::string_view kAddMore = "Add More Data (Y/N):  ";
constexpr std::string_view kInsertQuestion = "Insert line above line:  ";
constexpr std::string_view kDeleteQuestion = "Delete line:  ";

// The screen's areas: the table with the question on its last row, the
// prompt area between two lines, the key lines.
constexpr int kTableRows = 16;
constexpr int kQuestionRow = 16;
constexpr int kUpperRule = 17;
constexpr int kPromptTop = 18;
constexpr int kPromptBottom = 21;
constexpr int kLowerRule = 22;
constexpr int kKeysTop = 24;

class LedgerScreenRun {
 public:
  LedgerScreenRun(settings::Screen screen, TrackerItems& items, LedgerAccess access)
      : screen_(screen),
        pc_(screen.pc),
        crt_(screen.pc.crt),
        colors_(screen.colors),
        items_(items),
        ledger_(items.ledger),
        header_(items.ledger.header),
        access_(access) {}

  void Run() {
    view_ = LastLines(header_.lineCount);
    DrawWholeScreen();
    for (;;) {
      AskAddMore();
      const std::uint8_t ch = pc_.keyboard.ReadKey();
      if ((ch == 'Y' || ch == 'y') && access_ == LedgerAccess::ReadOnly) {
        RefuseReadOnly();
      } else if (ch == 'Y' || ch == 'y') {
        AskAppend();
        if (PaidByCount(header_)) break;
      } else if (ch == 'N' || ch == 'n' || ch == pc::key_char::Esc) {
        break;
      } else if (ch == 0) {
        Serve(pc_.keyboard.ReadKey());
      }
      crt_.GotoXY(1, crt_.WhereY());
      crt_.ClrEol();
    }
    if (access_ == LedgerAccess::Edit) StoreLineCount(items_.image, header_.lineCount);
  }

 private:
  void Serve(std::uint8_t scan) {
    switch (scan) {
      case pc::scan::AltP:
        PrintLedger();
        DrawWholeScreen();
        break;
      case pc::scan::AltC:
        dos::RunPocketCalculator(screen_);
        DrawWholeScreen();
        break;
      case pc::scan::F10:
        help::ShowHelp(screen_);
        DrawWholeScreen();
        break;
      case pc::scan::Up:
        Move(ViewUp(view_));
        break;
      case pc::scan::PgUp:
        Move(ViewPageUp(view_));
        break;
      case pc::scan::Down:
        Move(ViewDown(view_, header_.lineCount));
        break;
      case pc::scan::PgDn:
        Move(ViewPageDown(view_, header_.lineCount));
        break;
      case pc::scan::Ins:
        AskInsert();
        break;
      case pc::scan::Del:
        AskDelete();
        break;
      default:
        break;
    }
  }

  // The window on the table moved, or left where it is.
  void Move(std::optional<LedgerView> moved) {
    if (!moved) return;
    view_ = *moved;
    DrawTable();
  }

  // The printer's state in the table's rows, then, when it is ready, the
  // whole ledger on it as one job, whatever the output of the calculators
  // is; Esc at a printer that is not ready stops it.
  void PrintLedger() {
    if (output::ShowPrinterStatus(pc_) != output::OutputTarget::Printer) return;
    ClearArea(pc_, 1, kPromptTop, 80, kPromptTop + 1, colors_.WorkBack);
    crt_.TextColor(colors_.PromptText);
    crt_.Write("Printing file -- Please wait...");
    for (const std::string& line : PrintedLedger(ledger_)) {
      if (output::PrintLine(screen_, line) == output::PrintOutcome::Aborted) break;
    }
    pc_.printer.EndJob();
  }

  void DrawWholeScreen() {
    ClearArea(pc_, 1, kKeysTop, 80, kKeysTop + 1, colors_.FooterBack);
    crt_.TextColor(colors_.FooterText);
    crt_.GotoXY(3, 1);
    crt_.Write(kViewKeys);
    crt_.GotoXY(1, 2);
    crt_.Write(kServiceKeys);
    ClearArea(pc_, 1, 1, 80, 23, colors_.WorkBack);
    crt_.TextColor(colors_.PromptText);
    const std::string rule(80, pc::kSingleLine.horizontal);
    crt_.GotoXY(1, kUpperRule);
    crt_.Write(rule);
    crt_.GotoXY(1, kLowerRule);
    crt_.Write(rule);
    DrawTable();
  }

  // Rows 1-16: the title, the terms, the headings and the lines in view; the
  // cursor ends on the row after the blank row below the last line.
  void DrawTable() {
    ClearArea(pc_, 1, 1, 80, kTableRows, colors_.WorkBack);
    crt_.TextColor(colors_.TitleText);
    crt_.WriteLn(LedgerTitle());
    crt_.WriteLn();
    for (const std::string& row : LoanTermsRows(header_)) crt_.WriteLn(row);
    crt_.WriteLn();
    for (const std::string& row : LedgerHeadingRows()) crt_.WriteLn(row);
    const int last = std::min<int>(view_.last, header_.lineCount);
    for (int k = std::max(view_.first, 1); k <= last; ++k) {
      crt_.TextColor(k % 2 == 1 ? colors_.TableOddText : colors_.TableEvenText);
      crt_.WriteLn(LedgerRowText(ledger_.lines[static_cast<std::size_t>(k - 1)]));
    }
    crt_.WriteLn();
  }

  void AskAddMore() {
    crt_.Window(1, 1, 80, kTableRows);
    crt_.GotoXY(1, kQuestionRow);
    crt_.SetBackgroundWhole(colors_.WorkBack);
    crt_.ClrEol();
    crt_.TextColor(colors_.QuestionText);
    crt_.Write(kAddMore);
  }

  void ClearPromptArea() {
    ClearArea(pc_, 1, kPromptTop, 80, kPromptBottom, colors_.WorkBack);
    crt_.TextColor(colors_.PromptText);
  }

  // The question of an insert or a delete, again at the top of the prompt
  // area after the whole screen was drawn anew.
  void AskQuestionAgain(std::string_view question) {
    DrawWholeScreen();
    crt_.Window(1, kPromptTop, 80, kPromptBottom);
    crt_.TextColor(colors_.PromptText);
    crt_.Write(question);
  }

  std::optional<int> AskLine(std::string_view question) {
    ClearPromptArea();
    crt_.Write(question);
    return AskLineNumber(screen_, [&] { AskQuestionAgain(question); });
  }

  // A refusal in the prompt area, on a row of its own.
  void Refuse(std::string_view text) { crt_.WriteLn(text); }

  // Y, Ins or Del on a ledger open for reading only.
  void RefuseReadOnly() {
    ClearPromptArea();
    Refuse(ReadOnlyText(ledger_.lines.size()));
  }

  // The date and the amount of a new line, the amount offered as given;
  // nothing after Esc at either.
  struct Payment {
    std::string date;
    double amount = 0;
  };
  std::optional<Payment> AskPayment(double offered) {
    std::optional<std::string> date = AskDate(screen_);
    if (!date) return std::nullopt;
    const std::optional<double> amount =
        entry::AskValue(screen_, calc::CalcInput::MonthlyPayment, offered);
    if (!amount) return std::nullopt;
    return Payment{std::move(*date), *amount};
  }

  void AskAppend() {
    ClearPromptArea();
    if (const auto refusal = AppendRefusal(ledger_)) return Refuse(*refusal);
    std::optional<Payment> payment = AskPayment(AppendOffer(ledger_));
    if (!payment) return;
    AppendPayment(ledger_, items_.image, std::move(payment->date), payment->amount);
    view_ = LastLines(header_.lineCount);
    DrawTable();
  }

  void AskInsert() {
    if (access_ == LedgerAccess::ReadOnly) return RefuseReadOnly();
    const std::optional<int> n = AskLine(kInsertQuestion);
    if (!n) return;
    if (const auto refusal = InsertRefusal(ledger_, *n)) return Refuse(*refusal);
    std::optional<Payment> payment = AskPayment(InsertOffer(ledger_, *n));
    if (!payment) return;
    InsertPayment(ledger_, items_.image, *n, std::move(payment->date), payment->amount);
    ShowEdited(*n + 1);
  }

  void AskDelete() {
    if (access_ == LedgerAccess::ReadOnly) return RefuseReadOnly();
    const std::optional<int> n = AskLine(kDeleteQuestion);
    if (!n) return;
    if (const auto refusal = DeleteRefusal(ledger_, *n)) return Refuse(*refusal);
    DeletePayment(ledger_, items_.image, *n);
    ShowEdited(*n + 1);
  }

  // The view on the lines from an insert or a delete on.
  void ShowEdited(int b) {
    view_ = LinesFrom(header_.lineCount, b);
    DrawTable();
  }

  const settings::Screen screen_;
  // The screen's parts, for short.
  pc::Pc& pc_;
  pc::Crt& crt_;
  const settings::ColorScheme& colors_;
  TrackerItems& items_;
  Ledger& ledger_;
  LoanHeader& header_;
  LedgerAccess access_;
  LedgerView view_;
};

}  // namespace

void LedgerScreen(settings::Screen screen, TrackerItems& items, LedgerAccess access) {
  LedgerScreenRun(screen, items, access).Run();
}

}  // namespace tracker
