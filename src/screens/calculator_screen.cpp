#include "screens/calculator_screen.h"

#include <optional>
#include <variant>

#include "engine/output/table_lines.h"
#include "entry/ask_input.h"
#include "pc/machine/pc.h"
#include "screens/change_parameters.h"
#include "services/calc/case_messages.h"
#include "services/output/key_hint_footer.h"
#include "services/output/mode_banner.h"
#include "services/output/printed_reports.h"
#include "services/output/screen_areas.h"
#include "services/output/screen_tables.h"
#include "services/settings/run_settings.h"
#include "services/settings/screen.h"

namespace calc {
namespace {

// The visit's printed report is one printer job, ended however the visit
// ends (a print command then gets the end of its input).
class PrintJob {
 public:
  explicit PrintJob(pc::Printer& printer) : printer_(printer) {}
  ~PrintJob() { printer_.EndJob(); }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

 private:
  pc::Printer& printer_;
};

}  // namespace

void RunCalculator(pc::Pc& pc, settings::RunSettings& settings, CalculatorVisit& visit,
                   const CalculatorRecord& calculator) {
  CalcInputs inputs;
  visit.history.RowCount = 0;
  visit.reportPacing = ReportPacing{};
  const PrintJob job(pc.printer);
  const settings::Screen screen{pc, settings.colors};

  output::KeyHintFooter(screen, calculator.footer);
  output::ModeBanner(screen, calculator);
  output::ClearWorkArea(screen);
  for (const CalcInput input : calculator.prompts) {
    const std::optional<CalcInputs> asked = AskInput(screen, input, inputs);
    if (!asked) return;
    inputs = *asked;
  }
  pc.crt.Window(1, 1, 80, 20);

  for (;;) {
    const CalcOutcome outcome = calculator.calculate(inputs, settings.CalcMethod);
    const auto* row = std::get_if<output::HistoryRow>(&outcome);
    if (row != nullptr) {
      output::MakeRoomForRow(visit.history);
      output::LayoutOf(*calculator.table).addRow(visit.history, *row);
      if (settings.OutputTarget == output::OutputTarget::Printer) {
        const output::PrintOutcome printed =
            output::PrintReport(screen, calculator, *row, visit.reportPacing.ReportHeaderPrinted);
        AfterReportLine(visit.reportPacing, settings.OutputTarget, printed);
      }
      output::ScreenTable(screen, calculator, visit.history);
    } else {
      ShowSpecialCase(pc, std::get<SpecialCaseMessage>(outcome));
    }
    const params::AfterChange after = params::AskChangeParameters(pc, settings, inputs, calculator);
    if (after == params::AfterChange::Leave) return;
    // An abandoned change calculates the same inputs again, and their row
    // replaces the last one. After a message no row holds these inputs: the
    // rows shown stay.
    if (after == params::AfterChange::Abandoned && row != nullptr) --visit.history.RowCount;
  }
}

}  // namespace calc
