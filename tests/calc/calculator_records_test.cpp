#include "engine/calc/calculator_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculator_run.h"
#include "engine/calc/loan_method.h"
#include "engine/entry/input_records.h"
#include "engine/output/table_lines.h"
#include "pc/headless/headless.h"
#include "pc/keys/scan_codes.h"
#include "shell/quidqt.h"

// What the records make the screens do: each record's key starts its screen,
// its prompts are asked in its order and feed its calculation, and its change
// list asks each of its inputs again.
namespace {

using calc::CalcInput;
using calc::CalculatorRecord;
using calc_test::Value;
using calc_test::Values;

// An answer each prompt takes, and another for a change. No two inputs have
// the same first answer, so that an answer stored as another input shows in
// the row; no answer meets a special case, before or after the changes.
struct Answer {
  CalcInput input;
  std::string first;
  std::string changed;
};
const Answer kAnswers[] = {
    {CalcInput::Principal, "8000", "7000"},
    {CalcInput::FutureValue, "20000", "25000"},
    {CalcInput::Rate, "7", "5"},
    {CalcInput::PaymentCount, "60", "48"},
    {CalcInput::MonthlyPayment, "300", "350"},
    {CalcInput::Withdrawal, "100", "120"},
    {CalcInput::PaymentsMade, "12", "24"},
    {CalcInput::YearsToMaturity, "10", "11"},
    {CalcInput::YearsOfWithdrawal, "15", "20"},
    {CalcInput::Deposit, "250", "275"},
    {CalcInput::DepositsPerYear, "26", "52"},
    {CalcInput::WithdrawalsPerYear, "6", "12"},
    {CalcInput::Compoundings, "4", "2"},
};

const Answer& AnswerOf(CalcInput input) {
  return *std::find_if(std::begin(kAnswers), std::end(kAnswers),
                       [input](const Answer& answer) { return answer.input == input; });
}

// The twelve calculators (the tracker's record starts no calculator screen).
std::vector<const CalculatorRecord*> Calculators() {
  std::vector<const CalculatorRecord*> calculators;
  for (const CalculatorRecord& record : calc::CalculatorRecords()) {
    if (record.calculate != nullptr) calculators.push_back(&record);
  }
  return calculators;
}

calc::CalcInputs FirstAnswers(const CalculatorRecord& record) {
  calc::CalcInputs inputs;
  for (const CalcInput input : record.prompts) {
    entry::StoreInput(inputs, input, std::stod(AnswerOf(input).first));
  }
  return inputs;
}

// The first answers typed at the record's prompts, in their order.
std::string FirstAnswerKeys(const CalculatorRecord& record) {
  std::vector<std::string> answers;
  for (const CalcInput input : record.prompts) answers.push_back(AnswerOf(input).first);
  return Values(answers);
}

// What the calculation gives as the table shows it; a special case by its
// kind.
std::string Shown(const CalculatorRecord& record, const calc::CalcInputs& inputs) {
  const calc::CalcOutcome outcome = record.calculate(inputs, calc::CalcMethod::A);
  if (const auto* special = std::get_if<calc::SpecialCaseMessage>(&outcome)) {
    return "special case " + std::to_string(static_cast<int>(special->kind));
  }
  return output::RowLine(*record.table, std::get<output::HistoryRow>(outcome));
}

bool Shows(const pc::Headless& machine, const std::string& text) {
  return machine.Screen().find(text) != std::string::npos;
}

std::string ExtendedKey(std::uint8_t scan) { return "{key:0," + std::to_string(scan) + "}"; }

bool Prompts(const CalculatorRecord& record, CalcInput input) {
  return std::find(record.prompts.begin(), record.prompts.end(), input) != record.prompts.end();
}

// At QUIDQT's menu bar, each calculator's key shows its screen; its prompts,
// answered in its order, give the row its calculation makes of them.
TEST(CalculatorRecords, EachKeyStartsItsScreenWhosePromptsFeedItsCalculation) {
  std::set<std::uint8_t> keys;
  for (const CalculatorRecord* record : Calculators()) {
    SCOPED_TRACE(record->modeTitle.text);
    EXPECT_TRUE(keys.insert(record->hotKey).second) << "a key of two calculators";
    pc::Headless machine;
    machine.Start(shell::RunQuidqt);
    machine.Keys("x" + ExtendedKey(record->hotKey));  // past the disclaimer, the key
    EXPECT_NE(machine.Row(1).find(record->modeTitle.text), std::string::npos) << machine.Screen();
    // The loan screens alone offer Alt-M in their footer.
    EXPECT_EQ(machine.Row(23).find("Alt-M") != std::string::npos,
              record->family == calc::Family::Amortization)
        << machine.Screen();
    machine.Keys(FirstAnswerKeys(*record));
    EXPECT_TRUE(Shows(machine, Shown(*record, FirstAnswers(*record)))) << machine.Screen();
    EXPECT_TRUE(Shows(machine, calc_test::kQuestion)) << machine.Screen();
    machine.Keys("n{Alt-Q}");
    EXPECT_TRUE(machine.Finished());
  }
  // F3 is the loan tracker's: its record starts no calculator.
  EXPECT_EQ(calc::CalculatorForKey(pc::scan::F3), nullptr);
}

// Each input is asked by one of the calculator's prompts or changes nothing
// it shows: a calculation reads no input its screen never asked.
TEST(CalculatorRecords, ACalculationReadsTheInputsItsPromptsAskAndNoOther) {
  for (const CalculatorRecord* record : Calculators()) {
    SCOPED_TRACE(record->modeTitle.text);
    const calc::CalcInputs first = FirstAnswers(*record);
    const std::string shown = Shown(*record, first);
    EXPECT_FALSE(shown.starts_with("special case")) << shown;
    for (const Answer& answer : kAnswers) {
      SCOPED_TRACE(answer.first + " to " + answer.changed);
      calc::CalcInputs changed = first;
      entry::StoreInput(changed, answer.input, std::stod(answer.changed));
      if (Prompts(*record, answer.input)) {
        EXPECT_NE(Shown(*record, changed), shown) << "an input asked for nothing";
        continue;
      }
      // The years to maturity and of withdrawal are one field.
      const bool years = answer.input == CalcInput::YearsToMaturity ||
                         answer.input == CalcInput::YearsOfWithdrawal;
      if (years && (Prompts(*record, CalcInput::YearsToMaturity) ||
                    Prompts(*record, CalcInput::YearsOfWithdrawal))) {
        continue;
      }
      EXPECT_EQ(Shown(*record, changed), shown) << "an input never asked";
    }
  }
}

// Each entry of the change list asks its input again, and the new row is the
// calculation with the new value; every input the prompts asked is in it.
TEST(CalculatorRecords, EachChangeListEntryAsksItsInputAgain) {
  for (const CalculatorRecord* record : Calculators()) {
    SCOPED_TRACE(record->modeTitle.text);
    std::set<CalcInput> listed;
    std::set<char> letters;
    calc_test::CalculatorRun run(record->CalcCode);
    run.machine.Keys(FirstAnswerKeys(*record));
    calc::CalcInputs inputs = FirstAnswers(*record);
    for (const params::ParamEntry& entry : record->changeList) {
      SCOPED_TRACE(std::string(1, entry.hotLetter) + std::string(entry.label));
      EXPECT_TRUE(letters.insert(entry.hotLetter).second) << "a letter of two entries";
      if (!entry.input) continue;  // Recalculate: the method, tested with the loops
      EXPECT_TRUE(listed.insert(*entry.input).second) << "an input listed twice";
      const Answer& answer = AnswerOf(*entry.input);
      const char letter =
          static_cast<char>(std::tolower(static_cast<unsigned char>(entry.hotLetter)));
      run.machine.Keys("y" + std::string(1, letter) + Value(answer.changed));
      entry::StoreInput(inputs, *entry.input, std::stod(answer.changed));
      EXPECT_TRUE(Shows(run.machine, Shown(*record, inputs))) << run.machine.Screen();
    }
    EXPECT_EQ(listed, std::set<CalcInput>(record->prompts.begin(), record->prompts.end()));
    run.machine.Keys("n");
    EXPECT_TRUE(run.machine.Finished());
  }
}

}  // namespace
