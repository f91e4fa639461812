#include "engine/entry/input_records.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "engine/calc/calculator_records.h"

namespace {

using calc::CalcInput;
using calc::CalcInputs;

constexpr CalcInput kEveryInput[] = {
    CalcInput::Principal,    CalcInput::FutureValue,     CalcInput::Rate,
    CalcInput::PaymentCount, CalcInput::MonthlyPayment,  CalcInput::Withdrawal,
    CalcInput::PaymentsMade, CalcInput::YearsToMaturity, CalcInput::YearsOfWithdrawal,
    CalcInput::Deposit,      CalcInput::DepositsPerYear, CalcInput::WithdrawalsPerYear,
    CalcInput::Compoundings,
};

// The two inputs that share a field, since no calculator asks both.
bool ShareAField(CalcInput a, CalcInput b) {
  const auto years = [](CalcInput input) {
    return input == CalcInput::YearsToMaturity || input == CalcInput::YearsOfWithdrawal;
  };
  return a == b || (years(a) && years(b));
}

// What a prompt stores is what it offers again, and no other input's value
// changes with it.
TEST(InputRecords, EachInputStoresItsOwnValue) {
  for (const CalcInput stored : kEveryInput) {
    CalcInputs inputs;
    entry::StoreInput(inputs, stored, 37);
    for (const CalcInput read : kEveryInput) {
      EXPECT_EQ(entry::ValueOf(inputs, read), ShareAField(stored, read) ? 37 : 0)
          << static_cast<int>(stored) << " read as " << static_cast<int>(read);
    }
  }
}

// A whole input keeps its value in 16 bits: what its prompt reads whole.
TEST(InputRecords, TheWholeInputsAreThePaymentCounts) {
  for (const CalcInput input : kEveryInput) {
    const bool whole = entry::NumberKindOf(input) == entry::NumberKind::Whole;
    CalcInputs inputs;
    entry::StoreInput(inputs, input, 12.75);
    EXPECT_EQ(entry::ValueOf(inputs, input), whole ? 12 : 12.75) << static_cast<int>(input);
  }
  EXPECT_EQ(entry::NumberKindOf(CalcInput::PaymentCount), entry::NumberKind::Whole);
  EXPECT_EQ(entry::NumberKindOf(CalcInput::PaymentsMade), entry::NumberKind::Whole);
}

// Every calculator's inputs are options of one command: no two may share a
// name, and each has a question and the help for its option.
TEST(InputRecords, EveryCalculatorsInputsHaveOptionsOfTheirOwn) {
  for (const calc::CalculatorRecord& calculator : calc::CalculatorRecords()) {
    std::set<std::string_view> options;
    for (const CalcInput input : calculator.prompts) {
      const entry::InputRecord& record = entry::InputRecordOf(input);
      EXPECT_EQ(record.input, input);
      EXPECT_TRUE(record.option.starts_with("--")) << record.option;
      EXPECT_FALSE(record.optionHelp.empty()) << record.option;
      EXPECT_FALSE(record.question.empty()) << record.option;
      EXPECT_TRUE(options.insert(record.option).second)
          << calculator.name << " has " << record.option << " twice";
    }
  }
}

}  // namespace
