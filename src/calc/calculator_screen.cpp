#include "calc/calculator_screen.h"

#include "calc/report_pacing.h"
#include "output/key_hint_footer.h"
#include "output/mode_banner.h"
#include "output/screen_areas.h"
#include "output/screen_tables.h"
#include "params/change_parameters.h"
#include "pc/pc.h"
#include "shell/quidqt_state.h"

namespace calc {
namespace {

// Stores the row with the Add operation of its kind into row RowCount.
void AddRow(output::HistoryTable& table, int CalcCode, const output::HistoryRow& row) {
  using output::TableKind;
  const std::optional<TableKind> kind = output::TableKindFor(CalcCode);
  if (!kind) return;
  switch (*kind) {
    case TableKind::Payment:
      return output::AddLoanPaymentRow(table, row.Principal, row.TotalInterest, row.Rate,
                                       row.Payment, row.PaymentCount, row.Method);
    case TableKind::Payoff:
      return output::AddPayoffRow(table, row.Principal, row.TotalInterest, row.PayoffAmount,
                                  row.PaymentCount);
    case TableKind::LoanTerm:
      return output::AddLoanTermRow(table, row.Principal, row.Payment, row.Rate, row.Years,
                                    row.PaymentCount, row.Method);
    case TableKind::Growth:
    case TableKind::PresentValue:
      return output::AddGrowthRow(table, row.Principal, row.Rate, row.Years, row.MaturityValue);
    case TableKind::Deposit:
      return output::AddDepositRow(table, row.Deposit, row.Rate, row.Years, row.PeriodCount,
                                   row.TotalDeposited, row.TotalInterest, row.MaturityValue);
    case TableKind::Withdrawal:
      return output::AddWithdrawalRow(table, row.Payment, row.Rate, row.Years, row.PeriodCount,
                                      row.Principal, row.TotalInterest, row.MaturityValue);
  }
}

// The loan calculators show Alt-M in their footer.
bool IsLoanCalculator(int CalcCode) { return CalcCode >= 1 && CalcCode <= 4; }

}  // namespace

void RunCalculator(pc::Pc& pc, shell::QuidqtState& state, const Calculator& calculator) {
  const int CalcCode = calculator.CalcCode;
  CalcInputs inputs;
  state.history.RowCount = 0;
  state.report_pacing = ReportPacing{};
  std::uint8_t EscapeFlag = 0;

  output::KeyHintFooter(pc, state.colors, IsLoanCalculator(CalcCode)
                                              ? output::FooterVariant::Loan
                                              : output::FooterVariant::Capital);
  output::ModeBanner(pc, state.colors, CalcCode);
  output::ClearWorkArea(pc, state.colors);
  for (const CalcInput input : calculator.prompts) {
    AskInput(pc, state.colors, input, inputs, EscapeFlag);
    if (EscapeFlag == 1) return;
  }
  pc.crt.Window(1, 1, 80, 20);

  for (;;) {
    const std::optional<output::HistoryRow> row =
        calculator.Calculate(pc, inputs, state.CalcMethod);
    if (row) {
      output::MakeRoomForRow(state.history);
      AddRow(state.history, CalcCode, *row);
      if (state.OutputTarget == shell::kPrinter) {
        const bool PrintAbort = false;
        // The row's report line is printed here (with ReportHeaderPrinted);
        // it answers PrintAbort when the user gives up at a printer problem.
        AfterReportLine(state.report_pacing, state.OutputTarget, PrintAbort);
      }
      output::ScreenTable(pc, state.colors, CalcCode, state.history);
    }
    const int shown = state.history.RowCount;
    params::AskChangeParameters(pc, state, inputs, state.history.RowCount, CalcCode, EscapeFlag);
    if (EscapeFlag == 1) return;
    // After a message no row holds these inputs, so an abandoned change has
    // no row to replace: the rows shown stay.
    if (!row) state.history.RowCount = shown;
  }
}

}  // namespace calc
