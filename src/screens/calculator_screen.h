#pragma once

#include "engine/calc/calculator_records.h"
#include "engine/calc/report_pacing.h"
#include "engine/output/history_table.h"
#include "pc/machine/pc_fwd.h"
#include "services/settings/settings_fwd.h"

namespace calc {

// A calculator visit's share of the run's state: its result table and the
// pacing of its printed report, both reset when a calculator is entered.
struct CalculatorVisit {
  output::HistoryTable history;
  ReportPacing reportPacing;
};

// The calculator screen flow shared by the twelve: footer, banner and work
// area, the first prompts, then calculate, add the row, print it, draw the
// table and offer a change, until the user leaves.
void RunCalculator(pc::Pc& pc, settings::RunSettings& settings, CalculatorVisit& visit,
                   const CalculatorRecord& calculator);

}  // namespace calc
